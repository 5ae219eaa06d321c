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

// Routes program.selectorClicked (run by SetSelector and by the toolkit for a
// user's choice) to the four selector handlers. The hook refers to `program`,
// which must outlive it and stay where it is.
void InstallSelectorHandlers(Program& program);

}  // namespace hrk
