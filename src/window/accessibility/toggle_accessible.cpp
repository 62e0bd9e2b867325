#include "accessibility/toggle_accessible.h"

#include "platform/atspi_roles.h"

#include <QAbstractButton>

namespace widgets {

ToggleButtonAccessible::ToggleButtonAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, platform::ToggleButtonRole())
{
}

QAbstractButton* ToggleButtonAccessible::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QAccessible::State ToggleButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    // Only "checked": Qt's bridge tells a change of it but never one of
    // "pressed", and Orca 43, which speaks a toggle button pressed where
    // either is set, would keep the pressed of the moment it first asked.
    state.checked = button()->isChecked();
    return state;
}

QStringList ToggleButtonAccessible::actionNames() const
{
    return {toggleAction(), pressAction()};
}

void ToggleButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == toggleAction() || actionName == pressAction()) {
        button()->click();
    }
}

} // namespace widgets
