#include <benchmark/benchmark.h>

#include "core/program.h"
#include "editing/clock_editor.h"
#include "editing/date_editor.h"
#include "quiet_ui.h"
#include "week/autosave.h"

namespace {

using hrk::bench::QuietUi;

// A minute digit typed into Tuesday's Shift Start.
void BM_ClockKeystroke(benchmark::State& state) {
    QuietUi ui(3);
    hrk::Program program(ui);
    program.sheet.txtShiftStart[1].text = "08:00";
    for (auto _ : state) {
        int key = '3';
        hrk::txtShiftStart_KeyPress(program, 1, key);
        benchmark::DoNotOptimize(program.sheet.txtShiftStart[1].text);
    }
}
BENCHMARK(BM_ClockKeystroke);

// The same keystroke with the look that saving as the user goes takes after
// every handler (the session's bytes against the last ones seen), so the two
// figures side by side show what that look costs.
class IdleTimer : public hrk::AutosaveTimer {
public:
    void Start(std::chrono::milliseconds) override {}
    void Stop() override {}
};

void BM_ClockKeystrokeWithAutosaveLook(benchmark::State& state) {
    QuietUi ui(3);
    hrk::MainWindow program(ui);
    program.sheet.txtShiftStart[1].text = "08:00";
    IdleTimer timer;
    hrk::Autosave autosave(program, timer, [](const hrk::Program&, std::string_view) { return hrk::IoResult{}; });
    autosave.Begin();
    for (auto _ : state) {
        autosave.HandlerStarted();
        int key = '3';
        hrk::txtShiftStart_KeyPress(program, 1, key);
        autosave.HandlerEnded();
        benchmark::DoNotOptimize(program.sheet.txtShiftStart[1].text);
    }
}
BENCHMARK(BM_ClockKeystrokeWithAutosaveLook);

// A digit that leaves a real date, so the week end and both day names are
// worked out again.
void BM_DateKeystroke(benchmark::State& state) {
    QuietUi ui(4);
    hrk::Program program(ui);
    program.sheet.txtWeekStart = "03/05/2006";
    for (auto _ : state) {
        int key = '5';
        hrk::txtWeekStart_KeyPress(program, key);
        benchmark::DoNotOptimize(program.sheet.txtWeekEnd);
    }
}
BENCHMARK(BM_DateKeystroke);

}  // namespace
