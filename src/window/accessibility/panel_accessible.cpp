#include "accessibility/panel_accessible.h"

#include "accessibility/announcer.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "keyboard/keyboard_reach.h"

#include <QFocusFrame>

#include <algorithm>

namespace widgets {

namespace {
// The caption a panel paints, as a label of its own.
class PanelCaption : public AccessibleItem {
public:
    PanelCaption(QAccessibleInterface* parent, const Panel* panel) : AccessibleItem(parent), panel_(panel) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? panel_->caption().trimmed() : QString();
    }
    QRect rect() const override { return parent_->rect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !panel_->isVisible();
        return state;
    }

private:
    const Panel* panel_;
};

// A widget that takes the focus counts as a control. A hidden one, with
// all it holds (the body choice's list), is not there for the learner.
bool Listed(const QWidget* widget)
{
    if (widget->isWindow() || widget->isHidden() || qobject_cast<const QFocusFrame*>(widget) != nullptr) {
        return false;
    }
    return widget->focusPolicy() == Qt::NoFocus || ShowsWhole(widget);
}
} // namespace

PanelAccessible::PanelAccessible(Panel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

// A panel that carries the window's messages is its status bar; the panel
// of the picture is the drawing area, a canvas, whose role Orca's Where Am
// I on the picture names before the picture's name; one that only lays out
// others, without a caption, is a filler, which Orca leaves out when it
// tells where a control lies (Qt's client role).
QAccessible::Role PanelAccessible::role() const
{
    if (announcer() != nullptr) {
        return QAccessible::StatusBar;
    }
    if (panel()->findChild<PaintBox*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
        return QAccessible::Canvas;
    }
    // A panel given a name groups what it holds (the radio buttons of one
    // choice), which Orca names when the focus comes into it.
    if (!panel()->accessibleName().isEmpty()) {
        return QAccessible::Grouping;
    }
    return hasCaption() ? QAccessible::Pane : QAccessible::Client;
}

const Announcer* PanelAccessible::announcer() const
{
    return panel()->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
}

Panel* PanelAccessible::panel() const
{
    return static_cast<Panel*>(widget());
}

bool PanelAccessible::hasCaption() const
{
    return !panel()->caption().trimmed().isEmpty();
}

std::vector<QWidget*> PanelAccessible::listedWidgets() const
{
    std::vector<QWidget*> widgets;
    for (QObject* object : panel()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && Listed(child)) {
            widgets.push_back(child);
        }
    }
    return widgets;
}

int PanelAccessible::childCount() const
{
    return (hasCaption() ? 1 : 0) + int(listedWidgets().size()) + (announcer() != nullptr ? 1 : 0);
}

// The caption comes first, then the widgets in the order of their making,
// and last the notification of a status bar.
QAccessibleInterface* PanelAccessible::child(int index) const
{
    if (const Announcer* messages = announcer(); messages != nullptr && index == childCount() - 1) {
        return caption_.get(NotificationKey, [this, messages] {
            return Announcer::MakeNotification(const_cast<PanelAccessible*>(this), messages);
        });
    }
    if (hasCaption()) {
        if (index == 0) {
            return caption_.get(0, [this] {
                return new PanelCaption(const_cast<PanelAccessible*>(this), panel());
            });
        }
        --index;
    }
    const std::vector<QWidget*> widgets = listedWidgets();
    return index >= 0 && index < int(widgets.size()) ? QAccessible::queryAccessibleInterface(widgets[size_t(index)])
                                                      : nullptr;
}

int PanelAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const int offset = hasCaption() ? 1 : 0;
    if (child == nullptr) {
        return -1;
    }
    if (offset == 1 && child == caption_.find(0)) {
        return 0;
    }
    if (child == caption_.find(NotificationKey)) {
        return childCount() - 1;
    }
    const std::vector<QWidget*> widgets = listedWidgets();
    const auto at = std::find(widgets.begin(), widgets.end(), child->object());
    return at != widgets.end() ? offset + int(at - widgets.begin()) : -1;
}

} // namespace widgets
