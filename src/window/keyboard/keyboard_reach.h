#pragma once

#include <vector>

class QWidget;

namespace widgets {

// Whether a learner can see a control whole enough to use it: the part that
// carries its meaning lies inside its parent, and inside every panel around
// that. For a check box or a radio button that part is its indicator, beside
// which the style centres the caption, so a box that loses empty rows below
// its indicator (R2 in a 39-pixel panel) still counts; for every other
// control it is the whole box. A control that lies outside or shows only a
// strip (CB4 to CB6, R3 to r7, S14 beyond the title bar at the design
// width) does not count, and comes back by itself when a script makes its
// panel larger or the window grows.
bool ShowsWhole(const QWidget* control);

// Whether the Tab key may stop at a widget: it is shown, enabled, takes the
// focus by Tab, and shows whole.
bool ReachableByTab(const QWidget* widget);

// The member of `chain` that is `widget` or holds it (the grid for its cell
// editor, the spin edit for its text field); nullptr when none does.
QWidget* ChainMemberOf(const std::vector<QWidget*>& chain, const QWidget* widget);

// Where Tab (forward) or Shift+Tab goes from `from` along `chain`: the next
// reachable member after the one that holds `from`, round the end of the
// chain; from outside the chain, the first or the last reachable member.
// Nothing when no member is reachable.
QWidget* NextTabStop(const std::vector<QWidget*>& chain, const QWidget* from, bool forward);

} // namespace widgets
