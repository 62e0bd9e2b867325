// The keyboard's way through the window: the Tab order, the controls it
// skips, the way out of the table, and the mark on the focused control.
#include "app/layout_helpers.h"
#include "app/lesson_window.h"

#include "controls/control_tab.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "keyboard/focus_ring.h"
#include "keyboard/keyboard_reach.h"
#include "keyboard/radio_group_keys.h"

#include <QApplication>
#include <QKeyEvent>

// Tab follows the tab numbers of the window's layout, depth first; the
// drawing area, which the old toolkit's paint box never took, comes last,
// so that the focus never starts there and the picture at start is the
// picture alone.
void LessonWindow::orderKeyboardFocus()
{
    chainTabStops();
    new widgets::RadioGroupKeys(radioPanel);
    focusRing_ = new widgets::FocusRing(this, [this](QWidget* focused) {
        QWidget* control = widgets::ChainMemberOf(tabChain_, focused);
        return control == drawingArea ? nullptr : control; // it marks its focus itself
    });
}

void LessonWindow::chainTabStops()
{
    tabChain_ = layout::TabChain(this);
    tabChain_.push_back(drawingArea);
    layout::ApplyTabOrder(tabChain_);
}

// Qt would stop at every control that takes the focus; the learner must not
// land on one that the panel cuts off (keyboard_reach.h).
bool LessonWindow::focusNextPrevChild(bool next)
{
    QWidget* target = widgets::NextTabStop(tabChain_, QApplication::focusWidget(), next);
    if (target == nullptr) {
        return false;
    }
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Ctrl+Tab and Ctrl+Shift+Tab move on like Tab and Shift+Tab, also out of
// the coordinate table, which keeps Tab for its cells.
void LessonWindow::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<bool> forward = widgets::ControlTabDirection(event)) {
        focusNextPrevChild(*forward);
        return;
    }
    QWidget::keyPressEvent(event);
}
