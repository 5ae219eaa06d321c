// The program as a process: ended by signals, killed outright, started twice
// in one folder. The program built for users is started as it is; where a
// test needs keys typed, a forked child runs the same start and types into
// its own window. Every process gets its own working and runtime folder and
// is ended by its id.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/start/application.h"
#include "app/windows/frm_main.h"
#include "app/windows/frm_prefs.h"
#include "app/widgets/mask_field.h"
#include "app/widgets/notes_field.h"
#include "app/widgets/result_box.h"
#include "app/platform/single_copy.h"
#include "full_week.h"
#include "prerequisite.h"
#include "users_locale.h"
#include "storage/config_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"
#include "temp_folder.h"
#include "week/weekly_log.h"

namespace hrk::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Long enough for a loaded machine; the tests wait for events, not for time.
constexpr auto kLimit = 60s;

class ProgramProcess : public ::testing::Test {
protected:
    ProgramProcess() {
        // The lock's path is worked out here as the program works it out.
        ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    }

    ~ProgramProcess() override {
        for (const pid_t pid : running_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // The environment every program here runs in.
    void BecomeProgram() const {
        if (::chdir(folder.Path().c_str()) != 0) ::_exit(126);
        ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("TZ", "UTC", 1);
        // The language is the test's choice, whatever the machine's desktop says.
        ::unsetenv("LANGUAGE");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", locale.c_str(), 1);
        ::setenv("LC_ALL", locale.c_str(), 1);
        // One category of its own, as a desktop's settings give it.
        ::unsetenv("LC_NUMERIC");
        if (!numericLocale.empty()) {
            ::unsetenv("LC_ALL");
            ::setenv("LC_NUMERIC", numericLocale.c_str(), 1);
        }
        SetGuardEnvironment();
        if (openFiles) {
            const rlimit limit{*openFiles, *openFiles};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
    }

    // Where the lock goes, in this process too, so that LockPath and
    // ServerPath find what the program made: a runtime folder of the test's
    // choosing (none when empty), and a home of the test's own.
    void UseGuardFolders(std::optional<fs::path> runtimeFolder, const fs::path& homeFolder) {
        runtimeOverride = std::move(runtimeFolder);
        home = homeFolder;
        SetGuardEnvironment();
    }
    void SetGuardEnvironment() const {
        if (!home) return;
        ::setenv("HOME", home->c_str(), 1);
        ::unsetenv("XDG_CACHE_HOME");
        if (runtimeOverride) {
            ::setenv("XDG_RUNTIME_DIR", runtimeOverride->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }

    std::optional<rlim_t> openFiles;  // the program's limit of open files, when a test sets one
    std::optional<fs::path> runtimeOverride;
    std::optional<fs::path> home;

    // The program as built.
    pid_t Spawn() {
        const pid_t pid = ::fork();
        if (pid == 0) {
            BecomeProgram();
            ::execl(HRK_PROGRAM_PATH, HRK_PROGRAM_PATH, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        running_.push_back(pid);
        return pid;
    }

    // The program's own start in a child, which runs act once its window is
    // up and then tells the test by a byte on a pipe.
    pid_t Fork(const std::function<void(FrmMain&)>& act) {
        int ready[2];
        if (::pipe(ready) != 0) std::abort();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            BecomeProgram();
            static char name[] = "chronoweekhourreckoner";
            static char* argv[] = {name, nullptr};
            int argc = 1;
            const int code = RunApplication(argc, argv, [&](FrmMain& window) {
                window.activateWindow();
                [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window);
                act(window);
                [[maybe_unused]] const ssize_t sent = ::write(ready[1], "r", 1);
            });
            // No exit handlers of the test program in the child.
            ::_exit(code);
        }
        ::close(ready[1]);
        readyPipe_ = ready[0];
        running_.push_back(pid);
        return pid;
    }

    // Waits for the child's act to be done.
    bool WaitUntilActed() {
        pollfd p{readyPipe_, POLLIN, 0};
        const bool ready = ::poll(&p, 1, static_cast<int>(std::chrono::milliseconds(kLimit).count())) == 1;
        char byte = 0;
        const bool got = ready && ::read(readyPipe_, &byte, 1) == 1;
        ::close(readyPipe_);
        return got;
    }

    // The wait status once the process has ended, or nothing in time.
    std::optional<int> WaitForEnd(pid_t pid) {
        const auto deadline = std::chrono::steady_clock::now() + kLimit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                std::erase(running_, pid);
                return status;
            }
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

    static bool WaitUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kLimit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (condition()) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    QString Folder() const { return QString::fromStdString(folder.Path().string()); }

    // The process that holds the folder's lock, 0 for none.
    // The copy the lock file names.
    qint64 LockOwner() const {
        const std::string lock = SingleCopy::LockPath(Folder()).toStdString();
        if (!fs::exists(lock)) return 0;
        return std::strtoll(test::ReadBytes(lock).c_str(), nullptr, 10);
    }

    // Whether another copy could take the folder now.
    bool LockIsFree() const {
        const int fd = ::open(SingleCopy::LockPath(Folder()).toStdString().c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return errno == ENOENT;
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    }

    // Up: holds the folder and listens for a second copy.
    bool WaitUntilUp(pid_t pid) {
        return WaitUntil(
            [&] { return LockOwner() == pid && fs::exists(SingleCopy::ServerPath(Folder()).toStdString()); });
    }

    // The week in hrk.ses, read back as the program reads it.
    WeekSheet SessionSheet() const { return ReadSession(test::ReadBytes(folder / kSessionFileName)).sheet; }

    // hrk.ses holds the week of 14 December 2026 as fill leaves it.
    void WriteWeekOf14December(void (*fill)(WeekSheet&)) const {
        WeekSheet week;
        fill(week);
        week.txtWeekStart = "12/14/2026";
        week.txtWeekEnd = "12/20/2026";
        test::WriteBytes(folder / kSessionFileName, WriteSession(week));
    }

    static bool EndedNormally(std::optional<int> status) {
        return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    }

    test::TempFolder folder;
    test::TempFolder runtime;
    std::string locale = "C.UTF-8";
    std::string numericLocale;  // LC_NUMERIC apart from the rest, when not empty

private:
    std::vector<pid_t> running_;
    int readyPipe_ = -1;
};

void TypeMondayShiftStart(FrmMain& window) {
    QTest::keyClicks(window.Widget<MaskField>(ClockControl(EntryKind::ShiftStart, 0)), "0830");
}

TEST_F(ProgramProcess, EndSignalsSaveTheWeekJustTypedAndEndNormally) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        fs::remove(folder / kSessionFileName);
        const pid_t pid = Fork(TypeMondayShiftStart);
        ASSERT_TRUE(WaitUntilActed());
        ::kill(pid, signal);
        const std::optional<int> status = WaitForEnd(pid);
        ASSERT_TRUE(status.has_value()) << "still running";
        // Ended by its own choice, not by the signal.
        EXPECT_TRUE(EndedNormally(status)) << *status;
        ASSERT_TRUE(fs::exists(folder / kSessionFileName));
        EXPECT_EQ(SessionSheet().txtShiftStart[0].text, "08:30");
        EXPECT_TRUE(LockIsFree()) << "the lock is still held";
    }
}

// Nobody sees a box at an end signal: a week that could not be saved is
// told by the exit status.
TEST_F(ProgramProcess, AnEndSignalWhoseSaveFailsEndsWithAFailureStatus) {
    const pid_t pid = Fork([this](FrmMain& window) {
        TypeMondayShiftStart(window);
        // In hrk.ses's place once the week is up: no save can succeed.
        fs::create_directory(folder / kSessionFileName);
        test::WriteBytes(folder / kSessionFileName / "held", "x");
    });
    ASSERT_TRUE(WaitUntilActed());
    ::kill(pid, SIGTERM);
    const std::optional<int> status = WaitForEnd(pid);
    ASSERT_TRUE(status.has_value()) << "still running";
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_NE(WEXITSTATUS(*status), 0);
}

TEST_F(ProgramProcess, APauseSavesTheWeekSoKill9LosesNothingAndTheNextStartIsNotBlocked) {
    const pid_t first = Fork(TypeMondayShiftStart);
    ASSERT_TRUE(WaitUntilActed());
    ASSERT_TRUE(WaitUntil([&] {
        return fs::exists(folder / kSessionFileName) && SessionSheet().txtShiftStart[0].text == "08:30";
    })) << "the change was never saved";
    ::kill(first, SIGKILL);
    ASSERT_TRUE(WaitForEnd(first).has_value());
    // The dead copy's lock is still there, and must not block.
    ASSERT_TRUE(fs::exists(SingleCopy::LockPath(Folder()).toStdString()));

    const pid_t second = Spawn();
    ASSERT_TRUE(WaitUntilUp(second)) << "the stale lock blocked the start";
    ::kill(second, SIGTERM);
    EXPECT_TRUE(EndedNormally(WaitForEnd(second)));
    EXPECT_EQ(SessionSheet().txtShiftStart[0].text, "08:30");
}

TEST_F(ProgramProcess, Kill9RightAfterClearAllLeavesTheNewWeekAndTheOldOneLoggedOnce) {
    const pid_t pid = Fork([](FrmMain& window) {
        TypeMondayShiftStart(window);
        static UiRecorder recorder;
        window.ui().SetRecorder(&recorder);
        recorder.SetNextAnswer(Button::Ok);
        window.Widget<QPushButton>({ControlId::cmdClearAll})->click();
    });
    ASSERT_TRUE(WaitUntilActed());
    ::kill(pid, SIGKILL);
    ASSERT_TRUE(WaitForEnd(pid).has_value());

    ASSERT_TRUE(fs::exists(folder / kSessionFileName));
    const WeekSheet sheet = SessionSheet();
    for (int d = 0; d < kDays; ++d) EXPECT_EQ(sheet.txtShiftStart[d].text, kBlankClock) << lblDay[d];
    const std::string log = test::ReadBytes(folder / kLogFileName);
    const std::string heading = "Time Worked log for the week of";
    std::size_t entries = 0;
    for (auto at = log.find(heading); at != std::string::npos; at = log.find(heading, at + 1)) ++entries;
    EXPECT_EQ(entries, 1u);
    EXPECT_NE(log.find("08:30"), std::string::npos);
}

// SIGTERM while the calculation waits in its warning about Monday, with the
// days after it not yet worked out: hrk.ses gets the results as they were
// before the calculation, not the half-way sheet behind the box.
TEST_F(ProgramProcess, SigtermDuringACalculationsWarningSavesTheSheetFromBeforeIt) {
    WriteWeekOf14December(test::FillWeekWithAnImpossibleMonday);

    const fs::path boxOpen = runtime.Path() / "box-open";
    const pid_t pid = Fork([boxOpen](FrmMain& window) {
        auto* watch = new QTimer(&window);
        QObject::connect(watch, &QTimer::timeout, [watch, boxOpen] {
            if (!QApplication::activeModalWidget()) return;
            watch->stop();
            test::WriteBytes(boxOpen, "up");
        });
        watch->start(10);
        QTimer::singleShot(0, &window, [&window] {
            window.Widget<QPushButton>({ControlId::cmdCalculate, 0})->click();
        });
    });
    ASSERT_TRUE(WaitUntilActed());
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(boxOpen); })) << "no warning came up";
    ::kill(pid, SIGTERM);
    const std::optional<int> status = WaitForEnd(pid);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_TRUE(EndedNormally(status)) << *status;

    const WeekSheet saved = SessionSheet();
    for (int d = 0; d < kDays; ++d) EXPECT_EQ(saved.txtHoursWorked[d], "") << lblDay[d];
    EXPECT_EQ(saved.txtTotalHoursWorked, "");
    EXPECT_EQ(saved.txtLunchStart[0].text, "07:00");
}

std::size_t LogEntries(const std::string& log) {
    std::size_t entries = 0;
    for (auto at = log.find(kLogEntryStart); at != std::string::npos; at = log.find(kLogEntryStart, at + 1)) ++entries;
    return entries;
}

// A kill at each write step of CLEAR ALL in turn (the step about to run:
// a file made, written, synced, closed, renamed, a folder synced, a file
// removed), and one after the last: the next start shows the old week with a
// log that lacks it, or the new week with the old one logged once.
TEST_F(ProgramProcess, AKillAtAnyStepOfClearAllLeavesTheWeekAndTheLogAgreeing) {
    WeekSheet week;
    test::FillEightToFiveWeek(week);
    week.txtWeekStart = "12/14/2026";
    week.txtWeekEnd = "12/20/2026";
    const std::string oldSession = WriteSession(week);
    bool sawOld = false;
    bool sawNew = false;
    bool ranThrough = false;
    for (int step = 1; !ranThrough && step < 100; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        test::WriteBytes(folder / kSessionFileName, oldSession);

        const pid_t pid = Fork([step](FrmMain& window) {
            static UiRecorder recorder;
            window.ui().SetRecorder(&recorder);
            recorder.SetNextAnswer(Button::Ok);
            int steps = 0;
            SetIoFaultHook([&steps, step](IoStep, const fs::path&) {
                if (++steps == step) ::raise(SIGKILL);
                return 0;
            });
            window.Widget<QPushButton>({ControlId::cmdClearAll})->click();
            SetIoFaultHook({});
        });
        ranThrough = WaitUntilActed();
        ::kill(pid, SIGKILL);
        ASSERT_TRUE(WaitForEnd(pid).has_value());

        const pid_t next = Spawn();
        ASSERT_TRUE(WaitUntilUp(next));
        ::kill(next, SIGTERM);
        ASSERT_TRUE(EndedNormally(WaitForEnd(next)));

        const std::string log = fs::exists(folder / kLogFileName) ? test::ReadBytes(folder / kLogFileName) : "";
        const std::string monday = SessionSheet().txtShiftStart[0].text;
        if (monday == "08:00") {
            sawOld = true;
            EXPECT_EQ(LogEntries(log), 0u);
        } else {
            sawNew = true;
            EXPECT_EQ(monday, kBlankClock);
            EXPECT_EQ(LogEntries(log), 1u);
            EXPECT_NE(log.find("12/14/2026"), std::string::npos);
        }
        EXPECT_FALSE(fs::exists(folder / kPendingSessionFileName)) << "the start left the pending week";
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path().filename();
        }
    }
    EXPECT_TRUE(ranThrough) << "CLEAR ALL never ran to its end";
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

// A connection to the running copy's socket, or -1.
int ConnectTo(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), std::min(path.size(), sizeof address.sun_path - 1));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::size_t OpenFiles(pid_t pid) {
    std::error_code error;
    const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(fds, error), fs::directory_iterator()));
}

// 1100 idle connections, more than the copy may open files, and one that
// sends half a request and waits: the copy keeps its files for saving, lets
// the idle ones go, and still answers a second copy.
TEST_F(ProgramProcess, AFloodOfIdleConnectionsNeitherStopsTheSavesNorTheAnswers) {
    openFiles = 1024;
    const pid_t pid = Fork(TypeMondayShiftStart);
    ASSERT_TRUE(WaitUntilActed());
    ASSERT_TRUE(WaitUntilUp(pid));
    const std::size_t before = OpenFiles(pid);
    const std::string socket = SingleCopy::ServerPath(Folder()).toStdString();
    std::vector<int> idle;
    for (int i = 0; i < 1100; ++i) {
        const int fd = ConnectTo(socket);
        if (fd >= 0) idle.push_back(fd);
    }
    // Sent once the copy has room for it again.
    int partial = -1;
    ASSERT_TRUE(WaitUntil([&] {
        if (partial >= 0) ::close(partial);
        partial = ConnectTo(socket);
        return partial >= 0 && ::send(partial, "sh", 2, MSG_NOSIGNAL) == 2;
    }));
    const auto closeAll = [&] {
        for (const int fd : idle) ::close(fd);
        ::close(partial);
    };
    EXPECT_LT(OpenFiles(pid), 200u) << "the copy holds a file per connection";

    // The half request is let go after a moment, and so are the idle ones.
    pollfd wait{partial, POLLIN, 0};
    EXPECT_EQ(::poll(&wait, 1, static_cast<int>(std::chrono::milliseconds(kLimit).count())), 1);
    char byte = 0;
    EXPECT_LE(::recv(partial, &byte, 1, 0), 0) << "the half request is still held";
    EXPECT_TRUE(WaitUntil([&] { return OpenFiles(pid) <= before; })) << OpenFiles(pid) << " files, " << before
                                                                      << " before";

    // A second copy is answered again, and the first one's end still saves.
    const pid_t second = Spawn();
    EXPECT_TRUE(EndedNormally(WaitForEnd(second)));
    EXPECT_EQ(LockOwner(), pid);
    ::kill(pid, SIGTERM);
    EXPECT_TRUE(EndedNormally(WaitForEnd(pid)));
    EXPECT_EQ(SessionSheet().txtShiftStart[0].text, "08:30");
    closeAll();
}

// The lock and the socket only in a folder of the user's own with mode 0700:
// a runtime folder open to others, one another user made first, or none
// sends them to the user's cache folder, never the working folder, and a
// second copy is still kept out.
TEST_F(ProgramProcess, ARuntimeFolderNotTheUsersOwnIsNotUsedAndASecondCopyIsStillKeptOut) {
    struct Case {
        const char* name;
        std::function<bool(const fs::path&)> make;  // false: cannot be made here
    };
    const Case cases[] = {
        {"open to others", [](const fs::path& d) { fs::create_directory(d); ::chmod(d.c_str(), 0755); return true; }},
        {"made by another user",
         [](const fs::path& d) {
             fs::create_directory(d);
             ::chmod(d.c_str(), 0700);
             return ::chown(d.c_str(), 65534, 65534) == 0;
         }},
        {"missing", [](const fs::path&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder scratch;
        const fs::path shared = scratch / "runtime";
        if (!c.make(shared)) {
            if (std::getenv("CI") != nullptr) ADD_FAILURE() << "cannot give a folder to another user: not root";
            continue;
        }
        const bool missing = std::string(c.name) == "missing";
        UseGuardFolders(missing ? std::nullopt : std::optional<fs::path>(shared), scratch / "home");
        fs::create_directories(scratch / "home");

        const pid_t first = Spawn();
        ASSERT_TRUE(WaitUntilUp(first));
        const fs::path lock = SingleCopy::LockPath(Folder()).toStdString();
        EXPECT_EQ(lock.parent_path(), scratch / "home" / ".cache" / "chronoweekhourreckoner");
        struct stat info {};
        ASSERT_EQ(::lstat(lock.parent_path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        if (!missing) {
            EXPECT_TRUE(fs::is_empty(shared)) << "the lock went into the folder of someone else";
        }
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_EQ(entry.path().filename().string().find("chronoweekhourreckoner"), std::string::npos);
        }

        const pid_t second = Spawn();
        EXPECT_TRUE(EndedNormally(WaitForEnd(second))) << "the second copy did not end";
        EXPECT_EQ(LockOwner(), first);
        ::kill(first, SIGTERM);
        EXPECT_TRUE(EndedNormally(WaitForEnd(first)));
    }
}

// Another user who may only read the working folder holds every lock it can
// take there (an flock on the folder itself): the program still opens.
TEST_F(ProgramProcess, AnotherUserWhoMayOnlyReadTheFolderCannotKeepTheProgramClosed) {
    HRK_REQUIRE(test::MissingTool("setpriv"));
    HRK_REQUIRE(test::MissingTool("flock"));
    HRK_REQUIRE(::geteuid() == 0 ? "" : "acting as the user nobody needs root");
    ::chmod(folder.Path().c_str(), 0755);
    const pid_t other = ::fork();
    if (other == 0) {
        // A group of its own: flock runs sleep as its child, and both end.
        ::setpgid(0, 0);
        ::setenv("PATH", "/usr/bin:/bin", 1);
        ::execlp("setpriv", "setpriv", "--reuid", "65534", "--regid", "65534", "--clear-groups", "flock", "-x", "-n",
                 folder.Path().c_str(), "sleep", "600", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Both sides set the group, so that it is there whichever runs first.
    ::setpgid(other, other);
    struct EndsGroup {
        pid_t leader;
        ~EndsGroup() {
            ::kill(-leader, SIGKILL);
            ::waitpid(leader, nullptr, 0);
        }
    } const ending{other};
    // Until the folder is held (flock -n ends at once when it cannot).
    bool ended = false;
    ASSERT_TRUE(WaitUntil([&] {
        const int fd = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        ended = !held && ::waitpid(other, nullptr, WNOHANG) == other;
        return held || ended;
    }));
    ASSERT_FALSE(ended) << "the other user could not lock the folder";
    const pid_t copy = Spawn();
    EXPECT_TRUE(WaitUntilUp(copy)) << "the other user's lock kept the program closed";
    ::kill(copy, SIGTERM);
    EXPECT_TRUE(EndedNormally(WaitForEnd(copy)));
}

// Idle connections of the user's own, more than the copy reads at once,
// held open: a second start still has the first window raised and ends.
TEST_F(ProgramProcess, IdleConnectionsHeldOpenNeverTurnASecondStartAway) {
    const pid_t first = Fork([](FrmMain&) {});
    ASSERT_TRUE(WaitUntilActed());
    ASSERT_TRUE(WaitUntilUp(first));
    std::vector<int> idle;
    for (int i = 0; i < 16; ++i) {
        if (const int fd = ConnectTo(SingleCopy::ServerPath(Folder()).toStdString()); fd >= 0) idle.push_back(fd);
    }
    const pid_t second = Spawn();
    // Turned away, it would wait in its box for the user.
    EXPECT_TRUE(EndedNormally(WaitForEnd(second))) << "the second start was not answered";
    for (const int fd : idle) ::close(fd);
    ::kill(first, SIGTERM);
    EXPECT_TRUE(EndedNormally(WaitForEnd(first)));
}

// A lock file that cannot be made (a folder in its place): the copy says so
// and holds the working folder's own lock instead, so a second copy is
// still kept out and asks the first for its window.
TEST_F(ProgramProcess, ALockThatCannotBeMadeStillKeepsASecondCopyOut) {
    fs::create_directory(SingleCopy::LockPath(Folder()).toStdString());
    const pid_t first = Spawn();
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(SingleCopy::ServerPath(Folder()).toStdString()); }));
    const pid_t second = Spawn();
    EXPECT_TRUE(EndedNormally(WaitForEnd(second)));
    EXPECT_EQ(::kill(first, 0), 0) << "the first copy ended";
    ::kill(first, SIGTERM);
    EXPECT_TRUE(EndedNormally(WaitForEnd(first)));
}

struct FileState {
    std::string bytes;
    std::int64_t modified = 0;
    friend bool operator==(const FileState&, const FileState&) = default;
};

std::map<std::string, FileState> Listing(const fs::path& folder) {
    std::map<std::string, FileState> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat info {};
        ::stat(entry.path().c_str(), &info);
        files[entry.path().filename().string()] = {
            test::ReadBytes(entry.path()),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
    }
    return files;
}

TEST_F(ProgramProcess, ASecondCopyInTheSameFolderWritesNothingAndEnds) {
    WriteWeekOf14December(test::FillEightToFiveWeek);
    test::WriteBytes(folder / kLogFileName, "a log of someone else's making\r\n");

    const pid_t first = Spawn();
    ASSERT_TRUE(WaitUntilUp(first));
    const auto before = Listing(folder.Path());

    const pid_t second = Spawn();
    const std::optional<int> status = WaitForEnd(second);
    ASSERT_TRUE(status.has_value()) << "the second copy is still running";
    EXPECT_TRUE(EndedNormally(status));
    EXPECT_EQ(Listing(folder.Path()), before);
    EXPECT_EQ(LockOwner(), first);

    ::kill(first, SIGTERM);
    EXPECT_TRUE(EndedNormally(WaitForEnd(first)));
    EXPECT_EQ(SessionSheet().txtShiftStart[0].text, "08:00");
}

// One start of the program as built on an X server of its own that has no
// other client, in a working and runtime folder of its own.
class LoneStart {
public:
    LoneStart() {
        int ready[2];
        if (::pipe(ready) != 0) std::abort();
        xserver_ = ::fork();
        if (xserver_ == 0) {
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            // The server picks a free display and says its number once it
            // takes connections; by default it resets when its last client
            // leaves, which is what is under test.
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "800x600x24",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        std::string number;
        pollfd p{ready[0], POLLIN, 0};
        char c = 0;
        while (::poll(&p, 1, static_cast<int>(std::chrono::milliseconds(kLimit).count())) == 1 &&
               ::read(ready[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(ready[0]);
        if (number.empty()) return;
        program_ = ::fork();
        if (program_ == 0) {
            if (::chdir(folder_.Path().c_str()) != 0) ::_exit(126);
            ::setenv("DISPLAY", (":" + number).c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            ::setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
            ::setenv("HOME", runtime_.Path().c_str(), 1);
            ::setenv("TZ", "UTC", 1);
            ::setenv("LC_ALL", "C.UTF-8", 1);
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("XDG_SESSION_TYPE");
            ::execl(HRK_PROGRAM_PATH, HRK_PROGRAM_PATH, static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~LoneStart() {
        for (const pid_t pid : {program_, xserver_}) {
            if (pid <= 0) continue;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    LoneStart(const LoneStart&) = delete;
    LoneStart& operator=(const LoneStart&) = delete;

    bool HasServer() const { return program_ > 0; }

    // Whether the window came up: the copy answers a second one only once its
    // window has drawn itself. Empty while neither that nor an end is seen.
    std::optional<bool> WindowShown() {
        if (program_ <= 0) return false;
        for (const auto& entry : fs::directory_iterator(runtime_.Path())) {
            if (entry.path().extension() == ".socket") return true;
        }
        if (::waitpid(program_, &status_, WNOHANG) == program_) {
            program_ = -1;
            return false;
        }
        return std::nullopt;
    }
    int Status() const { return status_; }

private:
    test::TempFolder folder_;
    test::TempFolder runtime_;
    pid_t xserver_ = -1;
    pid_t program_ = -1;
    int status_ = 0;
};

// An X server with no other client resets itself as soon as the last one
// leaves: whatever the start asks of the server before its window must leave
// it a client, or the window never comes. Many starts, a few at a time, as
// the race is lost only now and then.
TEST(ProgramOnALoneXServer, EveryStartShowsTheWindow) {
    HRK_REQUIRE(test::MissingTool("Xvfb"));
    constexpr int kStarts = 200;
    constexpr int kAtOnce = 25;
    int shown = 0;
    std::vector<std::string> failures;
    for (int started = 0; started < kStarts;) {
        std::vector<std::unique_ptr<LoneStart>> batch;
        for (int i = 0; i < kAtOnce && started < kStarts; ++i, ++started) batch.push_back(std::make_unique<LoneStart>());
        for (auto& start : batch) {
            ASSERT_TRUE(start->HasServer()) << "Xvfb did not start";
            std::optional<bool> up;
            const auto deadline = std::chrono::steady_clock::now() + kLimit;
            while (!(up = start->WindowShown()) && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(10ms);
            }
            if (up.value_or(false)) {
                ++shown;
            } else {
                failures.push_back(up ? "ended with status " + std::to_string(start->Status()) : "no window in time");
            }
        }
    }
    EXPECT_EQ(shown, kStarts) << "first failure: " << (failures.empty() ? "" : failures.front());
}

// A week typed, calculated and logged (CLEAR ALL, confirmed) under the
// locale: what its confirmation said, and the files the run left.
struct LanguageRun {
    std::vector<std::string> box;  // title, text, then the buttons' captions
    std::map<std::string, std::string> files;
};

TEST_F(ProgramProcess, TheDesktopsLanguageSpeaksInTheBoxAndTheFilesStayTheSame) {
    const fs::path said = runtime / "box.txt";
    auto run = [&](const std::string& name) {
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        WeekSheet week;
        test::FillEightToFiveWeek(week);
        week.txtWeekStart = "12/14/2026";
        week.txtWeekEnd = "12/20/2026";
        test::WriteBytes(folder / kSessionFileName, WriteSession(week));
        locale = name;
        const pid_t pid = Fork([&](FrmMain& window) {
            // The box is modal: it is read and answered from inside its own loop.
            auto* watch = new QTimer(&window);
            QObject::connect(watch, &QTimer::timeout, [watch, &said] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                watch->stop();
                std::string out = box->windowTitle().toStdString() + "\n" + box->text().toStdString() + "\n";
                for (const QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Cancel}) {
                    if (QAbstractButton* button = box->button(b)) out += button->text().toStdString() + "\n";
                }
                test::WriteBytes(said, out);
                box->button(QMessageBox::Ok)->click();
            });
            watch->start(20);
            QTest::keyClicks(window.Widget<MaskField>(ClockControl(EntryKind::ShiftStart, 0)), "0830");
            window.Widget<QPushButton>({ControlId::cmdCalculate})->click();
            window.Widget<QPushButton>({ControlId::cmdClearAll})->click();
        });
        EXPECT_TRUE(WaitUntilActed()) << name;
        // Ended as the desktop ends it at logout: the week is saved.
        ::kill(pid, SIGTERM);
        const std::optional<int> status = WaitForEnd(pid);
        EXPECT_TRUE(EndedNormally(status)) << name << ": status " << (status ? *status : -1);
        LanguageRun result;
        const std::string box = fs::exists(said) ? test::ReadBytes(said) : std::string();
        fs::remove(said);
        std::size_t from = 0;
        for (std::size_t at; (at = box.find('\n', from)) != std::string::npos; from = at + 1) {
            result.box.push_back(box.substr(from, at - from));
        }
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            result.files[entry.path().filename().string()] = test::ReadBytes(entry.path());
        }
        return result;
    };
    const LanguageRun english = run("C.UTF-8");
    ASSERT_GE(english.box.size(), 2u);
    EXPECT_EQ(english.box[0], "Confirm Clear");
    EXPECT_NE(english.files.count(std::string(kLogFileName)), 0u) << "the week was not logged";
    // Under C and US English every text is the English one.
    EXPECT_EQ(run("en_US.UTF-8").box, english.box);
    struct Case {
        const char* locale;
        std::vector<std::string> box;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", {"Löschen bestätigen", "Willst du wirklich alle eingetragenen Zeiten", "OK", "Abbrechen"}},
        {"fr_FR.UTF-8", {"Confirmer l'effacement", "Voulez-vous vraiment effacer tous les horaires", "OK", "Annuler"}},
        {"es_ES.UTF-8", {"Confirmar borrado", "¿Seguro que quieres borrar todas las horas", "Aceptar", "Cancelar"}},
    };
    for (const Case& c : cases) {
        const LanguageRun translated = run(c.locale);
        ASSERT_GE(translated.box.size(), 2u) << c.locale;
        EXPECT_EQ(translated.box[0], c.box[0]) << c.locale;
        EXPECT_EQ(translated.box[1], c.box[1]) << c.locale;
        EXPECT_EQ(std::vector<std::string>(translated.box.begin() + static_cast<long>(translated.box.size()) - 2,
                                           translated.box.end()),
                  std::vector<std::string>(c.box.end() - 2, c.box.end()))
            << c.locale << ": the toolkit's own buttons";
        EXPECT_EQ(translated.files, english.files) << c.locale << ": the files differ from the English run's";
    }
}

// A week typed, calculated, copied and logged under each locale of the
// program's users, its settings confirmed in Preferences: hrk.ses, hrk.cfg
// and hrklog.txt are the C run's byte for byte. The week has hour 00 of the
// 12-hour entry in it (00:30 AM, 00:15 PM). What Copy Week put on the
// clipboard, text and HTML, is read by Gnumeric in the locale it was made
// in: dates, times and hours typed, the days' hours adding up to the week's.
TEST_F(ProgramProcess, TheFilesAreTheSameInEveryLocaleAndTheCopyPastesTypedCells) {
    struct Case {
        const char* name;
        const char* locale;
        const char* numeric;  // LC_NUMERIC apart, or ""
        bool pasted;          // read back by a spreadsheet
    };
    const Case cases[] = {
        {"C", "C.UTF-8", "", false},          {"en_US", "en_US.UTF-8", "", true},
        {"en_GB", "en_GB.UTF-8", "", true},   {"de_DE", "de_DE.UTF-8", "", true},
        {"fr_FR", "fr_FR.UTF-8", "", true},   {"es_ES", "es_ES.UTF-8", "", false},
        {"tr_TR", "tr_TR.UTF-8", "", false},  {"numeric", "en_US.UTF-8", "de_DE.UTF-8", true},
    };
    HRK_REQUIRE(test::MissingTool("ssconvert"));
    for (const Case& k : cases) {
        for (const char* name : {k.locale, k.numeric}) {
            if (*name == '\0') continue;
            const test::UsersLocale generated(name);
            HRK_REQUIRE(generated.Missing(name));
        }
    }
    std::map<std::string, std::string> c;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        WeekSheet week;
        test::FillEightToFiveWeek(week);
        week.txtWeekStart = "12/14/2026";
        week.txtWeekEnd = "12/20/2026";
        week.txtLunchStart[1].text = "00:15";  // PM: a quarter past noon
        week.txtOvertimeEnabled = week.lblOvertimeEnabled = true;
        week.txtOvertime = "02 h, 00 m";
        test::WriteBytes(folder / kSessionFileName, WriteSession(week));
        Preferences prefs;
        prefs.optCalculatePay_optDontCalculatePay.SelectFirst();
        prefs.txtPay = "12.5";
        prefs.txtOvertimePay = "18.75";
        test::WriteBytes(folder / kConfigFileName, WritePreferences(prefs));
        locale = k.locale;
        numericLocale = k.numeric;
        const fs::path text = runtime / "copy.txt";
        const fs::path html = runtime / "copy.html";
        const pid_t pid = Fork([&](FrmMain& window) {
            // Preferences' OK and every box are answered from inside their own
            // loops, by a click of its own (a timer's slot is not entered again
            // while the box it opened waits): No to applying the settings to the
            // week, OK to the rest.
            auto* watch = new QTimer(&window);
            QObject::connect(watch, &QTimer::timeout, [] {
                QAbstractButton* answer = nullptr;
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    answer = box->button(QMessageBox::No);
                    if (!answer) answer = box->button(QMessageBox::Ok);
                } else if (auto* prefsWindow = qobject_cast<FrmPrefs*>(modal)) {
                    answer = prefsWindow->Widget<QPushButton>({ControlId::cmdOK});
                }
                if (answer) QTimer::singleShot(0, answer, &QAbstractButton::click);
            });
            watch->start(20);
            window.Action(MenuItem::mnuPrefs)->trigger();
            QTest::keyClicks(window.Widget<MaskField>(ClockControl(EntryKind::ShiftStart, 0)), "0030");
            window.Widget<QPushButton>({ControlId::cmdCalculate})->click();
            window.Action(MenuItem::mnuCopyWeek)->trigger();
            const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
            test::WriteBytes(text, copied ? copied->text().toStdString() : std::string());
            test::WriteBytes(html, copied ? copied->html().toStdString() : std::string());
            window.Widget<QPushButton>({ControlId::cmdClearAll})->click();
        });
        ASSERT_TRUE(WaitUntilActed());
        ::kill(pid, SIGTERM);
        ASSERT_TRUE(EndedNormally(WaitForEnd(pid)));
        std::map<std::string, std::string> files;
        for (const char* name : {kSessionFileName, kConfigFileName, kLogFileName}) {
            files[name] = fs::exists(folder / name) ? test::ReadBytes(folder / name) : std::string("(none)");
        }
        if (c.empty()) {
            c = files;
            EXPECT_NE(c[kLogFileName].find("00:30 AM      08:00 AM"), std::string::npos) << c[kLogFileName];
            EXPECT_NE(c[kLogFileName].find("TOTAL TIME WORKED: 67.25 hrs."), std::string::npos) << c[kLogFileName];
            EXPECT_EQ(ReadPreferences(c[kConfigFileName]).txtOvertimePay, "18.75");
        } else {
            for (const auto& [name, bytes] : files) EXPECT_EQ(bytes, c[name]) << name;
        }
        if (!k.pasted) continue;
        // Gnumeric takes the HTML when it is offered, the text otherwise.
        std::string environment = std::string("env -u LANGUAGE LC_ALL=") + k.locale;
        if (*k.numeric) environment = std::string("env -u LANGUAGE -u LC_ALL LANG=") + k.locale + " LC_NUMERIC=" + k.numeric;
        const std::string command = environment + " /usr/bin/python3 " HRK_PASTE_CHECKER " " + text.string() + " " +
                                    html.string() + " 16.00 8.75 67.25";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
}

}  // namespace
}  // namespace hrk::app
