/*
 * Talks to an X11 window manager over Qt's own XCB connection to set a window's frame and
 * background, and to read or change its size and state. Small helpers wrap the protocol: names
 * become atoms, properties come back as owned replies viewed through spans, and wishes go out as
 * client messages to the root window. The public functions build on these and fall back to Qt, do
 * nothing or return empty when there is no X11 connection. Reads block for a round trip to the
 * server, whereas writes are only queued, so each public function that writes flushes before it
 * returns or starts to poll.
 */
#include "widgets/window_frame.h"

#include "widgets/design_size.h"

#include <QWidget>

#ifdef PUNKT_HAVE_XCB
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#endif

namespace widgets {

#ifdef PUNKT_HAVE_XCB
namespace {
// The Motif hints that X11 window managers read for decorations and the
// functions they offer.
struct MotifHints {
    // Says which of the fields below count; a field whose bit is missing here is ignored by the
    // window manager.
    uint32_t flags;
    uint32_t functions;
    uint32_t decorations;
    int32_t inputMode;
    uint32_t status;
};

// HintFunctions and HintDecorations go into flags, the Func bits into functions and the Decor bits
// into decorations. The same position means different things in each field: bit 1 is resize among
// the functions but border among the decorations.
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

// How long a window manager may take to say how wide its frame will be.
constexpr int FrameExtentsWaitMs = 1000;

xcb_connection_t* Connection()
{
    // Null when Qt runs on another platform, such as Wayland, even in a build that has XCB, so
    // callers must test the result.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the atom if nobody has used the name yet, so XCB_ATOM_NONE
    // means that the request failed, not that the name is unknown.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

// XCB allocates replies with malloc, so they must go back through free, not delete.
struct FreeReply {
    void operator()(void* reply) const { free(reply); }
};
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, FreeReply>;

// A property of 32-bit items; empty when the window has none of that type.
PropertyReply Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // Reads without deleting, from the start, at most 1024 items of 32 bits; anything beyond that
    // is not seen.
    PropertyReply reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    // A missing property still gives a reply, with type none and format 0, and one of another type
    // reports its real type. Both become null here, so callers have a single empty case.
    if (reply != nullptr && (reply->format != 32 || reply->type != type)) {
        reply.reset();
    }
    return reply;
}

// The span points into the reply's own memory, so the reply must outlive it; callers keep it in a
// named variable or use the span within the same expression.
template <typename Item> std::span<const Item> Items(const PropertyReply& reply)
{
    if (reply == nullptr) {
        return {};
    }
    // The length is in bytes: 16 bytes of uint32_t make 4 items.
    return {static_cast<const Item*>(xcb_get_property_value(reply.get())),
            size_t(xcb_get_property_value_length(reply.get())) / sizeof(Item)};
}

bool Contains(std::span<const xcb_atom_t> atoms, xcb_atom_t atom)
{
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window)
{
    std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return geometry == nullptr ? xcb_window_t(XCB_WINDOW_NONE) : geometry->root;
}

// The window manager's record of a window's state and the states in it
// that decide the window's size.
struct SizeStates {
    // Both the name of the property that lists the states and the type of the message that changes
    // them; the other three are values found in that list.
    xcb_atom_t state;
    xcb_atom_t vertical;
    xcb_atom_t horizontal;
    xcb_atom_t fullScreen;

    static SizeStates Of(xcb_connection_t* connection)
    {
        // Looked up on the first call only, which saves four round trips on later ones; atoms keep
        // their values for as long as the server runs.
        static const SizeStates atoms = {
            Atom(connection, "_NET_WM_STATE"), Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
            Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"), Atom(connection, "_NET_WM_STATE_FULLSCREEN")};
        return atoms;
    }
};

// Which size states the window manager has set on a window.
struct SetStates {
    bool vertical = false;
    bool horizontal = false;
    bool fullScreen = false;
};

SetStates StatesOf(xcb_connection_t* connection, xcb_window_t window, const SizeStates& atoms)
{
    const PropertyReply reply = Property(connection, window, atoms.state, XCB_ATOM_ATOM);
    const std::span<const xcb_atom_t> states = Items<xcb_atom_t>(reply);
    // A window without the property gives an empty span, and so three times false.
    return {Contains(states, atoms.vertical), Contains(states, atoms.horizontal), Contains(states, atoms.fullScreen)};
}

void SendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         std::initializer_list<uint32_t> data)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    // The message has room for five values, so data must not hold more; those not given stay zero
    // from the initialisation above.
    std::copy(data.begin(), data.end(), message.data.data32);
    // Window managers listen on the root window with these two masks, which is why the event goes
    // there while message.window names the window meant.
    xcb_send_event(connection, 0, RootOf(connection, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

void DropStates(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t first, xcb_atom_t second)
{
    constexpr uint32_t Remove = 0;
    constexpr uint32_t FromApplication = 1;
    // One message can change two states, so both maximised directions go together; pass
    // XCB_ATOM_NONE as second to drop just one.
    SendToWindowManager(connection, window, SizeStates::Of(connection).state, {Remove, first, second, FromApplication});
}

// _NET_FRAME_EXTENTS holds left, right, top and bottom.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const PropertyReply reply = Property(connection, window, extents, XCB_ATOM_CARDINAL);
    const std::span<const uint32_t> widths = Items<uint32_t>(reply);
    if (widths.size() < 4) {
        return std::nullopt;
    }
    // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 30, 4
    // becomes left 1, top 30, right 2, bottom 4.
    return QMargins(int(widths[0]), int(widths[2]), int(widths[1]), int(widths[3]));
}
} // namespace
#endif

void RequestFixedBorderWithMaximize(QWidget* window)
{
#ifdef PUNKT_HAVE_XCB
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t hintsAtom = Atom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE) {
        return;
    }
    // Resizing stays among the functions: window managers refuse to maximise
    // a window that may not change size. The border has no resize handles,
    // and DesignSizeKeeper undoes any other change of size.
    const MotifHints hints = {HintFunctions | HintDecorations, FuncMove | FuncResize | FuncMaximize | FuncClose,
                              DecorBorder | DecorTitle | DecorMenu | DecorMaximize, 0, 0};
    // The 5 counts the 32-bit fields of MotifHints and must change with them. The property's type
    // is the same atom as its name.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), hintsAtom, hintsAtom, 32,
                        5, &hints);
    xcb_flush(connection);
#else
    (void)window;
#endif
}

void SetUnpaintedColour(QWidget* window, QRgb colour)
{
#ifdef PUNKT_HAVE_XCB
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return;
    }
    // Drops the alpha byte: 0xFF808080 becomes the pixel value 0x808080.
    const uint32_t pixel = colour & 0xFFFFFF;
    xcb_change_window_attributes(connection, xcb_window_t(window->winId()), XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(connection);
#else
    (void)window;
    (void)colour;
#endif
}

std::optional<QMargins> AskFrameExtents(QWidget* window)
{
#ifdef PUNKT_HAVE_XCB
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (const std::optional<QMargins> known = FrameExtents(connection, id, extents)) {
        return known;
    }
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = RootOf(connection, id);
    const PropertyReply supported = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    // Without this test, a window manager that does not know the request would cost the full wait
    // below.
    if (!Contains(Items<xcb_atom_t>(supported), request)) {
        return std::nullopt;
    }
    SendToWindowManager(connection, id, request, {});
    xcb_flush(connection);
    // The answer is a property on the window; Qt's event reader owns the
    // events, so the property is polled rather than waited for.
    const QDeadlineTimer deadline(FrameExtentsWaitMs);
    // Blocks the calling thread until the property appears or the time runs out; each turn makes a
    // round trip and then sleeps 2 ms.
    while (!deadline.hasExpired()) {
        if (const std::optional<QMargins> answer = FrameExtents(connection, id, extents)) {
            return answer;
        }
        QThread::msleep(2);
    }
    return std::nullopt;
#else
    (void)window;
    return std::nullopt;
#endif
}

bool IsMaximised(const QWidget* window)
{
#ifdef PUNKT_HAVE_XCB
    xcb_connection_t* connection = Connection();
    // Unlike winId(), internalWinId() does not create a native window; it gives 0 when there is
    // none, and Qt's answer is used instead.
    const auto id = xcb_window_t(window->internalWinId());
    if (connection != nullptr && id != XCB_WINDOW_NONE) {
        const SetStates states = StatesOf(connection, id, SizeStates::Of(connection));
        // A window maximised in one direction only does not count as maximised.
        return states.vertical && states.horizontal;
    }
#endif
    return window->isMaximized();
}

QSize DeviceClientSize(const QWidget* window)
{
#ifdef PUNKT_HAVE_XCB
    xcb_connection_t* connection = Connection();
    const auto id = xcb_window_t(window->internalWinId());
    if (connection != nullptr && id != XCB_WINDOW_NONE) {
        std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
        // If the query fails, the size Qt last knew is converted to device pixels below.
        if (geometry != nullptr) {
            return {geometry->width, geometry->height};
        }
    }
#endif
    return DeviceSize(window->size(), window->devicePixelRatioF());
}

void RequestUnmaximisedSize(QWidget* window, QSize size)
{
#ifdef PUNKT_HAVE_XCB
    xcb_connection_t* connection = Connection();
    const auto id = xcb_window_t(window->internalWinId());
    if (connection != nullptr && id != XCB_WINDOW_NONE) {
        const SizeStates atoms = SizeStates::Of(connection);
        const SetStates states = StatesOf(connection, id, atoms);
        // A window manager keeps these sizes against any request; dropping
        // the state gives the window back its size from before.
        if (states.vertical || states.horizontal) {
            DropStates(connection, id, atoms.vertical, atoms.horizontal);
        }
        // Needs a message of its own, as the two places in the first are taken by the maximised
        // directions.
        if (states.fullScreen) {
            DropStates(connection, id, atoms.fullScreen, XCB_ATOM_NONE);
        }
        // Qt would send its own idea of the window's place along with the
        // size, and that place is stale while a window manager restores it.
        const QSize device = DeviceSize(size, window->devicePixelRatioF());
        // The server reads the values in the order of the mask bits, width before height. As the
        // mask names no position, the request does not ask for a move.
        const uint32_t extent[] = {uint32_t(device.width()), uint32_t(device.height())};
        xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, extent);
        xcb_flush(connection);
        return;
    }
#endif
    // Reached without an X11 connection or before the native window exists; Qt then takes the size
    // in the window's own pixels, unconverted.
    window->resize(size);
}

} // namespace widgets
