/*
 * Reads the Tab direction from a key event, with Ctrl required first.
 */
#include "controls/control_tab.h"

#include <QKeyEvent>

namespace widgets {

std::optional<bool> ControlTabDirection(const QKeyEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        return std::nullopt;
    }
    // Qt reports Shift+Tab as Key_Backtab, so this key means backward without a look at Shift.
    if (event->key() == Qt::Key_Backtab) {
        return false;
    }
    if (event->key() == Qt::Key_Tab) {
        return !event->modifiers().testFlag(Qt::ShiftModifier);
    }
    return std::nullopt;
}

} // namespace widgets
