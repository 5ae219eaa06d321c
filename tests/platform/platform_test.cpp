// What the program takes from the system, on each system: the one copy per
// folder (its lock and its server, a Unix socket or a named pipe) and the
// ending from outside (a signal, a console's event). The holders and the
// ended run as children, this same program started again in a role, so
// that a holder can die as a process dies.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/platform/end_signals.h"
#include "app/platform/single_copy.h"

#ifdef _WIN32
#include "storage/windows_api.h"
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

namespace hrk::app {
namespace {

constexpr int kLimitMs = 30000;  // for waits on events, never a measure of speed
constexpr char kRoleVariable[] = "HRK_PLATFORM_TEST_ROLE";
constexpr char kFolderVariable[] = "HRK_PLATFORM_TEST_FOLDER";

// Runs this thread's events until done() holds or the limit passes.
template <typename Done>
bool WaitFor(Done&& done, int ms = kLimitMs) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// A second copy's claim, on a thread of its own, since it waits for the
// first copy's answer, which may need this thread's events.
SingleCopy::Outcome ClaimAsSecond(const QString& folder) {
    std::future<SingleCopy::Outcome> claim = std::async(std::launch::async, [folder] {
        SingleCopy second(folder);
        return second.Claim(ActivationTokens{});
    });
    const bool ended =
        WaitFor([&] { return claim.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_TRUE(ended) << "the second copy did not end";
    return claim.get();
}

// This program started again in one of its roles (see main), in folder.
class Child {
public:
    Child(const char* role, const QString& folder) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kRoleVariable), QString::fromLatin1(role));
        environment.insert(QString::fromLatin1(kFolderVariable), folder);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QCoreApplication::applicationFilePath(), {});
    }
    ~Child() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kLimitMs);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits until the child has written the line (without its line end,
    // CR LF on Windows).
    bool Said(const QByteArray& line) {
        auto said = [&] {
            for (const QByteArray& written : output_.split('\n')) {
                if (written.trimmed() == line) return true;
            }
            return false;
        };
        return WaitFor([&] {
            output_ += process_.readAllStandardOutput();
            return said() || process_.state() == QProcess::NotRunning;
        }) && said();
    }
    QByteArray Output() {
        output_ += process_.readAllStandardOutput();
        return output_;
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
    QByteArray output_;
};

// A peer that speaks to the first copy's server directly, as no copy of the
// program would.
class RawPeer {
public:
    // A peer that finds the server busy with another waits for it only
    // when told to.
    explicit RawPeer(const QString& folder, bool waitWhileBusy = true) {
        const QString server = SingleCopy::ServerPath(folder);
#ifdef _WIN32
        const std::wstring name = server.toStdWString();
        const QDeadlineTimer deadline(kLimitMs);
        while (!deadline.hasExpired()) {
            pipe_ = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            if (pipe_ != INVALID_HANDLE_VALUE) break;
            if (::GetLastError() != ERROR_PIPE_BUSY || !waitWhileBusy) break;
            ::WaitNamedPipeW(name.c_str(), 100);
            QCoreApplication::processEvents();
        }
        connected_ = pipe_ != INVALID_HANDLE_VALUE;
#else
        const QByteArray path = QFile::encodeName(server);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        static_cast<void>(waitWhileBusy);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
#endif
    }
    ~RawPeer() {
#ifdef _WIN32
        if (pipe_ != INVALID_HANDLE_VALUE) ::CloseHandle(pipe_);
#else
        if (fd_ >= 0) ::close(fd_);
#endif
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool connected() const { return connected_; }

    bool Send(const std::string& bytes) {
#ifdef _WIN32
        DWORD written = 0;
        return ::WriteFile(pipe_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
               written == bytes.size();
#else
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
#endif
    }

    // What came back before the first copy let go of the connection;
    // closed tells whether it did within the limit.
    std::string AnswerUntilClosed(bool& closed) {
        std::string answer;
        closed = WaitFor([&] {
            char buffer[64];
#ifdef _WIN32
            // Read only what is there, so that the wait goes on; a pipe the
            // server let go of cannot be looked into.
            DWORD there = 0;
            if (!::PeekNamedPipe(pipe_, nullptr, 0, nullptr, &there, nullptr)) return true;
            DWORD got = 0;
            if (there > 0 && ::ReadFile(pipe_, buffer, sizeof buffer, &got, nullptr)) answer.append(buffer, got);
            return false;
#else
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got > 0) answer.append(buffer, static_cast<std::size_t>(got));
            return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
#endif
        });
        return answer;
    }

private:
    bool connected_ = false;
#ifdef _WIN32
    HANDLE pipe_ = INVALID_HANDLE_VALUE;
#else
    int fd_ = -1;
#endif
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        ASSERT_TRUE(work_.isValid());
#ifndef _WIN32
        // The lock and the socket in a runtime folder of the test's own,
        // which the children share.
        saved_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
#endif
    }
    void TearDown() override {
#ifdef _WIN32
        // The lock files are the user's own folder's; the test's go with it.
        ForgetLock(Folder());
#else
        qputenv("XDG_RUNTIME_DIR", saved_);
#endif
    }

    static void ForgetLock([[maybe_unused]] const QString& folder) {
#ifdef _WIN32
        QFile::remove(SingleCopy::LockPath(folder));
#endif
    }

    QString Folder() const { return work_.path(); }

    QTemporaryDir runtime_;
    QTemporaryDir work_;

private:
    QByteArray saved_;
};

using SingleCopyLock = PlatformTest;

TEST_F(SingleCopyLock, ASecondHolderIsRefusedWhileTheFirstLivesAndTakesTheFolderWhenItDies) {
    Child first("hold", Folder());
    ASSERT_TRUE(first.Said("held")) << first.Output().toStdString();
    // Asked, the first shows itself; the second copy then ends without the folder.
    EXPECT_EQ(ClaimAsSecond(Folder()), SingleCopy::Outcome::RaisedOther);
    EXPECT_TRUE(first.Said("show")) << first.Output().toStdString();
    // Another folder is another copy's.
    const QTemporaryDir other;
    {
        SingleCopy elsewhere(other.path());
        EXPECT_EQ(elsewhere.Claim(ActivationTokens{}), SingleCopy::Outcome::First);
    }
    ForgetLock(other.path());
    // Killed outright, it leaves its lock and its server behind as files or
    // names at most, which hold nobody out.
    first.process().kill();
    ASSERT_TRUE(first.process().waitForFinished(kLimitMs));
    SingleCopy next(Folder());
    EXPECT_EQ(next.Claim(ActivationTokens{}), SingleCopy::Outcome::First);
}

TEST_F(SingleCopyLock, AFirstThatDoesNotListenIsTakenAsRunning) {
    Child first("hold-deaf", Folder());
    ASSERT_TRUE(first.Said("held")) << first.Output().toStdString();
    EXPECT_EQ(ClaimAsSecond(Folder()), SingleCopy::Outcome::OtherRunning);
}

// The first copy in this process, listening, and what it was asked.
class ShowServer : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        first_ = std::make_unique<SingleCopy>(Folder());
        ASSERT_EQ(first_->Claim(ActivationTokens{}), SingleCopy::Outcome::First);
        first_->Listen();
        QObject::connect(first_.get(), &SingleCopy::showRequested, [this](const ActivationTokens&) { ++asked; });
    }
    void TearDown() override {
        first_.reset();
        PlatformTest::TearDown();
    }

    std::string Exchange(const std::string& bytes) {
        RawPeer peer(Folder());
        EXPECT_TRUE(peer.connected());
        // A server may stop reading a request too long, and then the rest
        // finds nobody: only the answer counts.
        static_cast<void>(peer.Send(bytes));
        bool closed = false;
        const std::string answer = peer.AnswerUntilClosed(closed);
        EXPECT_TRUE(closed) << "the first copy kept the connection open";
        return answer;
    }

    int asked = 0;

private:
    std::unique_ptr<SingleCopy> first_;
};

TEST_F(ShowServer, ShowReachesTheFirstAndNothingElseDoes) {
    const std::string longest = "show activation=" + std::string(ActivationTokens::kMaxLength, 'x') +
                                " startup=" + std::string(ActivationTokens::kMaxLength, 'y');
    for (const std::string& bytes : {
             std::string("shows\n"),
             std::string("show startup=$(reboot)\n"),
             std::string("show activation=a activation=b\n"),
             // Long, and no end to it.
             std::string(4000, 's'),
             longest + " " + std::string(600, 'z') + "\n",
         }) {
        SCOPED_TRACE(bytes.substr(0, 40));
        EXPECT_EQ(Exchange(bytes), "");
        EXPECT_EQ(asked, 0);
    }
    EXPECT_EQ(Exchange("show\n"), "shown\n");
    EXPECT_EQ(Exchange(longest + "\n"), "shown\n");
    EXPECT_EQ(asked, 2);
}

TEST_F(ShowServer, PeersThatSayNothingAreLetGoAndDoNotKeepASecondCopyOut) {
    std::vector<std::unique_ptr<RawPeer>> idle;
    for (int i = 0; i < 12; ++i) idle.push_back(std::make_unique<RawPeer>(Folder(), false));
    // Each is let go: closed at once beyond the few the server takes, or
    // after a moment of silence.
    for (auto& peer : idle) {
        if (!peer->connected()) continue;
        bool closed = false;
        peer->AnswerUntilClosed(closed);
        EXPECT_TRUE(closed);
    }
    // Half a request, then silence, is let go too.
    {
        RawPeer half(Folder());
        ASSERT_TRUE(half.connected());
        ASSERT_TRUE(half.Send("sho"));
        bool closed = false;
        EXPECT_EQ(half.AnswerUntilClosed(closed), "");
        EXPECT_TRUE(closed);
    }
    EXPECT_EQ(ClaimAsSecond(Folder()), SingleCopy::Outcome::RaisedOther);
    EXPECT_EQ(asked, 1);
}

using EndingFromOutside = PlatformTest;

#ifdef _WIN32
// Sends a console's event as the system does: a thread in the process at
// kernel32's CtrlRoutine, which runs the process's handlers. Wine's
// GenerateConsoleCtrlEvent reaches no process, and the closing events
// cannot be generated at all.
bool SendConsoleEvent(qint64 pid, DWORD event) {
    const auto routine = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "CtrlRoutine")));
    if (!routine) return false;
    const HANDLE process = ::OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                                             PROCESS_VM_WRITE | PROCESS_VM_READ,
                                         FALSE, static_cast<DWORD>(pid));
    if (!process) return false;
    const HANDLE thread = ::CreateRemoteThread(process, nullptr, 0, routine,
                                               reinterpret_cast<void*>(static_cast<ULONG_PTR>(event)), 0, nullptr);
    if (thread) ::CloseHandle(thread);
    ::CloseHandle(process);
    return thread != nullptr;
}
#endif

// The child saves when the request to end reaches its loop (a file, after
// a pause that stands for the save) and ends with its own status: the
// system has not ended it before, nor with its own status after.
TEST_F(EndingFromOutside, EachRequestReachesTheLoopWhichSavesAndEndsWithItsOwnStatus) {
    struct Case {
        const char* what;
        int sent;
    };
#ifdef _WIN32
    const Case cases[] = {
        {"Ctrl+C", CTRL_C_EVENT},
        {"Ctrl+Break", CTRL_BREAK_EVENT},
        {"the console closed", CTRL_CLOSE_EVENT},
        {"a logoff", CTRL_LOGOFF_EVENT},
        {"a shutdown", CTRL_SHUTDOWN_EVENT},
    };
#else
    const Case cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(QDir(Folder()).filePath(QStringLiteral("saved")));
        Child child("end", Folder());
        ASSERT_TRUE(child.Said("caught")) << child.Output().toStdString();
#ifdef _WIN32
        ASSERT_TRUE(SendConsoleEvent(child.process().processId(), static_cast<DWORD>(c.sent)))
            << "error " << ::GetLastError();
#else
        ::kill(static_cast<pid_t>(child.process().processId()), c.sent);
#endif
        ASSERT_TRUE(child.process().waitForFinished(kLimitMs));
        EXPECT_EQ(child.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.process().exitCode(), 42);
        QFile saved(QDir(Folder()).filePath(QStringLiteral("saved")));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll().trimmed().toInt(), c.sent);
    }
}

// The roles of a child: hold the folder (listening, or deaf to a second
// copy), or wait to be ended from outside.
int RunChild(const QByteArray& role, const QString& folder) {
    auto say = [](const char* line) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    };
    if (role == "hold" || role == "hold-deaf") {
        SingleCopy copy(folder);
        if (copy.Claim(ActivationTokens{}) != SingleCopy::Outcome::First) return 3;
        QObject::connect(&copy, &SingleCopy::showRequested, [&](const ActivationTokens&) { say("show"); });
        if (role == "hold") copy.Listen();
        say("held");
        // Until killed.
        return QCoreApplication::exec();
    }
    if (role == "end") {
        EndSignals ending;
        QObject::connect(&ending, &EndSignals::received, [&](int number) {
            // The save takes a while; the system must not end the process
            // meanwhile.
            QThread::msleep(300);
            QFile saved(QDir(folder).filePath(QStringLiteral("saved")));
            if (saved.open(QIODevice::WriteOnly)) saved.write(QByteArray::number(number) + '\n');
            saved.close();
            QCoreApplication::exit(42);
        });
        QTimer::singleShot(0, [&] { say("caught"); });
        return QCoreApplication::exec();
    }
    return 2;
}

}  // namespace
}  // namespace hrk::app

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray role = qgetenv(hrk::app::kRoleVariable);
    if (!role.isEmpty()) return hrk::app::RunChild(role, qEnvironmentVariable(hrk::app::kFolderVariable));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
