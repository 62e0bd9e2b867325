#pragma once

class QWidget;

namespace platform::x11 {

// Under Xwayland the compositor is also the X11 window manager, and it drags
// a window's frame on its own side of the display: the program sees no
// button held and no pointer grab while the pointer rests, and mutter pushes
// a window about that asks for its size meanwhile. The one thing both
// mutter 43 and kwin_wayland 5.27 say of such a drag is a
// _NET_WM_SYNC_REQUEST before each of its steps, which they send for no
// other change of size (maximising, tiling, a configure request). From the
// first one on the window's drag is cancelled (_NET_WM_MOVERESIZE_CANCEL),
// so a fixed border does not follow the pointer and its design size is
// asked back at once. Nothing where the X server is not Xwayland. Call once
// the native window exists; once per window.
void CancelCompositorResizeDrags(QWidget* window);

} // namespace platform::x11
