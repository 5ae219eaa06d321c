#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/program.h"
#include "week/weekly_log.h"

namespace {

namespace fs = std::filesystem;

class QuietUi : public hrk::Ui {
public:
    void Beep() override {}
    hrk::Button Ask(const hrk::Message& m) override { return m.defaultButton; }
    void SetFocus(hrk::Control) override {}
    int Caret(hrk::Control) override { return 0; }
    void SetCaret(hrk::Control, int) override {}
    bool IsShown(hrk::Window) override { return true; }
    void SetDefaultButton(std::optional<hrk::Control>) override {}
    void OpenInViewer(const std::string&) override {}
    hrk::Date Today() override { return {2026, 12, 21}; }
    void Show(hrk::Window) override {}
    void Hide(hrk::Window) override {}
    void Close(hrk::Window) override {}
};

void FillWeek(hrk::WeekSheet& s) {
    for (int d = 0; d < hrk::kDays; ++d) {
        s.txtShiftStart[d].text = "08:00";
        s.cboAMPM(d).SetListIndex(0);
        s.txtLunchStart[d].text = "12:00";
        s.cboAMPM2(d).SetListIndex(1);
        s.txtLunchEnd[d].text = "12:30";
        s.cboAMPM3(d).SetListIndex(1);
        s.txtShiftEnd[d].text = "05:00";
        s.cboAMPM4(d).SetListIndex(1);
        s.txtHoursWorked[d] = "08.50 hrs.";
    }
    s.txtTotalHoursWorked = "59.50 hrs.";
    s.txtWeekStart = "12/21/2026";
    s.txtWeekEnd = "12/27/2026";
}

// The largest log the preferences allow, kept full: every CLEAR ALL trims the
// oldest of 59 weeks (rewriting about 55 kB) and appends the new one. The
// folder is the system's temporary folder (TMPDIR), on whatever disk it is.
void BM_AppendWeekToLog_Full59(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "hrk-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path folder = pattern;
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
    fs::remove_all(folder);
}
BENCHMARK(BM_AppendWeekToLog_Full59)->Unit(benchmark::kMicrosecond);

void BM_LogEntry(benchmark::State& state) {
    hrk::WeekSheet sheet;
    FillWeek(sheet);
    for (auto _ : state) benchmark::DoNotOptimize(hrk::LogEntry(sheet));
}
BENCHMARK(BM_LogEntry);

}  // namespace
