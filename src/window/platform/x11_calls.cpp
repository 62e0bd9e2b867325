/*
 * Wraps xcb requests in plain calls that wait for their answer: Atom, Property and RootOf each
 * block for a round trip to the X server and turn a missing reply into an empty value.
 * ReadFrameExtents builds on Property, while SendToWindowManager looks up the root through RootOf
 * and leaves flushing the connection to its caller.
 */
#include "platform/x11_calls.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>

namespace platform::x11 {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // With only_if_exists at 0 the server creates an unknown name, so XCB_ATOM_NONE from here
    // means the request failed.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

PropertyReply Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // The length counts 32-bit units: at most 1024 items, or 4096 bytes, are read.
    PropertyReply reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    // An absent property still gets a reply, with format 0 and no type, so this test turns that
    // into null too.
    if (reply != nullptr && (reply->format != 32 || reply->type != type)) {
        reply.reset();
    }
    return reply;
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

void SendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         std::initializer_list<uint32_t> data)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    // The message has room for five items, so data may hold no more; those not given stay zero.
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection, 0, RootOf(connection, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

// _NET_FRAME_EXTENTS holds left, right, top and bottom.
std::optional<QMargins> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const PropertyReply reply = Property(connection, window, extents, XCB_ATOM_CARDINAL);
    const std::span<const uint32_t> widths = Items<uint32_t>(reply);
    if (widths.size() < 4) {
        return std::nullopt;
    }
    // QMargins takes left, top, right, bottom, hence the swapped middle: 1, 2, 30, 4 becomes
    // QMargins(1, 30, 2, 4).
    return QMargins(int(widths[0]), int(widths[2]), int(widths[1]), int(widths[3]));
}

} // namespace platform::x11
