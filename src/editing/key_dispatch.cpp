/*
 * Hands a character key to the editor of the control it was typed in; the clock fields also pass
 * their day index, while the two dates and the overtime are single fields.
 */
#include "editing/key_dispatch.h"

#include "editing/clock_editor.h"
#include "editing/date_editor.h"
#include "editing/overtime_editor.h"

namespace hrk {

bool ControlKeyPress(Program& program, Control control, int& key) {
    switch (control.id) {
        case ControlId::txtShiftStart: txtShiftStart_KeyPress(program, control.index, key); break;
        case ControlId::txtLunchStart: txtLunchStart_KeyPress(program, control.index, key); break;
        case ControlId::txtLunchEnd: txtLunchEnd_KeyPress(program, control.index, key); break;
        case ControlId::txtShiftEnd: txtShiftEnd_KeyPress(program, control.index, key); break;
        case ControlId::txtWeekStart: txtWeekStart_KeyPress(program, key); break;
        case ControlId::txtWeekEnd: txtWeekEnd_KeyPress(program, key); break;
        case ControlId::txtOvertime: txtOvertime_KeyPress(program, key); break;
        // A new masked field needs a case above, or its keys bypass the mask.
        default: return false;
    }
    return true;
}

}  // namespace hrk
