#pragma once
// A record file that ends before its last field. It is thrown where the read
// fails and caught at the edge of the event handler, which then runs
// ReportCorruptFile; files close on the way out.

#include <stdexcept>
#include <string>

#include "core/program.h"

namespace hrk {

enum class RecordFileKind { Session, Configuration };

struct CorruptFile : std::runtime_error {
    CorruptFile(RecordFileKind f, bool text)
        : std::runtime_error("corrupt record file"), file(f), textDue(text) {}
    RecordFileKind file;
    bool textDue;  // the session file's text readers report it in other words
};

// The warning, then the file is moved aside to hrk.ses.corrupt or
// hrk.cfg.corrupt (replacing an older copy) so that its owner can mend it,
// then the windows close; the main window's closing saves the session unless
// the session was the corrupt file. The caller ends the program afterwards,
// unless the user kept the main window open because its week could not be
// saved.
void ReportCorruptFile(Program& program, const CorruptFile& corrupt);
Message CorruptFileMessage(const CorruptFile& corrupt);
// hrk.ses.corrupt or hrk.cfg.corrupt.
std::string CorruptCopyName(RecordFileKind file);

}  // namespace hrk
