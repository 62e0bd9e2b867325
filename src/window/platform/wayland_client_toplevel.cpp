#include "platform/wayland_client_toplevel.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client-core.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

namespace platform::wayland {

namespace {
// xdg_toplevel's states, as the xdg-shell protocol numbers them.
enum State : unsigned {
    Maximized = 1,
    Fullscreen = 2,
    Resizing = 3,
    TiledLeft = 5,
    TiledRight = 6,
    TiledTop = 7,
    TiledBottom = 8,
};

// The events of xdg_toplevel up to version 6 in the protocol's order:
// configure, close, configure_bounds (4), wm_capabilities (5). A later
// version may add events that the stand-in below would not know, so its
// toplevels are left to Qt alone.
constexpr uint32_t HighestKnownVersion = 6;
using Handler = void (*)(void);

struct Heard {
    const Handler* qtHandlers = nullptr;
    std::optional<ToplevelConfigure> configure;
};

// Toplevels by their proxy. Qt reads events on its own thread now and then,
// so the table has a lock.
std::mutex& TableLock()
{
    static std::mutex lock;
    return lock;
}

std::map<const wl_proxy*, Heard>& Table()
{
    static std::map<const wl_proxy*, Heard> table;
    return table;
}

const Handler* QtHandlers(const wl_proxy* proxy)
{
    const std::lock_guard<std::mutex> guard(TableLock());
    return Table()[proxy].qtHandlers;
}

template <typename Function, typename... Arguments>
void HandOn(int index, void* data, wl_proxy* proxy, Arguments... arguments)
{
    reinterpret_cast<Function>(QtHandlers(proxy)[index])(data, proxy, arguments...);
}

void OnConfigure(void* data, wl_proxy* proxy, int32_t width, int32_t height, wl_array* states)
{
    const ToplevelConfigure heard = FromStates(QSize(width, height), static_cast<const unsigned*>(states->data),
                                               int(states->size / sizeof(uint32_t)));
    {
        const std::lock_guard<std::mutex> guard(TableLock());
        Table()[proxy].configure = heard;
    }
    HandOn<void (*)(void*, wl_proxy*, int32_t, int32_t, wl_array*)>(0, data, proxy, width, height, states);
}

void OnClose(void* data, wl_proxy* proxy)
{
    HandOn<void (*)(void*, wl_proxy*)>(1, data, proxy);
}

void OnConfigureBounds(void* data, wl_proxy* proxy, int32_t width, int32_t height)
{
    HandOn<void (*)(void*, wl_proxy*, int32_t, int32_t)>(2, data, proxy, width, height);
}

void OnCapabilities(void* data, wl_proxy* proxy, wl_array* capabilities)
{
    HandOn<void (*)(void*, wl_proxy*, wl_array*)>(3, data, proxy, capabilities);
}

const Handler StandIn[] = {reinterpret_cast<Handler>(OnConfigure), reinterpret_cast<Handler>(OnClose),
                           reinterpret_cast<Handler>(OnConfigureBounds), reinterpret_cast<Handler>(OnCapabilities)};

using AddListener = int (*)(wl_proxy*, void (**)(void), void*);

AddListener LibwaylandsAddListener()
{
    static const auto real = reinterpret_cast<AddListener>(dlsym(RTLD_NEXT, "wl_proxy_add_listener"));
    return real;
}
} // namespace

ToplevelConfigure FromStates(QSize size, const unsigned* states, int count)
{
    ToplevelConfigure configure{size};
    for (int i = 0; i < count; ++i) {
        switch (states[i]) {
        case Maximized:
            configure.maximised = true;
            break;
        case Fullscreen:
            configure.fullScreen = true;
            break;
        case Resizing:
            configure.resizing = true;
            break;
        case TiledLeft:
        case TiledRight:
        case TiledTop:
        case TiledBottom:
            configure.tiled = true;
            break;
        default:
            break;
        }
    }
    return configure;
}

std::optional<ToplevelConfigure> LastConfigure(const QWidget* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QWindow* handle = window->windowHandle();
    if (native == nullptr || handle == nullptr || handle->handle() == nullptr) {
        return std::nullopt;
    }
    const auto* proxy = static_cast<const wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", handle));
    const std::lock_guard<std::mutex> guard(TableLock());
    const auto heard = Table().find(proxy);
    return heard == Table().end() ? std::nullopt : heard->second.configure;
}

} // namespace platform::wayland

// Qt's Wayland plugin gives every object's events to libwayland through
// this call; the program's own definition comes first in the search for it
// (the executable exports it), takes the toplevels' and hands the rest on.
extern "C" __attribute__((visibility("default"))) int wl_proxy_add_listener(wl_proxy* proxy,
                                                                            void (**implementation)(void), void* data)
{
    using namespace platform::wayland;
    const AddListener real = LibwaylandsAddListener();
    if (std::strcmp(wl_proxy_get_class(proxy), "xdg_toplevel") != 0
        || wl_proxy_get_version(proxy) > HighestKnownVersion) {
        return real(proxy, implementation, data);
    }
    // libwayland refuses a second listener for an object and keeps the
    // first; so does the table. The lock is held throughout, so that no
    // event of the toplevel finds the entry before its handlers are known.
    const std::lock_guard<std::mutex> guard(TableLock());
    std::map<const wl_proxy*, Heard>& table = Table();
    const auto earlier = table.find(proxy);
    const std::optional<Heard> kept = earlier == table.end() ? std::nullopt : std::optional(earlier->second);
    table[proxy] = Heard{implementation, std::nullopt};
    const int result = real(proxy, const_cast<Handler*>(StandIn), data);
    if (result != 0) {
        if (kept) {
            table[proxy] = *kept;
        } else {
            table.erase(proxy);
        }
    }
    return result;
}
