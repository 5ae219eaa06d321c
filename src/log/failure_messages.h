#pragma once
// What a failure below the handlers says to the user: the boxes the handlers
// show and the lines that go to stderr where no box can be shown. The layers
// below give failures as values (IoResult, CorruptFile) and never word them.

#include <string>

#include "core/ui.h"
#include "storage/corrupt_file.h"
#include "storage/file_io.h"

namespace hrk {

// The warning shown for a failed read or write; for a write whose file is in
// place but whose folder could not be synced, that it may not last.
Message IoFailureMessage(const IoResult& failure, bool writing);
// The same, in one line, for where no box can be shown.
std::string IoFailureLine(const IoResult& failure, bool writing);
// The warning shown for a file that could not be deleted.
Message DeleteFailureMessage(const IoResult& failure);
// The warning that a record file is corrupt and is set aside.
Message CorruptFileMessage(const CorruptFile& corrupt);
// The warning when an action stopped on a failure of its own (memory ran
// out, say) rather than one it reports itself: the week is put back as it was
// before the action, and the reason says what failed.
Message InterruptedActionMessage(const std::string& reason);
// The same, in one line, for where no box can be shown.
std::string InterruptedActionLine(const std::string& reason);
// The log of finished weeks (hrklog.txt) is not there to show or export.
Message NoLogMessage();

}  // namespace hrk
