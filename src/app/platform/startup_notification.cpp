/*
 * Announces over an open xcb connection that a program start has finished. The text is cut into
 * client messages of 20 bytes sent to the root window, the first under one atom and later ones
 * under another, and all name the same throwaway window, which ties the pieces together.
 */
#include "app/platform/startup_notification.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace hrk::app {
namespace {

// Waits for the server's reply. The 0 asks for the name to be created if it is missing, so
// XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

void EndStartupNotification(xcb_connection_t* connection, xcb_window_t root, const QByteArray& id) {
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    if (begin == xcb_atom_t{XCB_ATOM_NONE} || more == xcb_atom_t{XCB_ATOM_NONE}) return;
    // The message names a window of its sender's: one never shown.
    const xcb_window_t sender = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, root, -100, -100, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // With its closing zero byte, which ends the message.
    const QByteArray message = QByteArray("remove: ID=") + id;
    const qsizetype length = message.size() + 1;
    constexpr qsizetype kPiece = 20;
    for (qsizetype offset = 0; offset < length; offset += kPiece) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = offset == 0 ? begin : more;
        // For a 9 character id the text is 20 bytes and length 21: the second pass has piece 0,
        // copies nothing, and the zeroed event supplies the closing byte.
        const qsizetype piece = std::min(kPiece, message.size() - offset);
        if (piece > 0) std::memcpy(event.data.data8, message.constData() + offset, static_cast<std::size_t>(piece));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
    xcb_destroy_window(connection, sender);
    // Requests wait in xcb's buffer until flushed.
    xcb_flush(connection);
}

}  // namespace hrk::app
