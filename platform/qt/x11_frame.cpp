/*
 * Reads the frame that an X11 window manager has put around a Qt top-level window straight from
 * the X server, and tells which native events may have changed it. x11_frame_extents asks the
 * server for the window's _NET_FRAME_EXTENTS property as four 32-bit cardinals and turns them into
 * margins. may_change_x11_frame keeps only those native events Qt passes on that name the same
 * window. Both find the xcb connection through Qt's X11 native interface and share one atom,
 * interned on first use.
 */
#include "platform/qt/x11_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::qt {

namespace {

constexpr const char* FRAME_EXTENTS = "_NET_FRAME_EXTENTS";
constexpr std::uint32_t FRAME_EXTENTS_VALUES = 4;  // left, right, top, bottom

xcb_connection_t* x11_connection() {
    // qGuiApp is null with no application object, and nativeInterface gives null when the platform
    // is not X11, so a null connection here means "not on X11" to both callers.
    auto* x11 = qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t frame_extents_atom(xcb_connection_t* connection) {
    // The static is initialised once, with the connection of the first call, and kept for the
    // program's life, including XCB_ATOM_NONE when that first request gave no reply.
    static const xcb_atom_t atom = [connection] {
        // only_if_exists is 0, so the server creates the atom if it does not know it yet; with no
        // error pointer a failed request shows up here as a null reply.
        const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(FRAME_EXTENTS)), FRAME_EXTENTS),
            nullptr));
        return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
    }();
    return atom;
}

// The client window whose frame an event of one of the kinds below may have changed,
// else 0: a change of its _NET_FRAME_EXTENTS, or its reparenting, mapping or configuring.
xcb_window_t window_of(const xcb_generic_event_t& event, xcb_atom_t frame_extents) {
    // The top bit of response_type marks events another client sent with SendEvent; masking it
    // lets those count like the server's own.
    switch (event.response_type & ~0x80) {
    case XCB_PROPERTY_NOTIFY: {
        const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        // A change of any other property leaves the frame as it was.
        return property.atom == frame_extents ? property.window : 0;
    }
    case XCB_REPARENT_NOTIFY: return reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window;
    case XCB_MAP_NOTIFY: return reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
    case XCB_CONFIGURE_NOTIFY: return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window;
    default: return 0;
    }
}

}  // namespace

std::optional<QMargins> x11_frame_extents(const QWidget& window) {
    xcb_connection_t* connection = x11_connection();
    if (connection == nullptr) return std::nullopt;
    // Without WA_WState_Created there is no native window yet, and winId() would create one; such
    // a window is treated as framed by nothing rather than as not on X11.
    if (!window.testAttribute(Qt::WA_WState_Created)) return QMargins();
    const xcb_atom_t atom = frame_extents_atom(connection);
    if (atom == XCB_ATOM_NONE) return QMargins();
    // Reads from offset 0 at most four 32-bit units of type CARDINAL and does not delete the
    // property.
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom, XCB_ATOM_CARDINAL, 0,
                         FRAME_EXTENTS_VALUES),
        nullptr));
    // An absent property or one of another type comes back with no value, so it fails the length
    // test and gives empty margins, as does a value shorter than four cardinals.
    if (reply == nullptr || reply->format != 32 ||
        static_cast<std::uint32_t>(xcb_get_property_value_length(reply.get())) <
            FRAME_EXTENTS_VALUES * sizeof(std::uint32_t)) {
        return QMargins();
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The property runs left, right, top, bottom while QMargins takes left, top, right, bottom:
    // values {2, 2, 28, 2} give QMargins(2, 28, 2, 2).
    return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                    static_cast<int>(values[3]));
}

bool may_change_x11_frame(const QByteArray& type, const void* message, const QWidget& window) {
    xcb_connection_t* connection = x11_connection();
    // Only xcb events can name an X window; any other native event type never counts.
    if (type != "xcb_generic_event_t" || connection == nullptr || !window.testAttribute(Qt::WA_WState_Created)) {
        return false;
    }
    const xcb_window_t about =
        window_of(*static_cast<const xcb_generic_event_t*>(message), frame_extents_atom(connection));
    // window_of answers 0 for events of no interest, so those never match the window's id.
    return about != 0 && about == static_cast<xcb_window_t>(window.winId());
}

}  // namespace platform::qt
