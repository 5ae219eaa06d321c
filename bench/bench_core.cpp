#include <benchmark/benchmark.h>

#include "core/clock_text.h"
#include "core/program.h"
#include "core/weekly_calculation.h"

namespace {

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

void BM_CalculateWeek(benchmark::State& state) {
    QuietUi ui;
    hrk::Program program(ui);
    hrk::Preferences& prefs = program.prefs.Get();
    prefs.optCalculatePay_optDontCalculatePay.SelectFirst();
    prefs.txtPay = "10";
    prefs.txtOvertimePay = "15";
    for (int d = 0; d < hrk::kDays; ++d) {
        auto& s = program.sheet;
        s.txtShiftStart[d].text = "08:00";
        s.cboAMPM(d).SetListIndex(0);
        s.txtLunchStart[d].text = "12:00";
        s.cboAMPM2(d).SetListIndex(1);
        s.txtLunchEnd[d].text = "12:30";
        s.cboAMPM3(d).SetListIndex(1);
        s.txtShiftEnd[d].text = "05:00";
        s.cboAMPM4(d).SetListIndex(1);
    }
    program.sheet.txtOvertime = "05 h, 00 m";
    for (auto _ : state) {
        hrk::CalculateWeek(program);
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
