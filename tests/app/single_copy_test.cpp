// The request a second copy sends the first over the socket: the desktop's
// tokens arrive as they were sent, and a request out of shape is not answered.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTest>
#include <cstring>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "app/single_copy.h"
#include "qt_app.h"
#include "temp_folder.h"

namespace hrk::app {
namespace {

constexpr int kLimitMs = 30000;  // for waits on events, never a measure of speed

// A first copy that holds the folder and listens, in a runtime folder of the
// test's own; what it was asked is kept.
class ActivationRequest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQApplication(); }
    void SetUp() override {
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.Path().string()));
        first_.emplace(Folder());
        ASSERT_EQ(first_->Claim(ActivationTokens{}), SingleCopy::Outcome::First);
        first_->Listen();
        QObject::connect(&*first_, &SingleCopy::showRequested,
                         [this](const ActivationTokens& tokens) { asked.push_back(tokens); });
    }
    void TearDown() override {
        first_.reset();
        qputenv("XDG_RUNTIME_DIR", savedRuntime_);
    }

    QString Folder() const { return QString::fromStdString(work.Path().string()); }

    // A second copy's claim, on a thread of its own, since it waits for the
    // first copy's answer, which needs this thread's event loop.
    SingleCopy::Outcome ClaimAsSecond(const ActivationTokens& tokens) {
        std::future<SingleCopy::Outcome> claim = std::async(std::launch::async, [this, tokens] {
            SingleCopy second(Folder());
            return second.Claim(tokens);
        });
        const bool ended = QTest::qWaitFor(
            [&] { return claim.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, kLimitMs);
        EXPECT_TRUE(ended) << "the second copy did not end";
        return claim.get();
    }

    // Sends the bytes as a peer would and gives what came back before the
    // first copy closed the connection.
    std::string SendRaw(const std::string& bytes) {
        const QByteArray path = QFile::encodeName(SingleCopy::ServerPath(Folder()));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
        std::string answer;
        bool closed = false;
        [[maybe_unused]] const bool ended = QTest::qWaitFor(
            [&] {
                char buffer[64];
                const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
                if (got > 0) answer.append(buffer, static_cast<std::size_t>(got));
                closed = got == 0;
                return closed;
            },
            kLimitMs);
        EXPECT_TRUE(closed) << "the first copy kept the connection open";
        ::close(fd);
        return answer;
    }

    const test::TempFolder runtime;
    const test::TempFolder work;
    std::vector<ActivationTokens> asked;

private:
    QByteArray savedRuntime_;
    std::optional<SingleCopy> first_;
};

TEST_F(ActivationRequest, TheTokensOfTheSecondCopyReachTheFirst) {
    const std::string uuid = "a9f1c2d4-5b6e-4f70-8a91-b2c3d4e5f607";
    const std::string gnome = "gnome-shell/Chronoweekhourreckoner/4242-1-host_TIME1234567";
    const std::string longest(ActivationTokens::kMaxLength, 'x');
    struct Case {
        const char* what;
        ActivationTokens sent;
        ActivationTokens received;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"an xdg-activation token", {uuid.c_str(), {}}, {uuid.c_str(), {}}},
        {"a startup id", {{}, gnome.c_str()}, {{}, gnome.c_str()}},
        {"both", {uuid.c_str(), gnome.c_str()}, {uuid.c_str(), gnome.c_str()}},
        {"the longest token", {longest.c_str(), longest.c_str()}, {longest.c_str(), longest.c_str()}},
        // A token the request cannot carry is left out, and the window still asked for.
        {"a token with a space", {"two words", gnome.c_str()}, {{}, gnome.c_str()}},
        {"a token with a newline", {uuid.c_str(), "id\nshow"}, {uuid.c_str(), {}}},
        {"a token too long", {QByteArray(ActivationTokens::kMaxLength + 1, 'x'), {}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        EXPECT_EQ(ClaimAsSecond(c.sent), SingleCopy::Outcome::RaisedOther);
        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked[0].activation, c.received.activation);
        EXPECT_EQ(asked[0].startup, c.received.startup);
    }
}

TEST_F(ActivationRequest, ARequestOutOfShapeIsNotAnswered) {
    const std::string longToken(ActivationTokens::kMaxLength + 1, 'x');
    const std::string request = "show activation=" + std::string(ActivationTokens::kMaxLength, 'x') +
                                " startup=" + std::string(ActivationTokens::kMaxLength, 'y');
    for (const std::string& bytes : {
             std::string("shows\n"),
             std::string("show \n"),
             std::string("show activation=\n"),
             std::string("show activation=a b\n"),
             std::string("show activation=a activation=b\n"),
             std::string("show startup=$(reboot)\n"),
             std::string("show display=:0\n"),
             "show startup=" + longToken + "\n",
             // Long, and no end to it.
             std::string(2000, 's'),
             request + " " + std::string(600, 'z') + "\n",
         }) {
        SCOPED_TRACE(bytes.substr(0, 60));
        EXPECT_EQ(SendRaw(bytes), "");
        EXPECT_TRUE(asked.empty());
    }
    // The longest request there is, and the plainest.
    EXPECT_EQ(SendRaw(request + "\n"), "shown\n");
    EXPECT_EQ(SendRaw("show\n"), "shown\n");
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_EQ(asked[0].startup, QByteArray(ActivationTokens::kMaxLength, 'y'));
}

// Every byte outside the set is refused, wherever it stands; a NUL as well,
// which a C string's search would take for one of the set.
TEST(ActivationTokensIsValid, RefusesEveryByteOutsideTheSet) {
    const QByteArray allowed = "abcxyzABCXYZ0189-_.:/+=@~";
    EXPECT_TRUE(ActivationTokens::IsValid(allowed));
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (allowed.contains(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) continue;
        for (const QByteArray& token : {QByteArray(1, c), "ab" + QByteArray(1, c), QByteArray(1, c) + "ab",
                                        "a" + QByteArray(1, c) + "b"}) {
            EXPECT_FALSE(ActivationTokens::IsValid(token)) << "byte " << b << " at " << token.indexOf(c);
        }
    }
}

// Only Qt's Wayland plug-in takes the token, from XDG_ACTIVATION_TOKEN.
TEST(UseActivationTokens, GivesWaylandTheTokenAndLeavesX11Alone) {
    struct Case {
        const char* platform;
        ActivationTokens tokens;
        const char* expected;  // nullptr: not set
    };
    const Case cases[] = {
        {"wayland", {"xdg-token", "startup-id"}, "xdg-token"},
        {"wayland-egl", {{}, "startup-id"}, "startup-id"},
        {"wayland", {}, nullptr},
        {"xcb", {"xdg-token", "startup-id"}, nullptr},
        {"offscreen", {"xdg-token", {}}, nullptr},
    };
    const QByteArray saved = qgetenv("XDG_ACTIVATION_TOKEN");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        qunsetenv("XDG_ACTIVATION_TOKEN");
        UseActivationTokens(c.tokens, QString::fromLatin1(c.platform));
        if (c.expected) {
            EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), c.expected);
        } else {
            EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
        }
    }
    if (saved.isNull()) {
        qunsetenv("XDG_ACTIVATION_TOKEN");
    } else {
        qputenv("XDG_ACTIVATION_TOKEN", saved);
    }
}

}  // namespace
}  // namespace hrk::app
