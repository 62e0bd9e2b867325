#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace e2e {

// A Wayland desktop's compositor running as a window on the virtual X
// display, as GNOME's mutter (`--wayland --nested`) and KDE's kwin_wayland
// (`--x11-display`) start for their developers: the display photographs
// what it shows and carries the pointer and keys into it, and its Xwayland
// serves X11 clients. Everything of its own (runtime folder, sockets, the
// settings a desktop would keep in the home folder) lies in a temporary
// folder.
class NestedCompositor {
public:
    // `kind` is "mutter" or "kwin_wayland".
    explicit NestedCompositor(QString kind) : kind_(std::move(kind)) {}
    ~NestedCompositor();
    NestedCompositor(const NestedCompositor&) = delete;
    NestedCompositor& operator=(const NestedCompositor&) = delete;

    // Starts it on the X display `screen` of that size, in the session's
    // environment `base`, with the session bus at `busAddress`; false with
    // `error` set when it cannot start here.
    bool start(const QString& screen, QSize size, const QProcessEnvironment& base, const QString& busAddress,
               QString* error);
    void stop();

    // What a program started in the desktop's session finds: the Wayland
    // socket, Xwayland's display, the desktop's name and the session type.
    QProcessEnvironment clientEnvironment() const;
    QString xwaylandDisplay() const { return xwayland_; }

    // The client area and the frame of the native Wayland window whose
    // caption starts with `caption`, as the compositor has them (screen
    // pixels); empty where the compositor cannot be asked (mutter) or has
    // no such window.
    struct Placement {
        QRect client;
        QRect frame;
    };
    std::optional<Placement> nativeWindow(const QString& caption) const;

private:
    bool waitForClientEnvironment(QString* error);
    QString log() const;

    QString kind_;
    QTemporaryDir home_;
    std::unique_ptr<QProcess> process_;
    QProcessEnvironment client_;
    QString xwayland_;
    QString busAddress_;
};

} // namespace e2e
