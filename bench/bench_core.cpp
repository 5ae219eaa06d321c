/*
 * Times the weekly calculation and both clock text conversions without a real window. The
 * calculation's inputs are set once before its loop, so every iteration works the same sheet again
 * and setup stays outside the measured time.
 */
#include <benchmark/benchmark.h>

#include "core/clock_text.h"
#include "core/program.h"
#include "core/weekly_calculation.h"
#include "full_week.h"
#include "quiet_ui.h"

namespace {

using hrk::bench::QuietUi;

void BM_CalculateWeek(benchmark::State& state) {
    QuietUi ui;
    hrk::Program program(ui);
    hrk::Preferences& prefs = program.prefs.Get();
    prefs.optCalculatePay_optDontCalculatePay.SelectFirst();
    prefs.txtPay = "10";
    prefs.txtOvertimePay = "15";
    hrk::test::FillEightToFiveWeek(program.sheet);
    program.sheet.txtOvertime = "05 h, 00 m";
    for (auto _ : state) {
        hrk::CalculateWeek(program);
        // Marks the total as used, so the compiler can't drop work whose result nothing else
        // reads.
        benchmark::DoNotOptimize(program.sheet.txtTotalHoursWorked);
    }
}
BENCHMARK(BM_CalculateWeek);

void BM_ToTwelveHour(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(hrk::ToTwelveHour("17:30"));
}
BENCHMARK(BM_ToTwelveHour);

void BM_ToTwentyFourHour(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(hrk::ToTwentyFourHour("05:30PM"));
}
BENCHMARK(BM_ToTwentyFourHour);

}  // namespace
