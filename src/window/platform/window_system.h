#pragma once

#include <QColor>
#include <QMargins>
#include <QPoint>
#include <QSize>

#include <optional>

class QWidget;

namespace platform {

// What the lesson's window needs from the window system that Qt does not
// say alike on every one: a fixed border that still maximises, the frame
// around the window, the client area's place and size in device pixels,
// and requests for them. Each window system with calls of its own has a
// file of its own, window_system_<name>.cpp; the defaults, in
// window_system_generic.cpp, are what Qt alone can do, and serve the
// offscreen platform and any window system without a file.
class WindowSystem {
public:
    WindowSystem() = default;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;
    virtual ~WindowSystem() = default;

    // Asks the window manager for a fixed border that cannot be dragged to
    // another size, with a title bar, system menu, close button and a
    // working maximise button, but no minimise button. Qt alone cannot say
    // this: equal minimum and maximum sizes would also disable maximising on
    // most X11 window managers. Call after the native window exists; by
    // default nothing.
    virtual void RequestFixedBorderWithMaximize(QWidget* window) const;

    // The colour the window system shows where the window paints nothing.
    // At a scale that is not whole, a window whose size in device pixels is
    // no multiple of it (maximised, say) has a last device row or column
    // that Qt's painting leaves out. Call after the native window exists; by
    // default nothing.
    virtual void SetUnpaintedColour(QWidget* window, QRgb colour) const;

    // The widths of the frame the window manager will put around the window
    // (device pixels), asked for before the window is first shown. Empty
    // where the window manager does not offer to answer, or does not answer
    // within a few hundredths of a second (some answer only once the window
    // is on the screen), and by default.
    virtual std::optional<QMargins> AskFrameExtents(QWidget* window) const;

    // The widths of the window manager's frame around the window as it has
    // them now (device pixels); empty where it has not said yet, and by
    // default.
    virtual std::optional<QMargins> FrameExtents(const QWidget* window) const;

    // The client area's top-left corner on the screen in device pixels;
    // empty where the window system keeps places to itself (Wayland; by
    // default) or the window has no native window yet.
    virtual std::optional<QPoint> DeviceClientPlace(const QWidget* window) const;

    // Asks the window manager to put the client area's top-left corner at a
    // place in device pixels; by default nothing.
    virtual void MoveClientTo(QWidget* window, QPoint devicePlace) const;

    // True while a pointer button is held anywhere on the screen, as it is
    // while a window manager's frame is dragged. By default, true while Qt
    // knows of a held button.
    virtual bool PointerButtonHeld() const;

    // True while the window is maximised in both directions. Read from the
    // window manager's own record where it has one, which may be ahead of
    // what Qt has heard so far; by default Qt's.
    virtual bool IsMaximised(const QWidget* window) const;

    // The size of the window's client area in device pixels, as the window
    // system has it now; by default Qt's size at the window's ratio.
    virtual QSize DeviceClientSize(const QWidget* window) const;

    // Asks the window system for this client size (in the window's pixels)
    // of a window that is not maximised, at `devicePlace` (the client area's
    // top-left corner in device pixels) where one is given, else where the
    // window is; first dropping a state of the window manager that holds the
    // size (maximised in one direction only, full screen). The new size
    // arrives later as a resize event, or not at all if the window manager
    // refuses it. By default Qt resizes the window where it is.
    virtual void RequestUnmaximisedSize(QWidget* window, QSize size, std::optional<QPoint> devicePlace) const;
};

// The window system Qt runs on, from QGuiApplication::platformName(): one
// program may run on X11 or on Wayland. Ask once the application object
// exists.
const WindowSystem& CurrentWindowSystem();

// One per file of a window system, for CurrentWindowSystem to choose from.
const WindowSystem& GenericWindowSystem();
const WindowSystem& X11WindowSystem(); // built only where xcb is found

} // namespace platform
