// The message that ends a desktop's startup notification, as a desktop
// reads it off the root window of a real X server (Xvfb, through xvfb-run):
// from the function that sends it, and from the running program when a
// second start with a startup id hands itself to it.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QFile>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/platform/single_copy.h"
#include "app/platform/startup_notification.h"
#include "temp_folder.h"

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
// Waits for the server's next event, for as long as a test may wait.
xcb_generic_event_t* NextEvent(xcb_connection_t* connection) {
    constexpr int kLimitMs = 30000;  // for waits on events, never a measure of speed
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimitMs);
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) return event;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection)) return nullptr;
        pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&wait, 1, static_cast<int>(left.count()));
    }
}

std::string ReadStartupMessage(xcb_connection_t* listener) {
    std::string message;
    bool begun = false;
    while (xcb_generic_event_t* event = NextEvent(listener)) {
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
    ADD_FAILURE() << "no startup message came";
    return message;
}

// A connection that hears what is sent to the root window.
Connection Listener() {
    Connection listener = Connect();
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(listener.get(), Root(listener.get()), XCB_CW_EVENT_MASK, &mask);
    // A round trip: the server has the mask before anything is sent.
    std::free(xcb_get_input_focus_reply(listener.get(), xcb_get_input_focus(listener.get()), nullptr));
    return listener;
}

TEST(StartupNotification, TheDesktopReadsTheRemoveMessageWhole) {
    const Connection listener = Listener();
    const Connection sender = Connect();
    ASSERT_EQ(xcb_connection_has_error(listener.get()), 0);
    ASSERT_EQ(xcb_connection_has_error(sender.get()), 0);

    // One piece, the closing zero in a piece of its own, and the longest id.
    for (const std::string& id :
         {std::string("host-4242-0_TIME1234"), std::string("abcdefghi"),
          std::string("gnome-shell/Chronoweekhourreckoner/4242-1-host_TIME1234567"), std::string(255, 'x')}) {
        SCOPED_TRACE(id.size());
        EndStartupNotification(sender.get(), Root(sender.get()), QByteArray::fromStdString(id));
        EXPECT_EQ(ReadStartupMessage(listener.get()), "remove: ID=" + id);
    }
}

// The program as built, in the folder, under the X server; startupId, when
// given, as the desktop would hand it.
pid_t StartProgram(const std::filesystem::path& folder, const std::filesystem::path& runtime, const char* startupId) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("TZ", "UTC", 1);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        if (startupId) {
            ::setenv("DESKTOP_STARTUP_ID", startupId, 1);
        } else {
            ::unsetenv("DESKTOP_STARTUP_ID");
        }
        ::execl(HRK_PROGRAM_PATH, HRK_PROGRAM_PATH, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

std::optional<int> WaitForEnd(pid_t pid) {
    for (int i = 0; i < 3000; ++i) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

TEST(StartupNotification, TheRunningCopyEndsTheStartOfASecondOne) {
    const Connection listener = Listener();
    ASSERT_EQ(xcb_connection_has_error(listener.get()), 0);
    const test::TempFolder work;
    const test::TempFolder runtime;
    ::chmod(runtime.Path().c_str(), 0700);
    const pid_t first = StartProgram(work.Path(), runtime.Path(), nullptr);
    // Up once it listens for a second copy.
    ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    const std::filesystem::path socket =
        QFile::encodeName(SingleCopy::ServerPath(QString::fromStdString(work.Path().string()))).toStdString();
    for (int i = 0; i < 3000 && !std::filesystem::exists(socket); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(std::filesystem::exists(socket)) << "the first copy did not come up";

    const pid_t second = StartProgram(work.Path(), runtime.Path(), "myhost-4242-7_TIME123456");
    const std::optional<int> status = WaitForEnd(second);
    ASSERT_TRUE(status.has_value()) << "the second copy is still running";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_EQ(ReadStartupMessage(listener.get()), "remove: ID=myhost-4242-7_TIME123456");

    ::kill(first, SIGTERM);
    if (!WaitForEnd(first)) {
        ::kill(first, SIGKILL);
        ::waitpid(first, nullptr, 0);
    }
}

}  // namespace
}  // namespace hrk::app
