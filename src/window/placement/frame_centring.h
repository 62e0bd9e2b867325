#pragma once

#include <QRect>

class QWidget;

namespace widgets {

// Centres the window's outer frame on `deviceArea` (a work area in device
// pixels) as soon as the window is on the screen and its window manager
// has said how wide the frame is, where it is not centred already. Some
// window managers say so only then (kwin, fluxbox), and Qt places a window
// in its own pixels, which at a scale that is not whole may be a device
// pixel off. Call right after the window is first shown; a no-op where the
// window system keeps the window's place to itself
// (platform::WindowSystem::DeviceClientPlace).
void CentreFrameOnceKnown(QWidget* window, const QRect& deviceArea);

} // namespace widgets
