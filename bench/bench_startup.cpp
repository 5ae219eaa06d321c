// The main window's start against a plain QMainWindow with the same number
// and kinds of widgets, both offscreen: the time to build, show, paint and
// destroy one, and the peak resident memory of a process that starts one.
//
// The peak memory is taken in child processes of this program, started with
// --peak-rss=main or --peak-rss=plain, each of which builds its window once.
// They are started before this process builds anything heavy, and each reads
// VmHWM, its own image's high-water mark: ru_maxrss would carry over the
// parent's peak through exec.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <system_error>
#include <vector>

#include "app/windows/frm_main.h"
#include "app/widgets/program_icon.h"
#include "plain_window.h"
#include "side_by_side.h"
#include "temp_folder.h"

extern char** environ;

namespace {

using hrk::bench::PlainWindow;
using hrk::bench::Shape;
using hrk::bench::ShapeOf;

constexpr hrk::Date kToday{2026, 12, 21};

// The shape of the main window, read once from a real one.
const Shape& MainShape() {
    static const Shape shape = [] {
        const hrk::test::TempFolder folder;
        hrk::app::FrmMain window(folder.Path());
        return ShapeOf(window);
    }();
    return shape;
}

// Other programs on the machine only ever add time, so the fastest
// repetition is the best estimate of a start's own cost.
void BM_FrmMainStart(benchmark::State& state) {
    const hrk::test::TempFolder folder;
    for (auto _ : state) {
        auto window = std::make_unique<hrk::app::FrmMain>(folder.Path());
        window->ui().today = kToday;
        if (!window->Start()) state.SkipWithError("the start ended the program");
        QApplication::processEvents();
        window.reset();
        state.PauseTiming();
        // Each start must find the folder empty, as on the very first run.
        if (!std::filesystem::is_empty(folder.Path())) state.SkipWithError("the start left files behind");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrmMainStart)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

void BM_PlainWindowStart(benchmark::State& state) {
    const Shape& shape = MainShape();
    for (auto _ : state) {
        auto window = std::make_unique<PlainWindow>(shape);
        window->show();
        QApplication::processEvents();
        window.reset();
        // The same pause as above, so both carry its cost.
        state.PauseTiming();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainWindowStart)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

long VmHwmKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// One window built, shown and painted; prints the peak memory, and for the
// main window also its shape for the plain one.
int PeakRssChild(int argc, char** argv, const std::string& which, const std::string& shapeText) {
    QApplication app(argc, argv);
    if (which == "main") {
        // As main.cpp does.
        app.setWindowIcon(hrk::app::ProgramIcon());
        const hrk::test::TempFolder folder;
        hrk::app::FrmMain window(folder.Path());
        window.ui().today = kToday;
        if (!window.Start()) return 2;
        QApplication::processEvents();
        const long hwm = VmHwmKiB();
        std::printf("%ld\n%s\n", hwm, ShapeOf(window).Encode().c_str());
        return 0;
    }
    const std::optional<Shape> shape = Shape::Decode(shapeText);
    if (which != "plain" || !shape) return 2;
    PlainWindow window(*shape);
    window.show();
    QApplication::processEvents();
    std::printf("%ld\n", VmHwmKiB());
    return 0;
}

// Runs this program again with the arguments; returns its output.
std::optional<std::string> RunSelf(const char* argv0, const std::vector<std::string>& args) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<std::string> all{argv0};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> childArgv;
    for (std::string& a : all) childArgv.push_back(a.data());
    childArgv.push_back(nullptr);
    // The link's target, not the link: under valgrind the link names the tool.
    std::error_code error;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    pid_t pid = 0;
    const int spawned = error ? -1 : posix_spawn(&pid, self.c_str(), &actions, nullptr, childArgv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string output;
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

// Returns false when a child failed.
bool ReportPeakRss(const char* argv0) {
    const std::optional<std::string> mainOut = RunSelf(argv0, {"--peak-rss=main"});
    if (!mainOut) return false;
    std::istringstream mainLines(*mainOut);
    std::string hwmLine;
    std::string shapeLine;
    std::getline(mainLines, hwmLine);
    std::getline(mainLines, shapeLine);
    const std::optional<std::string> plainOut = RunSelf(argv0, {"--peak-rss=plain", "--shape=" + shapeLine});
    if (!plainOut) return false;
    const long mainKiB = std::strtol(hwmLine.c_str(), nullptr, 10);
    const long plainKiB = std::strtol(plainOut->c_str(), nullptr, 10);
    if (mainKiB <= 0 || plainKiB <= 0) return false;
    const double differenceMiB = (mainKiB - plainKiB) / 1024.0;
    std::printf("Peak resident memory, one window started:\n");
    std::printf("  frmMain       %8.2f MiB\n", mainKiB / 1024.0);
    std::printf("  plain window  %8.2f MiB\n", plainKiB / 1024.0);
    std::printf("  difference    %8.2f MiB (target: within 5 MiB) %s\n\n", differenceMiB,
                differenceMiB <= 5.0 ? "met" : "MISSED");
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    std::string peakRss;
    std::string shapeText;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--peak-rss=", 0) == 0) peakRss = arg.substr(11);
        if (arg.rfind("--shape=", 0) == 0) shapeText = arg.substr(8);
    }
    if (!peakRss.empty()) return PeakRssChild(argc, argv, peakRss, shapeText);

    // Before anything heavy lives in this process.
    if (!ReportPeakRss(argv[0])) {
        std::fprintf(stderr, "measuring the peak memory failed\n");
        return 1;
    }

    QApplication app(argc, argv);
    app.setWindowIcon(hrk::app::ProgramIcon());
    if (!InitializeSideBySide(argc, argv)) return 1;

    const Shape& shape = MainShape();
    std::printf(
        "Widgets of each window: %d editable and %d read-only line edits, %d combo boxes, %d notes, "
        "%d labels, %d buttons, %zu menus; %dx%d\n",
        shape.edits, shape.readOnly, shape.combos, shape.notes, shape.labels, shape.buttons, shape.menuActions.size(),
        shape.width, shape.height);
    std::fflush(stdout);

    SideBySideReporter reporter("BM_FrmMainStart", "BM_PlainWindowStart");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios("Start time, frmMain / plain window", "ms", 1.10);
    benchmark::Shutdown();
    return 0;
}
