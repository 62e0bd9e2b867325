#pragma once

#include <QSize>

#include <optional>

class QWidget;

namespace platform::wayland {

// What the compositor said of a window in its last configure event, the
// xdg_toplevel's size and states. Qt 6.4 keeps the tiled states in a class
// of its own that Debian ships no header of, drops the resizing state, and
// bounds the size by the window's minimum; the program hears them by
// standing between Qt and libwayland for the toplevel's events, which it
// hands on to Qt unchanged.
struct ToplevelConfigure {
    QSize size;             // 0 where the compositor leaves the size to the client
    bool maximised = false;
    bool fullScreen = false;
    bool resizing = false;  // a drag of the compositor's on the frame is under way
    bool tiled = false;     // an edge lies against the tiling grid or another window
};

// The last configure event of the window's toplevel; empty where the window
// has none yet or it could not be heard (a compositor's protocol version
// whose events are not known here).
std::optional<ToplevelConfigure> LastConfigure(const QWidget* window);

// The configure event's states in plain values (xdg_toplevel's state enum).
ToplevelConfigure FromStates(QSize size, const unsigned* states, int count);

} // namespace platform::wayland
