// The message that ends a desktop's startup notification, as a desktop
// reads it off the root window of a real X server (Xvfb, through xvfb-run).

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/startup_notification.h"

namespace hrk::app {
namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

Connection Connect() {
    Connection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    EXPECT_EQ(xcb_connection_has_error(connection.get()), 0) << "no X server at DISPLAY";
    return connection;
}

xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

std::string AtomName(xcb_connection_t* connection, xcb_atom_t atom) {
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    if (!reply) return {};
    std::string name(xcb_get_atom_name_name(reply), static_cast<std::size_t>(xcb_get_atom_name_name_length(reply)));
    std::free(reply);
    return name;
}

// What a desktop listening on the root window reads: the pieces from one
// _NET_STARTUP_INFO_BEGIN on, up to the closing zero byte.
std::string ReadStartupMessage(xcb_connection_t* listener) {
    std::string message;
    bool begun = false;
    while (xcb_generic_event_t* event = xcb_wait_for_event(listener)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) continue;
        const auto* piece = reinterpret_cast<const xcb_client_message_event_t*>(event);
        const std::string type = AtomName(listener, piece->type);
        if (type == "_NET_STARTUP_INFO_BEGIN") {
            begun = true;
            message.clear();
        } else if (type != "_NET_STARTUP_INFO" || !begun) {
            continue;
        }
        EXPECT_EQ(piece->format, 8);
        for (const std::uint8_t byte : piece->data.data8) {
            if (byte == 0) return message;
            message += static_cast<char>(byte);
        }
    }
    ADD_FAILURE() << "the X connection ended";
    return message;
}

TEST(StartupNotification, TheDesktopReadsTheRemoveMessageWhole) {
    const Connection listener = Connect();
    const Connection sender = Connect();
    ASSERT_EQ(xcb_connection_has_error(listener.get()), 0);
    ASSERT_EQ(xcb_connection_has_error(sender.get()), 0);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(listener.get(), Root(listener.get()), XCB_CW_EVENT_MASK, &mask);
    // A round trip: the server has the mask before anything is sent.
    std::free(xcb_get_input_focus_reply(listener.get(), xcb_get_input_focus(listener.get()), nullptr));

    // One piece, the closing zero in a piece of its own, and the longest id.
    for (const std::string& id :
         {std::string("host-4242-0_TIME1234"), std::string("abcdefghi"),
          std::string("gnome-shell/Chronoweekhourreckoner/4242-1-host_TIME1234567"), std::string(255, 'x')}) {
        SCOPED_TRACE(id.size());
        EndStartupNotification(sender.get(), Root(sender.get()), QByteArray::fromStdString(id));
        EXPECT_EQ(ReadStartupMessage(listener.get()), "remove: ID=" + id);
    }
}

}  // namespace
}  // namespace hrk::app
