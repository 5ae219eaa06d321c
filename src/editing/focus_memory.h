#pragma once
// Which clock field the user was in, and which button Enter presses. The
// last clock field to take the focus keeps its FocusMarker until another
// clock field takes it, so RestoreFocus can send the user back there.
// CALCULATE! is the default button everywhere except after a click in the
// notes, where Enter has to insert a line break.

#include "core/program.h"

namespace hrk {

void ClearFocusMarkers(Program& program);

// A clock field received the focus (click, Tab or a move by the program).
void txtShiftStart_GotFocus(Program& program, int d);
void txtLunchStart_GotFocus(Program& program, int d);
void txtLunchEnd_GotFocus(Program& program, int d);
void txtShiftEnd_GotFocus(Program& program, int d);

void txtComment_Click(Program& program);
void txtOvertime_GotFocus(Program& program);
void txtWeekStart_GotFocus(Program& program);
void txtWeekEnd_GotFocus(Program& program);

// A selector's selection changed, by the user or by the program. While the
// main window is shown the focus goes on to the next clock field in the entry
// order (caret 0), if that field is enabled.
void cboAMPM_Click(Program& program, int d);
void cboAMPM2_Click(Program& program, int d);
void cboAMPM3_Click(Program& program, int d);
void cboAMPM4_Click(Program& program, int d);

// The focus handler of `control`, if it has one; the toolkit calls this for
// every control that receives the focus.
void ControlGotFocus(Program& program, Control control);

// The selection handler of the selector of `kind` on day d: one of the four
// above. The main window's HandlerPort runs it for SetSelector and for a
// user's choice.
void SelectorClicked(Program& program, EntryKind kind, int d);

// Gives the focus back to day d's clock field that holds the focus marker, if
// it is enabled. CALCULATE! runs it day by day and CLEAR ALL, when the week
// stays, for the whole week (through the HandlerPort).
void RestoreFocus(Program& program, int d);

}  // namespace hrk
