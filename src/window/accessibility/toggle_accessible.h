#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace widgets {

// A button that stays pressed while what it switches is on, as the tool
// buttons do: a button with the checkable state, which Qt's bridge gives
// screen readers as a toggle button, checked or not, which Orca says
// "pressed" or "not pressed". Qt's own interface calls
// every checkable button a check box.
class ToggleButtonAccessible : public QAccessibleWidget {
public:
    explicit ToggleButtonAccessible(QAbstractButton* button);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QAbstractButton* button() const;
};

} // namespace widgets
