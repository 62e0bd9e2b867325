#pragma once

#include <QColor>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QScreen;
class QWidget;

namespace platform {

// What the lesson's window needs from the window system that Qt does not
// say alike on every one: a fixed border that still maximises, the frame
// around the window, the client area's place and size in device pixels and
// requests for them, the work area the window opens on and whether the
// program fits its scale to it, and the way back from a minimised state
// that the lesson does not offer.
//
// The defaults (window_system_generic.cpp) are what Qt alone can do; they
// serve the offscreen platform and any window system without a file of its
// own. A window system with calls of its own has one file,
// window_system_<name>.cpp, with a class derived from this one that
// overrides what it does otherwise, an accessor declared below, and a line
// in CurrentWindowSystem (window_system.cpp). The build compiles a file
// with x11, win32 or web in its name only for that system
// (src/CMakeLists.txt).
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

    // A size other than maximised that the window system says it keeps for
    // the window whatever the program asks, such as a tile of the screen
    // (the tiled states of a Wayland compositor's configure event), in the
    // window's pixels; the window takes it and is laid out at it. By default
    // none: an X11 window manager says nothing of tiling, and DesignSizeKeeper
    // tells such a size by requests left unanswered.
    virtual std::optional<QSize> KeptSize(const QWidget* window) const;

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

    // The screen's work area in device pixels, on which the window opens
    // centred; by default Qt's available geometry at `ratio`, the window's.
    virtual QRect DeviceWorkArea(const QScreen& screen, double ratio) const;

    // Whether the program fits its own scale to the work area: where the
    // window, frame included, would not fit it at the desktop's scale, the
    // application is made anew at a smaller one. Not where the compositor
    // scales and places windows itself (Wayland), nor by default.
    virtual bool FitsScaleToWorkArea() const;

    // The lesson offers no minimising. Where the window system offers it
    // all the same in a title bar that Qt draws itself, which the widget
    // hears nothing of, and a window cannot bring itself back (under Wayland
    // a compositor without a task bar would hide it for good), the window is
    // shown anew at once. Call once, after the window is first shown; by
    // default nothing.
    virtual void ReturnAtOnceFromMinimised(QWidget* window) const;

    // Whether the window lies in a document with an accessibility tree of
    // its own that a screen reader reads instead of the window's (the
    // browser's page, to which Qt 6.4 gives nothing of the window). There
    // the words the window tells go to that document (Announce), and the
    // widgets a learner needs to find get a place in it with their name and
    // role (ShowInDocument). By default not: readers read the window.
    virtual bool HasOwnAccessibilityTree() const;
    virtual void Announce(const QString& message) const;
    // Call once the widget exists; its place follows it from then on.
    virtual void ShowInDocument(QWidget* widget) const;
};

// Before the application object exists, with the count of the program's
// arguments: what the process asks of the operating system and of Qt's
// platform plugin that they would otherwise decide themselves. Nothing where
// no file of a system asks anything.
void PrepareProcess(int argc);

// The window system Qt runs on, from QGuiApplication::platformName(): one
// program may run on X11 or on Wayland. Ask once the application object
// exists.
const WindowSystem& CurrentWindowSystem();

// One per file of a window system, for CurrentWindowSystem to choose from.
const WindowSystem& GenericWindowSystem();
const WindowSystem& X11WindowSystem(); // built only where xcb is found
const WindowSystem& WaylandWindowSystem();
#ifdef Q_OS_WASM
const WindowSystem& WebWindowSystem();
#endif
#ifdef Q_OS_WIN
const WindowSystem& Win32WindowSystem();
void PrepareWin32Process(int argc);
#endif

} // namespace platform
