#include "platform/window_frame.h"

#include <QWidget>

#ifdef PUNKT_HAVE_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace platform {

#ifdef PUNKT_HAVE_XCB
namespace {
// The Motif hints that X11 window managers read for decorations and the
// functions they offer.
struct MotifHints {
    uint32_t flags;
    uint32_t functions;
    uint32_t decorations;
    int32_t inputMode;
    uint32_t status;
};

constexpr uint32_t HintFunctions = 1u << 0;
constexpr uint32_t HintDecorations = 1u << 1;
constexpr uint32_t FuncMove = 1u << 2;
constexpr uint32_t FuncMaximize = 1u << 4;
constexpr uint32_t FuncClose = 1u << 5;
constexpr uint32_t FuncResize = 1u << 1;
constexpr uint32_t DecorBorder = 1u << 1;
constexpr uint32_t DecorTitle = 1u << 3;
constexpr uint32_t DecorMenu = 1u << 4;
constexpr uint32_t DecorMaximize = 1u << 6;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}
} // namespace
#endif

void RequestFixedBorderWithMaximize(QWidget* window)
{
#ifdef PUNKT_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t hintsAtom = Atom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE) {
        return;
    }
    // Resizing stays among the functions: window managers refuse to maximise
    // a window that may not change size. The border has no resize handles,
    // and the window itself keeps its design size while not maximised.
    const MotifHints hints = {HintFunctions | HintDecorations, FuncMove | FuncResize | FuncMaximize | FuncClose,
                              DecorBorder | DecorTitle | DecorMenu | DecorMaximize, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), hintsAtom, hintsAtom, 32,
                        5, &hints);
    xcb_flush(connection);
#else
    (void)window;
#endif
}

} // namespace platform
