/*
 * Docks child widgets to the edges of their parent and keeps the layout current when a size or
 * place changes. ArrangeAligned works on plain rectangles only; RealignChildren collects them from
 * the widgets and applies the results through SetBounds. SetBounds in turn calls RealignChildren
 * for a widget whose size changed, so a change travels down the tree and stops where sizes stay
 * the same.
 */
#include "controls/align.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace widgets {

namespace {
constexpr const char* AlignProperty = "punktAlign";

// Places the shown slots of one kind and cuts each from `client`, which the next slot and the next
// kind then start from.
void PlaceKind(Align kind, QRect& client, std::vector<AlignSlot>& items)
{
    for (AlignSlot& slot : items) {
        if (!slot.shown || slot.align != kind) {
            continue;
        }
        // The rest turns negative once slots ask for more than there is: in a height of 80, two
        // Top slots of 50 leave -20. Later slots then count it as 0.
        const int w = std::max(0, client.width());
        const int h = std::max(0, client.height());
        switch (kind) {
        case Align::Top:
            slot.rect = QRect(client.left(), client.top(), w, slot.rect.height());
            client.setTop(client.top() + slot.rect.height());
            break;
        case Align::Bottom:
            // Reckoned from top and height, because QRect::bottom() lies one pixel above the true
            // edge. With top 0, h 80 and a slot 20 high, the slot starts at 60 and 60 pixels
            // remain.
            slot.rect = QRect(client.left(), client.top() + h - slot.rect.height(), w, slot.rect.height());
            client.setHeight(h - slot.rect.height());
            break;
        case Align::Left:
            slot.rect = QRect(client.left(), client.top(), slot.rect.width(), h);
            client.setLeft(client.left() + slot.rect.width());
            break;
        case Align::Right:
            slot.rect = QRect(client.left() + w - slot.rect.width(), client.top(), slot.rect.width(), h);
            client.setWidth(w - slot.rect.width());
            break;
        // Takes nothing from the rest, so several Client slots get the same rectangle and lie over
        // each other.
        case Align::Client:
            slot.rect = QRect(client.left(), client.top(), w, h);
            break;
        case Align::None:
            break;
        }
    }
}
} // namespace

void ArrangeAligned(const QRect& client, std::vector<AlignSlot>& items)
{
    QRect rest = client;
    for (Align kind : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        PlaceKind(kind, rest, items);
    }
}

void SetAlign(QWidget* widget, Align align)
{
    widget->setProperty(AlignProperty, int(align));
}

Align AlignOf(const QWidget* widget)
{
    const QVariant value = widget->property(AlignProperty);
    return value.isValid() ? Align(value.toInt()) : Align::None;
}

bool IsShown(const QWidget* widget)
{
    // Qt also marks a widget as hidden before its first show. Only together with the explicit flag
    // does this mean that the program hid it, so a layout made before the window appears still
    // counts its children.
    return !(widget->testAttribute(Qt::WA_WState_Hidden)
             && widget->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void SetBounds(QWidget* widget, const QRect& bounds)
{
    // Compared before the geometry is set. A mere move needs no new layout, as children are placed
    // relative to this widget.
    const bool resized = widget->geometry().size() != bounds.size();
    widget->setGeometry(bounds);
    if (!resized) {
        return;
    }
    RealignChildren(widget);
    if (auto* reporter = dynamic_cast<ReportsResize*>(widget)) {
        reporter->reportResize();
    }
}

void RealignChildren(QWidget* parent)
{
    std::vector<QWidget*> children;
    std::vector<AlignSlot> items;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        const Align align = child == nullptr ? Align::None : AlignOf(child);
        // A child that is a window of its own is not placed within the parent's area.
        if (align == Align::None || child->isWindow()) {
            continue;
        }
        children.push_back(child);
        items.push_back({align, child->geometry(), IsShown(child)});
    }
    // The geometry is applied only after all slots are worked out; `children` and `items` share
    // their indexes.
    ArrangeAligned(parent->rect(), items);
    for (size_t i = 0; i < children.size(); ++i) {
        if (items[i].shown) {
            SetBounds(children[i], items[i].rect);
        }
    }
}

namespace {
// Sizes and places from a lesson script may be any 32-bit number; Qt keeps
// a widget within QWIDGETSIZE_MAX, and QRect's arithmetic must not overflow.
int Extent(int value)
{
    return std::clamp(value, 0, QWIDGETSIZE_MAX);
}

int Place(int value)
{
    return std::clamp(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// The parent's layout has the last word: a new width for a Top child is replaced by the parent's
// width, while its height stays.
void ChangeBounds(QWidget* widget, const QRect& bounds)
{
    SetBounds(widget, bounds);
    if (widget->parentWidget() != nullptr) {
        RealignChildren(widget->parentWidget());
    }
}
} // namespace

void SetHeight(QWidget* widget, int height)
{
    QRect bounds = widget->geometry();
    bounds.setHeight(Extent(height));
    ChangeBounds(widget, bounds);
}

void SetWidth(QWidget* widget, int width)
{
    QRect bounds = widget->geometry();
    bounds.setWidth(Extent(width));
    ChangeBounds(widget, bounds);
}

void SetLeft(QWidget* widget, int left)
{
    QRect bounds = widget->geometry();
    // moveLeft keeps the width; setLeft would move only the left edge and so resize the widget.
    bounds.moveLeft(Place(left));
    ChangeBounds(widget, bounds);
}

} // namespace widgets
