#include "week/startup.h"

#include <filesystem>
#include <system_error>

#include "storage/session_file.h"
#include "week/new_week.h"

namespace hrk {

void Form_Load(Program& program) {
    program.ui.SetFocus({ControlId::txtShiftStart, 0});
    std::error_code error;
    if (!std::filesystem::exists(program.folder / kSessionFileName, error) && !error) {
        StartNewWeek(program);
        return;
    }
    const IoResult loaded = LoadSession(program);
    if (!loaded) {
        program.ui.Beep();
        program.ui.Ask(UnreadableSessionMessage(loaded));
        program.keepUnreadableSession = true;
        StartNewWeek(program);
    }
}

}  // namespace hrk
