#pragma once

#include <optional>

class QKeyEvent;

namespace widgets {

// Ctrl+Tab (forward, true) and Ctrl+Shift+Tab (backward, false): the keys
// that leave a control which uses Tab itself, as in text editors; nothing
// for any other key. Such a control passes them on to the window, which
// moves the focus.
std::optional<bool> ControlTabDirection(const QKeyEvent* event);

} // namespace widgets
