#pragma once
// A record file that ends before its last field. It is thrown where the read
// fails and caught at the edge of the event handler, which then runs
// ReportCorruptFile; files close on the way out.

#include <stdexcept>

#include "core/program.h"

namespace hrk {

enum class RecordFileKind { Session, Configuration };

struct CorruptFile : std::runtime_error {
    CorruptFile(RecordFileKind f, bool text)
        : std::runtime_error("corrupt record file"), file(f), textDue(text) {}
    RecordFileKind file;
    bool textDue;  // the session file's text readers report it in other words
};

// The warning, the deletion of the file, the closing of the windows (the main
// window's closing saves the session) and, for the session file, its removal.
// The caller ends the program afterwards.
void ReportCorruptFile(Program& program, const CorruptFile& corrupt);
Message CorruptFileMessage(const CorruptFile& corrupt);

}  // namespace hrk
