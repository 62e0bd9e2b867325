#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// What a desktop session says of itself in the environment, and whether
// Qt's Wayland platform plugin is there to use it.
struct DesktopSession {
    QString sessionType;         // XDG_SESSION_TYPE: "wayland", "x11", ...
    QString currentDesktop;      // XDG_CURRENT_DESKTOP: names such as "ubuntu:GNOME"
    bool x11Display = false;     // DISPLAY set: an X server (Xwayland) takes X11 clients
    bool waylandDisplay = false; // WAYLAND_DISPLAY set
    bool waylandPlugin = false;  // Qt's Wayland platform plugin installed
};

// The Qt platforms, in the order tried, that the lesson runs on in a
// Wayland session where the user has chosen none, or nothing where Qt's own
// choice serves:
// - GNOME: X11 through Xwayland. mutter puts its own title bar on an X11
//   window (GNOME's buttons, a double click maximises), where a native
//   Wayland client of Qt 6.4 gets Qt's grey bar with a minimise button;
//   GNOME has the X11 client scaled sharp at 200 % (its settings daemon
//   sets Xft.dpi), and GNOME's default scales are whole.
// - KDE: native Wayland. kwin draws Breeze's title bar for a Wayland window
//   too, and scales it sharp, where an X11 window is upscaled and blurry at
//   200 % with Plasma's default setting for X11 programs.
std::optional<QByteArray> PreferredQtPlatform(const DesktopSession& session);

// The session as the environment and the installed Qt plugins have it.
DesktopSession SessionFromEnvironment();

// Before the application object: sets QT_QPA_PLATFORM to the preferred
// platform unless the user has set it or given Qt's -platform option.
void ChooseQtPlatform(int argc, char** argv);

} // namespace platform
