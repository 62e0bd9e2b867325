#pragma once

// The X11 calls that window_system_x11.cpp is made of; built only where
// xcb is found, like every file of platform/ with x11 in its name.
#include <QMargins>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

namespace platform::x11 {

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

// Qt's connection to the X server; none where Qt does not run on X11.
xcb_connection_t* Connection();

xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

struct FreeReply {
    void operator()(void* reply) const { free(reply); }
};
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, FreeReply>;

// A property of 32-bit items; empty when the window has none of that type.
PropertyReply Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type);

template <typename Item> std::span<const Item> Items(const PropertyReply& reply)
{
    if (reply == nullptr) {
        return {};
    }
    return {static_cast<const Item*>(xcb_get_property_value(reply.get())),
            size_t(xcb_get_property_value_length(reply.get())) / sizeof(Item)};
}

bool Contains(std::span<const xcb_atom_t> atoms, xcb_atom_t atom);

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window);

// A client message about `window` to the window manager, through the root.
void SendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         std::initializer_list<uint32_t> data);

// The widths of the frame as the window manager has set them on the window
// (_NET_FRAME_EXTENTS); empty where it has not.
std::optional<QMargins> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents);

} // namespace platform::x11
