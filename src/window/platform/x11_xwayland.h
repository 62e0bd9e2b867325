#pragma once

#include <QStringList>

class QWidget;

namespace platform::x11 {

// Whether the X server is Xwayland: Xwayland 23.1 and later say so by the
// XWAYLAND extension, those before (Debian 12's 22.1) only by the names of
// their RandR outputs, XWAYLAND0 and on, which Qt gives its screens. A
// Wayland socket in the environment says nothing: an X server nested in a
// Wayland session (Xephyr, Xvfb) under a window manager of its own is not
// the compositor's.
bool IsXwayland(bool xwaylandExtension, const QStringList& screenNames);

// The same of the X server Qt runs on; false where Qt does not run on X11.
bool ServerIsXwayland();

// Under Xwayland the compositor is also the X11 window manager, and it drags
// a window's frame on its own side of the display: the program sees no
// button held and no pointer grab while the pointer rests, and mutter pushes
// a window about that asks for its size meanwhile. The one thing both
// mutter 43 and kwin_wayland 5.27 say of such a drag is a
// _NET_WM_SYNC_REQUEST before each of its steps, which they send for no
// other change of size (maximising, tiling, a configure request). From the
// first one on the window's drag is cancelled (_NET_WM_MOVERESIZE_CANCEL),
// so a fixed border does not follow the pointer and its design size is
// asked back at once. Nothing where the X server is not Xwayland
// (ServerIsXwayland). Call once
// the native window exists; once per window.
void CancelCompositorResizeDrags(QWidget* window);

} // namespace platform::x11
