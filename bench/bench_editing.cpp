#include <benchmark/benchmark.h>

#include "core/program.h"
#include "editing/clock_editor.h"
#include "editing/date_editor.h"

namespace {

// Holds one caret for every control, so the same keystroke can be repeated.
class StillUi : public hrk::Ui {
public:
    explicit StillUi(int caret) : caret_(caret) {}
    void Beep() override {}
    hrk::Button Ask(const hrk::Message& m) override { return m.defaultButton; }
    void SetFocus(hrk::Control) override {}
    int Caret(hrk::Control) override { return caret_; }
    void SetCaret(hrk::Control, int) override {}
    bool IsShown(hrk::Window) override { return true; }
    void SetDefaultButton(std::optional<hrk::Control>) override {}
    void OpenInViewer(const std::string&) override {}
    hrk::Date Today() override { return {2026, 12, 21}; }
    void Show(hrk::Window) override {}
    void Hide(hrk::Window) override {}
    void Close(hrk::Window) override {}

private:
    int caret_;
};

// A minute digit typed into Tuesday's Shift Start.
void BM_ClockKeystroke(benchmark::State& state) {
    StillUi ui(3);
    hrk::Program program(ui);
    program.sheet.txtShiftStart[1].text = "08:00";
    for (auto _ : state) {
        int key = '3';
        hrk::txtShiftStart_KeyPress(program, 1, key);
        benchmark::DoNotOptimize(program.sheet.txtShiftStart[1].text);
    }
}
BENCHMARK(BM_ClockKeystroke);

// A digit that leaves a real date, so the week end and both day names are
// worked out again.
void BM_DateKeystroke(benchmark::State& state) {
    StillUi ui(4);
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
