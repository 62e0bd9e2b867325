#pragma once

#include "accessibility/accessible_item.h"

#include <QAccessibleWidget>

#include <vector>

namespace widgets {

class Announcer;
class Panel;

// A panel as screen readers see it: a pane that holds its caption as a
// label (the lesson's title, "Beschreibung") and the widgets in it, leaving
// out the controls that it cuts off (keyboard_reach.h), which the learner
// cannot see or reach. The panel that carries the window's messages
// (announcer.h) is a status bar with the last message as its last child.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* panel);

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    Panel* panel() const;
    bool hasCaption() const;
    const Announcer* announcer() const;
    std::vector<QWidget*> listedWidgets() const;

    static constexpr int NotificationKey = 1; // the caption's key is 0
    AccessibleItems caption_;
};

} // namespace widgets
