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

// The warning at the start when hrk.ses is there but cannot be read: it is
// kept, and the week begun in its place is not saved over it.
Message UnreadableSessionMessage(const IoResult& failure);

// Whether the sheet may go to hrk.ses: not a sheet that was never set up, nor
// one begun in place of an unreadable session that is being kept.
bool SessionMayBeSaved(const Program& program);

// The main window's closing without a word: the preferences are discarded,
// the other windows closed and the sheet saved (unless the week must not be
// written: never set up, or hrk.ses was unreadable or corrupt at the start).
// For a closing that cannot ask (a signal, the desktop session ending); the
// caller tells the failure where it can, e.g. IoFailureLine on stderr.
IoResult SaveSessionAtClosing(Program& program);

// The main window's closing when the user can be asked: as above, and a
// failed save is reported with Retry, Keep Open and Close Without Saving.
// Returns false when the window is to stay open.
bool Form_QueryUnload(Program& program);
Message SaveFailedAtClosingMessage(const IoResult& failure);

}  // namespace hrk
