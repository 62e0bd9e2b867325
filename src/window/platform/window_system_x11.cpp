#include "platform/window_system.h"

#include "platform/device_pixels.h"
#include "platform/x11_calls.h"
#include "platform/x11_xwayland.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

// X11 through Qt's own connection to the X server: the Motif hints, the
// window manager's state (_NET_WM_STATE), its frame (_NET_FRAME_EXTENTS)
// and the client's place and size in device pixels. A window without a
// native window yet falls back on what Qt alone knows.
namespace platform {

namespace {
using namespace x11;

// How long a window manager may take to say how wide its frame will be:
// one that answers does so within a few milliseconds, and some that offer
// to answer never do for a window that is not on the screen yet.
constexpr int FrameExtentsWaitMs = 50;

// The window manager's record of a window's state and the states in it
// that decide the window's size.
struct SizeStates {
    xcb_atom_t state;
    xcb_atom_t vertical;
    xcb_atom_t horizontal;
    xcb_atom_t fullScreen;

    static SizeStates Of(xcb_connection_t* connection)
    {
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
    return {Contains(states, atoms.vertical), Contains(states, atoms.horizontal), Contains(states, atoms.fullScreen)};
}

// Interned once: the frame's widths are read every few milliseconds while
// the window first shows.
xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t atom = Atom(connection, "_NET_FRAME_EXTENTS");
    return atom;
}

void DropStates(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t first, xcb_atom_t second)
{
    constexpr uint32_t Remove = 0;
    constexpr uint32_t FromApplication = 1;
    SendToWindowManager(connection, window, SizeStates::Of(connection).state, {Remove, first, second, FromApplication});
}

class X11 final : public WindowSystem {
public:
    void RequestFixedBorderWithMaximize(QWidget* window) const override;
    void SetUnpaintedColour(QWidget* window, QRgb colour) const override;
    std::optional<QMargins> AskFrameExtents(QWidget* window) const override;
    std::optional<QMargins> FrameExtents(const QWidget* window) const override;
    std::optional<QPoint> DeviceClientPlace(const QWidget* window) const override;
    void MoveClientTo(QWidget* window, QPoint devicePlace) const override;
    bool PointerButtonHeld() const override;
    bool IsMaximised(const QWidget* window) const override;
    QSize DeviceClientSize(const QWidget* window) const override;
    void RequestUnmaximisedSize(QWidget* window, QSize size, std::optional<QPoint> devicePlace) const override;
    // The program's scale is its own to choose under X11.
    bool FitsScaleToWorkArea() const override { return true; }
};

void X11::RequestFixedBorderWithMaximize(QWidget* window) const
{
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
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), hintsAtom, hintsAtom, 32,
                        5, &hints);
    xcb_flush(connection);
    CancelCompositorResizeDrags(window);
}

void X11::SetUnpaintedColour(QWidget* window, QRgb colour) const
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return;
    }
    const uint32_t pixel = colour & 0xFFFFFF;
    xcb_change_window_attributes(connection, xcb_window_t(window->winId()), XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(connection);
}

std::optional<QMargins> X11::AskFrameExtents(QWidget* window) const
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t extents = FrameExtentsAtom(connection);
    if (const std::optional<QMargins> known = ReadFrameExtents(connection, id, extents)) {
        return known;
    }
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = RootOf(connection, id);
    const PropertyReply supported = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (!Contains(Items<xcb_atom_t>(supported), request)) {
        return std::nullopt;
    }
    SendToWindowManager(connection, id, request, {});
    xcb_flush(connection);
    // The answer is a property on the window; Qt's event reader owns the
    // events, so the property is polled rather than waited for.
    const QDeadlineTimer deadline(FrameExtentsWaitMs);
    while (!deadline.hasExpired()) {
        if (const std::optional<QMargins> answer = ReadFrameExtents(connection, id, extents)) {
            return answer;
        }
        QThread::msleep(2);
    }
    return std::nullopt;
}

std::optional<QMargins> X11::FrameExtents(const QWidget* window) const
{
    xcb_connection_t* connection = Connection();
    const auto id = xcb_window_t(window->internalWinId());
    if (connection != nullptr && id != XCB_WINDOW_NONE) {
        return ReadFrameExtents(connection, id, FrameExtentsAtom(connection));
    }
    return std::nullopt;
}

std::optional<QPoint> X11::DeviceClientPlace(const QWidget* window) const
{
    xcb_connection_t* connection = Connection();
    const auto id = xcb_window_t(window->internalWinId());
    if (connection != nullptr && id != XCB_WINDOW_NONE) {
        std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply> place(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, RootOf(connection, id), 0, 0), nullptr));
        if (place != nullptr) {
            return QPoint(place->dst_x, place->dst_y);
        }
    }
    return std::nullopt;
}

void X11::MoveClientTo(QWidget* window, QPoint devicePlace) const
{
    xcb_connection_t* connection = Connection();
    const auto id = xcb_window_t(window->internalWinId());
    if (connection != nullptr && id != XCB_WINDOW_NONE) {
        // Qt declares static gravity: the place is the client area's own.
        const uint32_t place[] = {uint32_t(devicePlace.x()), uint32_t(devicePlace.y())};
        xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        xcb_flush(connection);
    }
}

bool X11::PointerButtonHeld() const
{
    if (xcb_connection_t* connection = Connection()) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        std::unique_ptr<xcb_query_pointer_reply_t, FreeReply> pointer(
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
        constexpr uint16_t AnyButton = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2
                                     | XCB_KEY_BUT_MASK_BUTTON_3 | XCB_KEY_BUT_MASK_BUTTON_4
                                     | XCB_KEY_BUT_MASK_BUTTON_5;
        return pointer != nullptr && (pointer->mask & AnyButton) != 0;
    }
    return WindowSystem::PointerButtonHeld();
}

bool X11::IsMaximised(const QWidget* window) const
{
    xcb_connection_t* connection = Connection();
    const auto id = xcb_window_t(window->internalWinId());
    if (connection != nullptr && id != XCB_WINDOW_NONE) {
        const SetStates states = StatesOf(connection, id, SizeStates::Of(connection));
        return states.vertical && states.horizontal;
    }
    return WindowSystem::IsMaximised(window);
}

QSize X11::DeviceClientSize(const QWidget* window) const
{
    xcb_connection_t* connection = Connection();
    const auto id = xcb_window_t(window->internalWinId());
    if (connection != nullptr && id != XCB_WINDOW_NONE) {
        std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
        if (geometry != nullptr) {
            return {geometry->width, geometry->height};
        }
    }
    return WindowSystem::DeviceClientSize(window);
}

void X11::RequestUnmaximisedSize(QWidget* window, QSize size, std::optional<QPoint> devicePlace) const
{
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
        if (states.fullScreen) {
            DropStates(connection, id, atoms.fullScreen, XCB_ATOM_NONE);
        }
        // Qt would send its own idea of the window's place along with the
        // size, and that place is stale while a window manager restores it.
        // A window manager that moved the window to fit a larger size on
        // the screen leaves it there unless the place is asked back too;
        // Qt declares static gravity, so the place is the client area's own.
        const QSize device = DeviceSize(size, window->devicePixelRatioF());
        if (devicePlace) {
            const uint32_t geometry[] = {uint32_t(devicePlace->x()), uint32_t(devicePlace->y()),
                                         uint32_t(device.width()), uint32_t(device.height())};
            xcb_configure_window(connection, id,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                     | XCB_CONFIG_WINDOW_HEIGHT,
                                 geometry);
        } else {
            const uint32_t extent[] = {uint32_t(device.width()), uint32_t(device.height())};
            xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, extent);
        }
        xcb_flush(connection);
        return;
    }
    WindowSystem::RequestUnmaximisedSize(window, size, devicePlace);
}

} // namespace

const WindowSystem& X11WindowSystem()
{
    static const X11 system;
    return system;
}

} // namespace platform
