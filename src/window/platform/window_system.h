#pragma once

#include <QColor>
#include <QMargins>
#include <QPoint>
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
// (device pixels), asked for before the window is first shown. Empty where
// the window system is not X11 or the window manager does not offer to
// answer, or does not answer within a few hundredths of a second (some
// answer only once the window is on the screen).
std::optional<QMargins> AskFrameExtents(QWidget* window);

// The widths of the window manager's frame around the window as it has
// them now (device pixels); empty where the window system is not X11 or the
// window manager has not said yet.
std::optional<QMargins> FrameExtents(const QWidget* window);

// The client area's top-left corner on the screen in device pixels; empty
// where the window system keeps places to itself (Wayland) or the window
// has no native window yet.
std::optional<QPoint> DeviceClientPlace(const QWidget* window);

// Asks the window manager to put the client area's top-left corner at a
// place in device pixels; a no-op where the window system is not X11.
void MoveClientTo(QWidget* window, QPoint devicePlace);

// True while a pointer button is held anywhere on the screen, as it is
// while a window manager's frame is dragged. Where the window system is not
// X11, true while Qt knows of a held button.
bool PointerButtonHeld();

// True while the window is maximised in both directions. Under X11 this is
// read from the window manager's own record, which may be ahead of what Qt
// has heard so far.
bool IsMaximised(const QWidget* window);

// The size of the window's client area in device pixels, as the window
// system has it now.
QSize DeviceClientSize(const QWidget* window);

// Asks the window system for this client size (in the window's pixels) of a
// window that is not maximised, at `devicePlace` (the client area's top-left
// corner in device pixels) where one is given, else where the window is;
// under X11 the window manager is first asked to drop a state that holds
// the size (maximised in one direction only, full screen). The new size
// arrives later as a resize event, or not at all if the window manager
// refuses it.
void RequestUnmaximisedSize(QWidget* window, QSize size, std::optional<QPoint> devicePlace = std::nullopt);

} // namespace widgets
