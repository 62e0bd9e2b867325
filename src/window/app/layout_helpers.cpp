/*
 * Creates, names and places the window's controls, and works out the Tab order from numbers stored
 * on them. MakePanel, MakeLabel and Place go through NameAndPlace, which leaves the tab number on
 * the widget as a dynamic property; TabChain later walks the widget tree and reads it back, and
 * ApplyTabOrder hands the result to Qt. The chain is a snapshot, so a Tab stop made afterwards
 * needs both run again. MakeWhenFirstShown stands apart and puts off building a container's
 * contents.
 */
#include "app/layout_helpers.h"

#include "controls/controls.h"
#include "controls/panel.h"

#include <QEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace layout {

namespace {
constexpr const char* TabProperty = "punktTab";

// Watches its container for the first show, then goes.
class FirstShowMaker : public QObject {
public:
    // Being the container's child, the watcher is deleted with it if no show ever comes.
    FirstShowMaker(QWidget* container, std::function<void()> make) : QObject(container), make_(std::move(make))
    {
        container->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // The filter goes first, so that nothing `make` sets off can start it again. This
            // object is still executing, hence deleteLater, and the function runs from a local
            // that does not depend on it.
            watched->removeEventFilter(this);
            const std::function<void()> make = std::move(make_);
            deleteLater();
            make();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> make_;
};

int TabOf(const QWidget* widget)
{
    const QVariant tab = widget->property(TabProperty);
    return tab.isValid() ? tab.toInt() : 1000;
}

// A widget comes before its contents. A child without a tab number is left out with everything
// inside it; a hidden one is kept, so that its place is ready when it is shown.
void CollectTabChain(QWidget* container, std::vector<QWidget*>& chain)
{
    std::vector<QWidget*> children;
    for (QObject* object : container->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && !child->isWindow() && child->property(TabProperty).isValid()) {
            children.push_back(child);
        }
    }
    // Stable, so that siblings with equal numbers keep their order in children().
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* a, const QWidget* b) { return TabOf(a) < TabOf(b); });
    for (QWidget* child : children) {
        if ((child->focusPolicy() & Qt::TabFocus) != 0) {
            chain.push_back(child);
        }
        CollectTabChain(child, chain);
    }
}
} // namespace

void MakeWhenFirstShown(QWidget* container, std::function<void()> make)
{
    new FirstShowMaker(container, std::move(make));
}

void SetTab(QWidget* widget, int tab)
{
    if (tab >= 0) {
        widget->setProperty(TabProperty, tab);
    }
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void SetBaseColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

void NameAndPlace(QWidget* widget, const char* name, const QRect& bounds, int tab)
{
    widget->setObjectName(QString::fromLatin1(name));
    // Only a rectangle with neither width nor height is skipped, such as MakeLabel's QRect(); the
    // results list's 159 by 0 is still applied.
    if (!bounds.isNull()) {
        widget->setGeometry(bounds);
    }
    SetTab(widget, tab);
}

widgets::Panel* MakePanel(QWidget* parent, const char* name, widgets::Align align, const QRect& bounds,
                          const QColor& colour, int tab)
{
    auto* panel = Place(new widgets::Panel(parent), name, bounds, tab);
    widgets::SetAlign(panel, align);
    panel->setColor(colour);
    return panel;
}

widgets::Label* MakeLabel(QWidget* parent, const char* name, int x, int y, const QString& caption)
{
    auto* label = Place(new widgets::Label(parent), name, QRect());
    label->move(x, y);
    label->setCaption(caption);
    return label;
}

std::vector<QWidget*> TabChain(QWidget* root)
{
    std::vector<QWidget*> chain;
    CollectTabChain(root, chain);
    return chain;
}

void ApplyTabOrder(const std::vector<QWidget*>& chain)
{
    // Starting at 1 pairs each widget with its predecessor and does nothing for an empty chain.
    for (size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

} // namespace layout
