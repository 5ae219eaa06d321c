// The request a second copy sends the first over the socket: the desktop's
// tokens arrive as they were sent, and a request out of shape is not answered.

#include <gtest/gtest.h>

#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/single_copy.h"
#include "prerequisite.h"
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

    // A peer's end of a new connection to the first copy, not blocking.
    int Connect() const {
        const QByteArray path = QFile::encodeName(SingleCopy::ServerPath(Folder()));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return fd;
    }

    // Sends the bytes as a peer would and gives what came back before the
    // first copy closed the connection.
    std::string SendRaw(const std::string& bytes) {
        const int fd = Connect();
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

// Whether the first copy has let go of the connection (so far).
bool LetGo(int fd) {
    char byte = 0;
    const ssize_t got = ::recv(fd, &byte, 1, MSG_PEEK);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// A line with no end yet is read on up to the longest a request may be
// (the longest request, with room to spare) and let go at once beyond it,
// not left to hold memory until its peer falls silent.
TEST_F(ActivationRequest, ALineLongerThanAnyRequestIsLetGoAtOnceAndOneAtTheBoundIsReadOn) {
    const std::size_t bound = 64 + 2 * static_cast<std::size_t>(ActivationTokens::kMaxLength);
    const std::string atBound(bound, 's');
    const std::string overBound(bound + 1, 's');
    const int reading = Connect();
    ASSERT_EQ(::send(reading, atBound.data(), atBound.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bound));
    const int over = Connect();
    ASSERT_EQ(::send(over, overBound.data(), overBound.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bound + 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return LetGo(over); }, kLimitMs));
    // The first peer came first, so were the second let go only for its
    // silence, the first would have gone before it.
    EXPECT_FALSE(LetGo(reading));
    // Its end makes a line that is no request, which goes unanswered.
    ASSERT_EQ(::send(reading, "\n", 1, MSG_NOSIGNAL), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return LetGo(reading); }, kLimitMs));
    EXPECT_TRUE(asked.empty());
    ::close(reading);
    ::close(over);
}

// With no descriptor left for a new peer the server rests a moment (half a
// second) instead of being woken at once for the same refusal; the peer
// waiting in the queue is answered after the rest.
TEST_F(ActivationRequest, WithNoDescriptorLeftTheServerRestsBeforeTakingPeersAgain) {
    // A peer answered first: what the sanitisers learn of the server's
    // objects on the way (they read the process's maps for it) must not need
    // a descriptor while none is left.
    ASSERT_EQ(SendRaw("show\n"), "shown\n");
    asked.clear();
    const int waiting = Connect();
    ASSERT_EQ(::send(waiting, "show\n", 5, MSG_NOSIGNAL), 5);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // The lowest free descriptor is the first one the limit refuses.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit full = saved;
    full.rlim_cur = static_cast<rlim_t>(lowestFree);
    QElapsedTimer since;
    since.start();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &full), 0);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.empty(); }, kLimitMs));
    // The rest is a timer's, which may end a little early, never much.
    EXPECT_GE(since.elapsed(), 400);
    ::close(waiting);
}

// Connections held open and idle, more than the first copy reads at once:
// a second copy that asks still has its window raised.
TEST_F(ActivationRequest, IdleConnectionsHeldOpenNeverKeepOutASecondCopyThatAsks) {
    const QByteArray path = QFile::encodeName(SingleCopy::ServerPath(Folder()));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    std::vector<int> idle;
    for (int i = 0; i < 16; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            idle.push_back(fd);
        } else {
            ::close(fd);
        }
        // Taken in, as a flood's connections are, before the second copy comes.
        QTest::qWait(5);
    }
    ASSERT_GE(idle.size(), 8u);
    EXPECT_EQ(ClaimAsSecond({}), SingleCopy::Outcome::RaisedOther);
    EXPECT_EQ(asked.size(), 1u);
    for (const int fd : idle) ::close(fd);
}

// A process of another user (nobody), started by setpriv, which runs a small
// Python program and says "ready" once it has done what it set out to do.
class OtherUsersProcess {
public:
    explicit OtherUsersProcess(const std::string& program) {
        int out[2];
        if (::pipe(out) != 0) std::abort();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            // The system's own programs, which another user may run.
            ::setenv("PATH", "/usr/bin:/bin", 1);
            ::execlp("setpriv", "setpriv", "--reuid", "65534", "--regid", "65534", "--clear-groups", "python3", "-c",
                     program.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        pollfd p{out[0], POLLIN, 0};
        char buffer[64] = {};
        if (::poll(&p, 1, kLimitMs) == 1) {
            const ssize_t got = ::read(out[0], buffer, sizeof buffer);
            if (got > 0) said_.assign(buffer, static_cast<std::size_t>(got));
        }
        ::close(out[0]);
    }
    ~OtherUsersProcess() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    OtherUsersProcess(const OtherUsersProcess&) = delete;
    OtherUsersProcess& operator=(const OtherUsersProcess&) = delete;
    const std::string& Said() const { return said_; }

private:
    pid_t pid_ = -1;
    std::string said_;
};

std::string CannotActAsAnotherUser() {
    if (std::string missing = test::MissingTool("setpriv"); !missing.empty()) return missing;
    if (std::string missing = test::MissingTool("python3"); !missing.empty()) return missing;
    if (::geteuid() != 0) return "acting as the user nobody needs root";
    return {};
}

// The folder's lock, held or tried by the user nobody while this copy claims
// the folder, in its own runtime folder.
class FolderLock : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQApplication(); }
    void SetUp() override {
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.Path().string()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", savedRuntime_); }

    QString Folder() const { return QString::fromStdString(work.Path().string()); }
    std::string LockFile() const { return SingleCopy::FolderLockPath(Folder()).toStdString(); }

    const test::TempFolder runtime;
    const test::TempFolder work;

private:
    QByteArray savedRuntime_;
};

// Everything a user who may only read the folder can lock: the folder itself
// (flock, and a read lock), and the lock file, when it can open it.
TEST_F(FolderLock, AUserWhoMayOnlyReadTheFolderCannotKeepTheProgramOut) {
    HRK_REQUIRE(CannotActAsAnotherUser());
    ::chmod(work.Path().c_str(), 0755);
    {
        // The lock file as a copy of this user's leaves it.
        SingleCopy earlier(Folder());
        ASSERT_EQ(earlier.Claim(ActivationTokens{}), SingleCopy::Outcome::First);
    }
    const OtherUsersProcess holder(
        "import fcntl, os, time\n"
        "folder = os.open('" + work.Path().string() + "', os.O_RDONLY)\n"
        "fcntl.flock(folder, fcntl.LOCK_EX | fcntl.LOCK_NB)\n"
        "try:\n"
        "    lock = os.open('" + LockFile() + "', os.O_RDONLY)\n"
        "    fcntl.lockf(lock, fcntl.LOCK_SH | fcntl.LOCK_NB)\n"
        "    print('locked the lock file', flush=True)\n"
        "except OSError:\n"
        "    print('ready', flush=True)\n"
        "time.sleep(600)\n");
    ASSERT_EQ(holder.Said(), "ready\n");
    SingleCopy copy(Folder());
    EXPECT_EQ(copy.Claim(ActivationTokens{}), SingleCopy::Outcome::First);
    EXPECT_TRUE(copy.OtherUser().isEmpty());
}

// A folder both may write: the other user's copy holds its lock, and this
// copy is told whose it is.
TEST_F(FolderLock, AnotherUsersCopyInAFolderBothWriteKeepsThisOneOutAndIsNamed) {
    HRK_REQUIRE(CannotActAsAnotherUser());
    ::chmod(work.Path().c_str(), 0777);
    {
        SingleCopy earlier(Folder());
        ASSERT_EQ(earlier.Claim(ActivationTokens{}), SingleCopy::Outcome::First);
    }
    struct stat info {};
    ASSERT_EQ(::stat(LockFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666u) << "not every writer of the folder may take it";
    const OtherUsersProcess holder(
        "import fcntl, os, time\n"
        "lock = os.open('" + LockFile() + "', os.O_RDWR)\n"
        "fcntl.lockf(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)\n"
        "print('ready', flush=True)\n"
        "time.sleep(600)\n");
    ASSERT_EQ(holder.Said(), "ready\n");
    SingleCopy copy(Folder());
    EXPECT_EQ(copy.Claim(ActivationTokens{}), SingleCopy::Outcome::OtherRunning);
    const passwd* nobody = ::getpwuid(65534);
    EXPECT_EQ(copy.OtherUser(), nobody ? QString::fromLocal8Bit(nobody->pw_name) : QStringLiteral("65534"));
    EXPECT_TRUE(copy.ForeignLock().isEmpty());
}

// A lock file of another user's (this test's, root's) that the user nobody
// cannot open: where nobody may write the folder, running beside that
// user's next copy would be two copies, and nobody's copy is told whose file
// keeps it out; where nobody may only read it, nobody's copy can change
// nothing there and starts.
TEST_F(FolderLock, AnotherUsersLockFileThatCannotBeTakenKeepsOutOnlyAWriterOfTheFolder) {
    HRK_REQUIRE(CannotActAsAnotherUser());
    ::chmod(work.Path().c_str(), 0755);
    {
        SingleCopy earlier(Folder());
        ASSERT_EQ(earlier.Claim(ActivationTokens{}), SingleCopy::Outcome::First);
    }
    struct Case {
        const char* name;
        mode_t folderMode;
        SingleCopy::Outcome outcome;
        bool named;
    };
    const Case cases[] = {
        {"nobody may write the folder", 0777, SingleCopy::Outcome::OtherRunning, true},
        {"nobody may only read it", 0755, SingleCopy::Outcome::First, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::chmod(work.Path().c_str(), c.folderMode);
        const test::TempFolder nobodysRuntime;
        ASSERT_EQ(::chown(nobodysRuntime.Path().c_str(), 65534, 65534), 0);
        // The claim as nobody, in a child: what it found, as its exit code.
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
            qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(nobodysRuntime.Path().string()));
            SingleCopy copy(Folder());
            const SingleCopy::Outcome outcome = copy.Claim(ActivationTokens{});
            const bool named = copy.ForeignLock() == QString::fromStdString(LockFile()) &&
                               copy.OtherUser() == QStringLiteral("root");
            ::_exit(static_cast<int>(outcome) * 2 + (named ? 1 : 0));
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 100) << "cannot become nobody";
        EXPECT_EQ(WEXITSTATUS(status) / 2, static_cast<int>(c.outcome));
        EXPECT_EQ(WEXITSTATUS(status) % 2 == 1, c.named);
    }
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
