/*
 * Keeps one marker in the tags of the sheet's clock entries and sets the default button as the
 * focus moves. ControlGotFocus sends a focus event to its handler; for a clock field ClockGotFocus
 * wipes the tags and marks the new field, and RestoreFocus later looks for that mark.
 * SelectorClicked takes the other path: a selection sends the focus on through MoveOnFromSelector,
 * which writes no marker itself and leaves that to the focus event.
 */
#include "editing/focus_memory.h"

namespace hrk {
namespace {

constexpr Control kCalculate{ControlId::cmdCalculate, 0};

void ClockGotFocus(Program& program, EntryKind kind, int d) {
    // Wiping every tag first keeps the marker on a single field, so RestoreFocus can be run for
    // several days in turn and only one of them matches.
    ClearFocusMarkers(program);
    program.sheet.Entry(kind, d).tag = FocusMarker(kind, d);
    program.ui.SetDefaultButton(kCalculate);
}

void MoveOnFromSelector(Program& program, EntryKind target, int d) {
    // A hidden window or a disabled target leaves the focus where it is; the default button is set
    // all the same.
    if (program.ui.IsShown(Window::Main) && program.sheet.Entry(target, d).enabled) {
        const Control field = ClockControl(target, d);
        program.ui.SetFocus(field);
        program.ui.SetCaret(field, 0);
    }
    program.ui.SetDefaultButton(kCalculate);
}

}  // namespace

void ClearFocusMarkers(Program& program) {
    for (int d = 0; d < kDays; ++d) {
        for (EntryKind kind : kEntryKinds) program.sheet.Entry(kind, d).tag.clear();
    }
}

void txtShiftStart_GotFocus(Program& program, int d) { ClockGotFocus(program, EntryKind::ShiftStart, d); }
void txtLunchStart_GotFocus(Program& program, int d) { ClockGotFocus(program, EntryKind::LunchStart, d); }
void txtLunchEnd_GotFocus(Program& program, int d) { ClockGotFocus(program, EntryKind::LunchEnd, d); }
void txtShiftEnd_GotFocus(Program& program, int d) { ClockGotFocus(program, EntryKind::ShiftEnd, d); }

void txtComment_Click(Program& program) { program.ui.SetDefaultButton(std::nullopt); }
void txtOvertime_GotFocus(Program& program) { program.ui.SetDefaultButton(kCalculate); }
void txtWeekStart_GotFocus(Program& program) { program.ui.SetDefaultButton(kCalculate); }
void txtWeekEnd_GotFocus(Program& program) { program.ui.SetDefaultButton(kCalculate); }

void cboAMPM_Click(Program& program, int d) {
    MoveOnFromSelector(program, program.sheet.HasLunch(d) ? EntryKind::LunchStart : EntryKind::ShiftEnd, d);
}
void cboAMPM2_Click(Program& program, int d) { MoveOnFromSelector(program, EntryKind::LunchEnd, d); }
void cboAMPM3_Click(Program& program, int d) { MoveOnFromSelector(program, EntryKind::ShiftEnd, d); }
// On Sunday d is 6, and (6 + 1) % 7 is 0, Monday.
void cboAMPM4_Click(Program& program, int d) { MoveOnFromSelector(program, EntryKind::ShiftStart, (d + 1) % kDays); }

void ControlGotFocus(Program& program, Control control) {
    switch (control.id) {
        case ControlId::txtShiftStart: txtShiftStart_GotFocus(program, control.index); break;
        case ControlId::txtLunchStart: txtLunchStart_GotFocus(program, control.index); break;
        case ControlId::txtLunchEnd: txtLunchEnd_GotFocus(program, control.index); break;
        case ControlId::txtShiftEnd: txtShiftEnd_GotFocus(program, control.index); break;
        case ControlId::txtOvertime: txtOvertime_GotFocus(program); break;
        case ControlId::txtWeekStart: txtWeekStart_GotFocus(program); break;
        case ControlId::txtWeekEnd: txtWeekEnd_GotFocus(program); break;
        // Other controls leave the tags alone, so the last clock field stays marked while the
        // focus is on CALCULATE!, for example.
        default: break;
    }
}

void SelectorClicked(Program& program, EntryKind kind, int d) {
    switch (kind) {
        case EntryKind::ShiftStart: cboAMPM_Click(program, d); break;
        case EntryKind::LunchStart: cboAMPM2_Click(program, d); break;
        case EntryKind::LunchEnd: cboAMPM3_Click(program, d); break;
        case EntryKind::ShiftEnd: cboAMPM4_Click(program, d); break;
    }
}

void RestoreFocus(Program& program, int d) {
    for (const EntryKind kind : kEntryKinds) {
        const ClockEntry& entry = program.sheet.Entry(kind, d);
        // A marked field that is disabled is passed over, and as no other one matches, the focus
        // does not move.
        if (entry.tag == FocusMarker(kind, d) && entry.enabled) {
            program.ui.SetFocus(ClockControl(kind, d));
            return;
        }
    }
}

}  // namespace hrk
