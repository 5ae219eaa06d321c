#pragma once
// hrk.ses: the week being edited, carried from one run to the next as 50
// records: the texts as displayed, the selector indexes, the enabled states
// and the clock field that had the focus.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"
#include "storage/file_io.h"

namespace hrk {

inline constexpr const char* kSessionFileName = "hrk.ses";

// The clock field a session names as the one that had the focus.
struct FocusedField {
    EntryKind kind;
    int d;
    friend bool operator==(const FocusedField&, const FocusedField&) = default;
};

// hrk.ses as read. The sheet is what a newly opened window holds with the
// file's texts, selector indexes and enabled states in it; no field carries a
// focus marker. Putting it in front of the user (the selector handlers run,
// the focus goes back) is the start's work (week/main_window.h).
struct SessionRecord {
    WeekSheet sheet;
    std::optional<FocusedField> focus;  // none when the file names no field
};

// The bytes of hrk.ses for the sheet.
std::string WriteSession(const WeekSheet& sheet);
// The record of the bytes. Throws CorruptFile when the file ends early or a
// field holds a token of the wrong kind.
SessionRecord ReadSession(std::string_view bytes);

// A saved session supersedes a pending one (below) and removes it, unless
// the pending week is kept: the start could not tell whether its CLEAR ALL
// was committed, and the week being saved may be in the log already.
enum class PendingWeek { Superseded, Kept };
IoResult SaveSession(const std::filesystem::path& folder, const WeekSheet& sheet,
                     PendingWeek pending = PendingWeek::Superseded);
// The same for bytes WriteSession made.
IoResult SaveSessionBytes(const std::filesystem::path& folder, std::string_view session,
                          PendingWeek pending = PendingWeek::Superseded);
// Reads folder/hrk.ses into record. A file that cannot be read leaves record
// as it was and gives the failure; a corrupt one throws CorruptFile.
[[nodiscard]] IoResult LoadSession(const std::filesystem::path& folder, SessionRecord& record);

// CLEAR ALL changes two files, the log and hrk.ses, and a crash between their
// renames must not leave the logged week in hrk.ses, to be logged again. The
// new session is therefore written first, whole and synced, under this name,
// together with the size and a checksum of the log that is to follow; the
// log's rename is then the one commit point. A session saved later
// supersedes it (SaveSession removes it).
inline constexpr const char* kPendingSessionFileName = ".hrk.ses.pending";
IoResult SavePendingSession(const std::filesystem::path& folder, const WeekSheet& sheet, std::string_view logAfter);
// Removes it if it is there; nothing is synced when there is none.
IoResult RemovePendingSession(const std::filesystem::path& folder);

// The start's look at a pending session: the log as it stands tells whether
// CLEAR ALL's commit happened. If it did (the log is the one CLEAR ALL wrote,
// or begins with it), hrk.ses gets the new week (rolled forward); if not,
// the pending file goes and hrk.ses keeps the old week (rolled back). Only
// what was read decides: when the pending file or the log cannot be read
// (a missing log is an empty one), nothing is settled and the pending file
// stays for the next look (unread).
struct PendingSettlement {
    enum Outcome { None, RolledForward, RolledBack, Unread } outcome = None;
    // Unread: which file could not be read, and why. A roll forward that
    // could not write hrk.ses: the failure. The new week's bytes are here for
    // the start to show all the same; the pending file stays until a session
    // is saved.
    IoResult failure;
    std::string session;
};
PendingSettlement SettlePendingSession(const std::filesystem::path& folder, const std::filesystem::path& log);

}  // namespace hrk
