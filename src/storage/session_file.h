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

IoResult SaveSession(const std::filesystem::path& folder, const WeekSheet& sheet);
// Reads folder/hrk.ses into record. A file that cannot be read leaves record
// as it was and gives the failure; a corrupt one throws CorruptFile.
[[nodiscard]] IoResult LoadSession(const std::filesystem::path& folder, SessionRecord& record);

}  // namespace hrk
