#include "week/startup.h"

#include <filesystem>
#include <system_error>

#include "storage/config_file.h"
#include "storage/file_io.h"
#include "storage/session_file.h"
#include "week/weekly_log.h"
#include "week/new_week.h"

namespace hrk {

void Form_Load(Program& program) {
    program.ui.SetFocus({ControlId::txtShiftStart, 0});
    // A save cut short by a crash leaves its temporary file; the file it was
    // to replace is still whole, so the leftover is only clutter.
    RemoveStaleTemporaryFiles(program.folder, {kSessionFileName, kConfigFileName, kLogFileName});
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
