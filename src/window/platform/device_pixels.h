#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

namespace platform {

// Device pixels are the window system's own: what goes to it directly (a
// size asked for, a place, the frame's widths, the work area) is in them,
// while Qt measures in the window's pixels.

// Device pixels of a size in the window's pixels at a device pixel ratio,
// rounded as Qt rounds a window's size.
inline QSize DeviceSize(QSize size, double ratio)
{
    return size * ratio;
}

// A place in the window's pixels on a screen whose top-left corner is at
// `screenOrigin`, in device pixels: Qt keeps a screen's top-left corner in
// device pixels and measures from there in the window's pixels.
inline QPoint DevicePoint(QPoint place, QPoint screenOrigin, double ratio)
{
    return screenOrigin + (QPointF(place - screenOrigin) * ratio).toPoint();
}

} // namespace platform
