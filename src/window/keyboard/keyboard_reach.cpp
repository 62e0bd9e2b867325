/*
 * Finds the next Tab stop in a chain of widgets that the caller supplies. NextTabStop places the
 * current widget with ChainMemberOf, then walks the chain in a circle until ReachableByTab accepts
 * a member. A control that a parent cuts off is passed over.
 */
#include "keyboard/keyboard_reach.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace widgets {

namespace {
// The part of a control that must show, in its own pixels.
QRect MeaningfulPart(const QWidget* control)
{
    // Check boxes and radio buttons are judged by their indicator alone, so a clipped label does
    // not rule them out.
    QStyle::SubElement indicator;
    if (qobject_cast<const QCheckBox*>(control) != nullptr) {
        indicator = QStyle::SE_CheckBoxIndicator;
    } else if (qobject_cast<const QRadioButton*>(control) != nullptr) {
        indicator = QStyle::SE_RadioButtonIndicator;
    } else {
        return control->rect();
    }
    QStyleOptionButton option;
    option.initFrom(control);
    return control->style()->subElementRect(indicator, &option, control) & control->rect();
}
} // namespace

bool ShowsWhole(const QWidget* control)
{
    QRect part = MeaningfulPart(control);
    for (const QWidget* widget = control; !widget->isWindow() && widget->parentWidget() != nullptr;
         widget = widget->parentWidget()) {
        // Moves the part into the parent's pixels: x 5 in a control at x 90 becomes 95.
        part.translate(widget->pos());
        if (!widget->parentWidget()->rect().contains(part)) {
            return false;
        }
    }
    return true;
}

bool ReachableByTab(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0
        && ShowsWhole(widget);
}

QWidget* ChainMemberOf(const std::vector<QWidget*>& chain, const QWidget* widget)
{
    // A focused child counts as the nearest member around it, and the climb ends at its own
    // window.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const auto member = std::find(chain.begin(), chain.end(), widget);
        if (member != chain.end()) {
            return *member;
        }
        if (widget->isWindow()) {
            break;
        }
    }
    return nullptr;
}

QWidget* NextTabStop(const std::vector<QWidget*>& chain, const QWidget* from, bool forward)
{
    const int count = int(chain.size());
    const auto member = std::find(chain.begin(), chain.end(), ChainMemberOf(chain, from));
    // From outside the chain, forward starts at -1 and so tries 0 first; backward starts at count
    // and tries count - 1.
    int at = member != chain.end() ? int(member - chain.begin()) : (forward ? -1 : count);
    // The last step returns to the starting member, so a sole reachable one is found again; an
    // empty chain never reaches the % count.
    for (int step = 0; step < count; ++step) {
        at = ((forward ? at + 1 : at - 1) + count) % count;
        if (ReachableByTab(chain[size_t(at)])) {
            return chain[size_t(at)];
        }
    }
    return nullptr;
}

} // namespace widgets
