#pragma once
// A record file that ends before its last field. It is thrown where the read
// fails and caught at the edge of the event handler, which then runs
// ReportCorruptFile (week/main_window.h); files close on the way out.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "storage/file_io.h"

namespace hrk {

// WeeklyTarget is hrk.tgt, the History window's target (storage/target_file.h).
enum class RecordFileKind { Session, Configuration, WeeklyTarget };

struct CorruptFile : std::runtime_error {
    CorruptFile(RecordFileKind f, bool text) : std::runtime_error("corrupt record file"), file(f), textDue(text) {}
    RecordFileKind file;
    bool textDue;  // the session file's text readers report it in other words
};

// Moves the corrupt file aside to hrk.ses.corrupt, hrk.cfg.corrupt or hrk.tgt.corrupt
// (replacing an older copy) so that its owner can mend it, or deletes it when
// it cannot be moved. A file that stays gives the failure to delete it, with
// the reason of each attempt; the report of a corrupt file
// (ReportCorruptFile, week/main_window.h) runs it after the warning and
// tells it.
[[nodiscard]] IoResult SetCorruptFileAside(const std::filesystem::path& folder, RecordFileKind file);
// hrk.ses.corrupt, hrk.cfg.corrupt or hrk.tgt.corrupt.
std::string CorruptCopyName(RecordFileKind file);

}  // namespace hrk
