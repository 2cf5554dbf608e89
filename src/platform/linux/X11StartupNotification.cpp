/*
 * Builds the startup notification's "remove" text for an ID and broadcasts it to the root window
 * as a run of client messages. The text is checked and built before anything is sent, so a refused
 * ID or a missing connection leaves the display untouched.
 */
#include "X11StartupNotification.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <xcb/xcb.h>

namespace {

constexpr qsizetype LONGEST_ID = 1024;

// The 0 creates the atom if it does not exist yet; a failed request gives XCB_ATOM_NONE.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

} // namespace

std::optional<QByteArray> x11StartupCompleteMessage(const QString& startupId) {
    const QByteArray id = startupId.toUtf8();
    if (id.isEmpty() || id.size() > LONGEST_ID ||
        std::any_of(id.cbegin(), id.cend(), [](char byte) {
            // Without the cast, where char is signed, UTF-8 bytes from 0x80 up would be negative
            // and count as control characters.
            return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f;
        })) {
        return std::nullopt;
    }
    QByteArray message = "remove: ID=";
    if (!id.contains(' ') && !id.contains('"') && !id.contains('\\')) {
        return message + id;
    }
    message += '"';
    for (const char byte : id) {
        if (byte == '"' || byte == '\\') {
            message += '\\';
        }
        message += byte;
    }
    return message + '"';
}

bool completeX11Startup(const QString& startupId) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const std::optional<QByteArray> message = x11StartupCompleteMessage(startupId);
    if (!connection || !message) {
        return false;
    }
    const xcb_atom_t begin = atomNamed(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atomNamed(connection, "_NET_STARTUP_INFO");
    if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE) {
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The text with its closing NUL, 20 bytes to a client message, as the protocol splits it.
    const QByteArray text = *message + '\0';
    // A 12-byte plain ID makes 11 + 12 + 1 = 24 bytes: 20 go out under the begin atom, then 4
    // under the other, the rest of that event staying zero.
    for (qsizetype sent = 0; sent < text.size(); sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = root;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, text.constData() + sent,
                    std::min<qsizetype>(20, text.size() - sent));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    // xcb only queues the events; the flush hands them to the server.
    xcb_flush(connection);
    return true;
}
