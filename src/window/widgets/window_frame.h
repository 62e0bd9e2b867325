#pragma once

#include <QColor>
#include <QMargins>
#include <QSize>

#include <optional>

class QWidget;

namespace widgets {

// Asks the window manager for a fixed border that cannot be dragged to
// another size, with a title bar, system menu, close button and a working
// maximise button, but no minimise button. Qt alone cannot say this: equal
// minimum and maximum sizes would also disable maximising on most X11
// window managers. Call after the native window exists; a no-op where the
// window system is not X11.
void RequestFixedBorderWithMaximize(QWidget* window);

// The colour the window system shows where the window paints nothing. At a
// scale that is not whole, a window whose size in device pixels is no
// multiple of it (maximised, say) has a last device row or column that Qt's
// painting leaves out. Call after the native window exists; a no-op where
// the window system is not X11.
void SetUnpaintedColour(QWidget* window, QRgb colour);

// The widths of the frame the window manager will put around the window
// (device pixels), asked for before the window is first shown. Empty where the
// window system is not X11 or the window manager does not answer.
std::optional<QMargins> AskFrameExtents(QWidget* window);

// True while the window is maximised in both directions. Under X11 this is
// read from the window manager's own record, which may be ahead of what Qt
// has heard so far.
bool IsMaximised(const QWidget* window);

// The size of the window's client area in device pixels, as the window
// system has it now.
QSize DeviceClientSize(const QWidget* window);

// Asks the window system for this client size (in the window's pixels) of a
// window that is not maximised and leaves the window where it is; under X11 the window manager
// is first asked to drop a state that holds the size (maximised in one
// direction only, full screen). The new size arrives later as a resize
// event, or not at all if the window manager refuses it.
void RequestUnmaximisedSize(QWidget* window, QSize size);

} // namespace widgets
