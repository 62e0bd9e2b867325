#pragma once

#include "widgets/accessible_item.h"

#include <QAccessibleWidget>

#include <vector>

namespace widgets {

class Panel;

// A panel as screen readers see it: a pane that holds its caption as a
// label (the lesson's title, "Beschreibung") and the widgets in it, leaving
// out the controls that it cuts off (keyboard_reach.h), which the learner
// cannot see or reach.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* panel);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    Panel* panel() const;
    bool hasCaption() const;
    std::vector<QWidget*> listedWidgets() const;

    AccessibleItems caption_;
};

} // namespace widgets
