#pragma once

#include "nested_compositor.h"

#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace e2e {

// A window manager as a person's desktop starts it.
struct WindowManager {
    QString name; // as test rows and messages name it
    QString program;
    QStringList arguments;
    bool needsSessionBus = false; // needs a D-Bus session bus
    QStringList environment;      // NAME=value pairs added to the session's
    // A Wayland compositor run as a window on the display ("mutter" or
    // "kwin_wayland"), whose Xwayland serves X11 clients; empty for an X11
    // window manager.
    QString nestedCompositor = {};
};

// The window managers the suites run under: openbox, the suites' default,
// then KDE's kwin_x11, GNOME's mutter in its X11 mode and Xfce's xfwm4.
WindowManager Openbox();
QList<WindowManager> WindowManagers();
// The Wayland sessions that GNOME and KDE start by default, their
// compositors nested on the display: mutter and kwin_wayland.
QList<WindowManager> WaylandSessions();
// The one of that name among both lists; openbox where there is none.
WindowManager WindowManagerNamed(const QString& name);

// A virtual X display with a small window manager, as a person's desktop
// would have one; everything the tests do goes through real X input.
class XSession {
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts Xvfb with a screen of the given size on a free display and
    // the window manager on it; false with `error` set when a tool is
    // missing or does not come up.
    bool start(QString* error, QSize screen = QSize(1280, 1024), const WindowManager& windowManager = Openbox());
    void stop();

    // The X display that X11 clients use: Xvfb's, or a nested compositor's
    // Xwayland.
    QString display() const { return display_; }
    QString windowManager() const { return windowManagerName_; }
    // The screen's size as started.
    QSize screenSize() const { return screenSize_; }
    // What programs started in the session find, the desktop's Wayland
    // socket among it where a compositor is nested.
    QProcessEnvironment environment() const;
    bool nested() const { return compositor_ != nullptr; }

    // Runs a command on the clients' display and returns its standard
    // output; the exit status goes to `ok`.
    QByteArray run(const QString& program, const QStringList& arguments, bool* ok = nullptr,
                   int timeoutMs = 10000) const;
    // The same on the screen's own display (Xvfb), where the pointer and the
    // keys of a person go in, also into a nested compositor.
    QByteArray runOnScreen(const QString& program, const QStringList& arguments, bool* ok = nullptr) const;

    // The whole screen as an image.
    QImage screenshot() const;

    // The client area and the frame of a native Wayland window whose
    // caption starts with `caption` (screen pixels), where the nested
    // compositor can be asked; empty elsewhere.
    std::optional<QRect> nativeClientArea(const QString& caption, QRect* frame = nullptr) const;

    // Puts the X resources in `text` (such as "Xft.dpi: 144") on the
    // display in place of any before, as a desktop does with xrdb; programs
    // started afterwards read them. False where xrdb fails.
    bool loadResources(const QString& text) const;

private:
    bool waitForDisplay(int timeoutMs) const;
    bool startWindowManager(const WindowManager& windowManager, QString* error);
    bool startCompositor(const WindowManager& windowManager, QSize size, QString* error);
    QString startSessionBus(QString* error);
    QProcessEnvironment environmentOn(const QString& display) const;
    bool makeHome(QString* error);

    QString display_;
    QString screenDisplay_;
    QString windowManagerName_;
    QSize screenSize_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> bus_;
    std::unique_ptr<QProcess> windowManager_;
    std::unique_ptr<NestedCompositor> compositor_;
};

} // namespace e2e
