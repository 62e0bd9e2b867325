#pragma once

#include <QAccessible>

namespace platform {

// A button that stays pressed while it is on: AT-SPI's toggle button, which
// Orca reads with "pressed" or "not pressed". Qt 6.4's bridge has no role
// of its own for it and reports every QAccessible role through a table of
// its own, so the role is an unused value that this function adds to the
// bridge's table, once, where the bridge runs; elsewhere (Qt's offscreen
// platform in the tests) it stays an unknown role.
QAccessible::Role ToggleButtonRole();

} // namespace platform
