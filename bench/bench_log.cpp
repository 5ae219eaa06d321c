#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/program.h"
#include "full_week.h"
#include "quiet_ui.h"
#include "temp_folder.h"
#include "week/weekly_log.h"

namespace {

namespace fs = std::filesystem;
using hrk::bench::QuietUi;

void FillWeek(hrk::WeekSheet& s) {
    hrk::test::FillEightToFiveWeek(s);
    s.txtWeekStart = "12/21/2026";
    s.txtWeekEnd = "12/27/2026";
}

// The largest log the preferences allow, kept full: every CLEAR ALL trims the
// oldest of 59 weeks (rewriting about 55 kB) and appends the new one. The
// folder is the system's temporary folder (TMPDIR), on whatever disk it is.
void BM_AppendWeekToLog_Full59(benchmark::State& state) {
    const hrk::test::TempFolder temp;
    const fs::path folder = temp.Path();
    QuietUi ui;
    hrk::Program program(ui);
    program.folder = folder;
    program.prefs.Get().txtMaxLogSize = "59";
    FillWeek(program.sheet);
    {
        std::string log = hrk::LogHeader();
        for (int n = 0; n < 59; ++n) log += hrk::LogEntry(program.sheet);
        std::ofstream(folder / hrk::kLogFileName, std::ios::binary) << log;
    }
    for (auto _ : state) {
        if (!hrk::AppendWeekToLog(program)) {
            state.SkipWithError("log could not be written");
            break;
        }
    }
    state.counters["log_bytes"] = static_cast<double>(fs::file_size(folder / hrk::kLogFileName));
}
BENCHMARK(BM_AppendWeekToLog_Full59)->Unit(benchmark::kMicrosecond);

void BM_LogEntry(benchmark::State& state) {
    hrk::WeekSheet sheet;
    FillWeek(sheet);
    for (auto _ : state) benchmark::DoNotOptimize(hrk::LogEntry(sheet));
}
BENCHMARK(BM_LogEntry);

}  // namespace
