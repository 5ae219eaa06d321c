#pragma once
// hrk.ses: the week being edited, carried from one run to the next as 50
// records: the texts as displayed, the selector indexes, the enabled states
// and the clock field that had the focus.

#include <string>
#include <string_view>

#include "core/program.h"
#include "storage/file_io.h"

namespace hrk {

inline constexpr const char* kSessionFileName = "hrk.ses";

// The bytes of hrk.ses for the sheet.
std::string WriteSession(const WeekSheet& sheet);
// Fills the sheet from the bytes: selectors through SetSelector (their
// handlers run), enabled states, and the focus through the toolkit. Throws
// CorruptFile when the file ends early.
void ReadSession(Program& program, std::string_view bytes);

IoResult SaveSession(const Program& program);
// Reads folder/hrk.ses. A file that cannot be read leaves the sheet as it was
// and gives the failure; a corrupt one throws CorruptFile.
[[nodiscard]] IoResult LoadSession(Program& program);

}  // namespace hrk
