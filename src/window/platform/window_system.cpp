#include "platform/window_system.h"

#include <QGuiApplication>

namespace platform {

// The one place that names the window systems: a new one adds its file and
// a line here.
void PrepareProcess([[maybe_unused]] int argc)
{
#ifdef Q_OS_WIN
    PrepareWin32Process(argc);
#endif
}

const WindowSystem& CurrentWindowSystem()
{
    // Asked on every call: a string compared is nothing beside the calls
    // that follow, and the answer is right from the application's start.
    const QString name = QGuiApplication::platformName();
#ifdef PUNKT_HAVE_XCB
    if (name == QLatin1String("xcb")) {
        return X11WindowSystem();
    }
#endif
#ifdef Q_OS_WIN
    if (name == QLatin1String("windows")) {
        return Win32WindowSystem();
    }
#endif
#ifdef Q_OS_WASM
    if (name == QLatin1String("wasm")) {
        return WebWindowSystem();
    }
#endif
    if (name.startsWith(QLatin1String("wayland"))) {
        return WaylandWindowSystem();
    }
    return GenericWindowSystem();
}

} // namespace platform
