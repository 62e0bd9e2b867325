#include "platform/window_system.h"

#include <QMetaObject>
#include <QWidget>
#include <QWindow>

// Wayland: the compositor places and scales windows itself and keeps their
// places to itself, so Qt's defaults serve, but for the title bar, which Qt
// draws itself under Wayland and which offers minimising.
namespace platform {

namespace {
// A Wayland client cannot bring itself back from the compositor's minimised
// state, and Qt, hearing nothing of that state, has already left it; shown
// anew, the window is a new one to the compositor.
void ShowAnew(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->hide();
    window->show();
}

class Wayland final : public WindowSystem {
public:
    void ReturnAtOnceFromMinimised(QWidget* window) const override;
};

void Wayland::ReturnAtOnceFromMinimised(QWidget* window) const
{
    // Qt's own title bar sets the state on the native window, and the
    // widget hears nothing of it.
    QObject::connect(window->windowHandle(), &QWindow::windowStateChanged, window, [window](Qt::WindowState state) {
        if (state == Qt::WindowMinimized) {
            QMetaObject::invokeMethod(window, [window] { ShowAnew(window); }, Qt::QueuedConnection);
        }
    });
}
} // namespace

const WindowSystem& WaylandWindowSystem()
{
    static const Wayland system;
    return system;
}

} // namespace platform
