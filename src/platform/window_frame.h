#pragma once

class QWidget;

namespace platform {

// Asks the window manager for a fixed border that cannot be dragged to
// another size, with a title bar, system menu, close button and a working
// maximise button, but no minimise button. Qt alone cannot say this: equal
// minimum and maximum sizes would also disable maximising on most X11
// window managers. Call after the native window exists; a no-op where the
// window system is not X11.
void RequestFixedBorderWithMaximize(QWidget* window);

} // namespace platform
