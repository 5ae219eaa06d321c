// Opening the History window on a full log of 59 weeks: the log read and
// worked out, the window built, shown and painted, then closed, offscreen.
// The window is to open in under 50 ms.

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/windows/frm_history.h"
#include "core/calendar.h"
#include "quiet_ui.h"
#include "temp_folder.h"
#include "log/log_file.h"

namespace {

constexpr double kLimitMs = 50;

// 59 weeks of 34 to 45 hours, every eleventh never calculated.
std::string FullLog() {
    std::string log = hrk::LogHeader();
    const hrk::Date first{2025, 11, 3};
    for (int i = 0; i < 59; ++i) {
        hrk::WeekSheet week;
        for (int d = 0; d < hrk::kDays; ++d) {
            for (const hrk::EntryKind kind : hrk::kEntryKinds) week.Entry(kind, d).text = "--:--";
        }
        // The last week, i = 58, starts 406 days after the first, on 12/14/2026, and ends on
        // 12/20/2026, the day before the open week that the benchmark puts in the sheet.
        week.txtWeekStart = hrk::FormatMdy(hrk::AddDays(first, 7L * i));
        week.txtWeekEnd = hrk::FormatMdy(hrk::AddDays(first, 7L * i + 6));
        // Steps through 3400 to 4499 without a random source, so each run reads the same log: i =
        // 1 gives 4137, written "41.37 hrs.", and i = 2 wraps round to 3774.
        const int hundredths = 3400 + (i * 737) % 1100;
        // Weeks 7, 18, 29, 40 and 51 keep the total a new sheet starts with.
        if (i % 11 != 7) {
            week.txtTotalHoursWorked = std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
                                       std::to_string(hundredths % 10) + " hrs.";
        }
        log += hrk::LogEntry(week);
    }
    return log;
}

void BM_OpenHistoryWindow(benchmark::State& state) {
    hrk::test::TempFolder folder;
    hrk::test::WriteBytes(folder.Path() / hrk::kLogFileName, FullLog());
    hrk::bench::QuietUi ui;
    hrk::Program program(ui);
    program.folder = folder.Path();
    program.sheet.txtWeekStart = "12/21/2026";
    program.sheet.txtWeekEnd = "12/27/2026";
    program.sheet.txtTotalHoursWorked = "16.00 hrs.";
    for (auto _ : state) {
        hrk::app::FrmHistory window(program);
        // The count is already there once the constructor returns. A log read short would make the
        // window look faster than it is, so the run ends as an error.
        if (window.view().history.loggedWeeks != 59) {
            state.SkipWithError("the log did not read whole");
            return;
        }
        window.show();
        QApplication::processEvents();
        // Paints at once instead of posting a request, so the painting falls inside the timed
        // loop.
        window.repaint();
        window.close();
    }
}
BENCHMARK(BM_OpenHistoryWindow)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Prints the mean against the limit below the table.
class LimitReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates such as a mean over repetitions are passed over, as are failed runs.
            if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration) continue;
            // Comes in the unit the benchmark was registered with, so the comparison with kLimitMs
            // holds only while that is kMillisecond.
            const double ms = run.GetAdjustedRealTime();
            std::printf("History window opened on 59 weeks: %.1f ms (%s the limit of %.0f ms)\n", ms,
                        ms < kLimitMs ? "under" : "OVER", kLimitMs);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the QApplication is built, so this has to come first; a platform
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
