#include "platform/window_system.h"

#ifdef PUNKT_HAVE_WAYLAND_CLIENT
#include "platform/wayland_client_toplevel.h"
#endif

#include <QMetaObject>
#include <QWidget>
#include <QWindow>

// Wayland: the compositor places and scales windows itself and keeps their
// places to itself, so Qt's defaults serve, but for the title bar, which Qt
// draws itself where the compositor draws none and which offers minimising,
// and for the sizes the compositor keeps, which its configure events tell.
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
    std::optional<QSize> KeptSize(const QWidget* window) const override;
    void ReturnAtOnceFromMinimised(QWidget* window) const override;
};

// A tiled window keeps the tile's size (kwin moves a window that takes
// another to the tile's corner, partly off the screen); during a drag of
// the tile's edge the size is the drag's, and a maximised or full-screen
// window is the keeper's own affair.
std::optional<QSize> Wayland::KeptSize(const QWidget* window) const
{
#ifdef PUNKT_HAVE_WAYLAND_CLIENT
    const std::optional<wayland::ToplevelConfigure> heard = wayland::LastConfigure(window);
    if (!heard || !heard->tiled || heard->resizing || heard->maximised || heard->fullScreen
        || heard->size.width() <= 0 || heard->size.height() <= 0) {
        return std::nullopt;
    }
    // The size is the window's geometry, with a title bar that Qt draws.
    const QWindow* handle = window->windowHandle();
    return handle != nullptr ? heard->size.shrunkBy(handle->frameMargins()) : heard->size;
#else
    (void)window;
    return std::nullopt;
#endif
}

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
