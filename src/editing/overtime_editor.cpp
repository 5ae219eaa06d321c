#include "editing/overtime_editor.h"

#include <string>

#include "editing/caret_walk.h"

namespace hrk {
namespace {

constexpr Control kOvertime{ControlId::txtOvertime, 0};
constexpr Control kCalculate{ControlId::cmdCalculate, 0};
// Space leaves the field from the minutes' last digit.
constexpr CaretWalk kWalk(kOvertimeMask, false);

}  // namespace

void txtOvertime_KeyPress(Program& program, int& key) {
    const int typed = key;
    key = 0;
    Ui& ui = program.ui;
    std::string& text = program.sheet.txtOvertime;
    const int p = kWalk.Clamp(ui.Caret(kOvertime));

    if (typed == ' ') {
        // From the hours the caret jumps over " h, " to the minutes.
        if (!kWalk.StepForward(ui, kOvertime)) ui.SetFocus(kCalculate);
        return;
    }
    if (typed == kBackspace) {
        kWalk.StepBack(ui, kOvertime);
        return;
    }
    const bool digit = typed >= '0' && typed <= '9';
    const bool accepted = digit && (p == 0 || p == 1 || p == 7 || (p == 6 && typed <= '5'));
    if (!accepted) {
        ui.Beep();
        return;
    }
    // The field always holds ten characters; this only guards the indexing.
    if (text.size() != 10) text = std::string(kZeroHm);
    text[p] = static_cast<char>(typed);
    switch (p) {
        case 0: ui.SetCaret(kOvertime, 1); break;
        case 1: ui.SetCaret(kOvertime, 6); break;
        case 6: ui.SetCaret(kOvertime, 7); break;
        default: ui.SetFocus(kCalculate); break;
    }
}

}  // namespace hrk
