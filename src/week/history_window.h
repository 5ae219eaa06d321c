#pragma once
// The History window's handlers: what it shows as it opens, the weekly
// target set in it, and the menu command that opens it.

#include "core/program.h"
#include "storage/target_file.h"
#include "week/history.h"
#include "log/log_file.h"

namespace hrk {

struct HistoryView {
    LogReading log;  // hrklog.txt as read, as far as it reads
    int targetHundredths = kDefaultTargetHundredths;
    bool decimal = true;  // the display choice of the preferences
    History history;      // of the log, the sheet's week and the target
};

// Reads hrklog.txt through ReadLog and the target of hrk.tgt, and works the
// figures out with the week in the sheet on top. Nothing is written but a
// damaged hrk.tgt set aside: it is told, moved to hrk.tgt.corrupt and the
// default taken. A log or target that cannot be read is told in a box; the
// window opens without it. A corrupt hrk.cfg throws, as every first use of
// the preferences does.
HistoryView LoadHistoryView(Program& program);

// The target typed in the window, saved to hrk.tgt (a failure is told in a
// box) and the figures worked out again.
void SetWeeklyTarget(Program& program, HistoryView& view, int hundredths);

// What the window says of a log that does not read whole, or "" for one that
// does. The line and what it should be are put into the English source.
inline constexpr const char* kDamagedLogNotice =
    QT_TRANSLATE_NOOP("History",
                      "The time log \"hrklog.txt\" could not be read from line %1 on: it should be %2. "
                      "The weeks before it are shown; the file is not changed.");

// Time Log > History...
void mnuHistory_Click(Program& program);

}  // namespace hrk
