#include "storage/session_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "core/clock_text.h"
#include "storage/corrupt_file.h"
#include "storage/record_file.h"

namespace hrk {
namespace {

constexpr RecordFileKind kFile = RecordFileKind::Session;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The masks the date and overtime editors work on, position by position.
bool FitsMask(std::string_view t, std::string_view mask) {
    if (t.size() != mask.size()) return false;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == '9' ? !IsDigit(t[i]) : t[i] != mask[i]) return false;
    }
    return true;
}
bool IsDateText(std::string_view t) { return FitsMask(t, kDateMask); }
bool IsOvertimeText(std::string_view t) { return FitsMask(t, kOvertimeMask); }

constexpr TextRule kClockRule{5, kBlankClock, IsClockText};
// Results, totals, pay and weekday names are short renderings.
constexpr TextRule kDisplayRule{64, ""};
constexpr TextRule kDateRule{10, kEmptyDate, IsDateText};
// The notes are the user's own words: what cannot be kept whole is cut rather
// than thrown away.
constexpr TextRule kCommentRule{kMaxNotesCharacters, "", nullptr, true};
constexpr TextRule kOvertimeRule{10, kZeroHm, IsOvertimeText};

// The day digit and kind digit of the clock field holding the focus marker,
// or "" (naming no field) when none does.
std::string FocusRecord(const WeekSheet& sheet) {
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) {
            if (sheet.Entry(kind, d).tag == FocusMarker(kind, d)) {
                return {static_cast<char>('0' + d), static_cast<char>('0' + static_cast<int>(kind))};
            }
        }
    }
    return {};
}

// The day digit and kind digit of a clock field; anything else names none.
std::optional<FocusedField> FocusedFieldOf(std::string_view record) {
    if (record.size() != 2 || record[0] < '0' || record[0] > '6' || record[1] < '1' || record[1] > '4') {
        return std::nullopt;
    }
    return FocusedField{static_cast<EntryKind>(record[1] - '0'), record[0] - '0'};
}

// The selectors of hrk.ses hold -1, 0 or 1; any other index selects nothing.
void ReadAmPmSelector(RecordReader& file, AmPmSelector& selector) {
    selector.SetListIndex(static_cast<int>(ReadWholeNumberField(file, kFile, -1, 1, -1)));
}

}  // namespace

std::string WriteSession(const WeekSheet& sheet) {
    std::string bytes;
    RecordWriter file(bytes);
    file.WriteLine({Field::Flag(sheet.cboAMPM(0).enabled)});
    for (int d = 0; d < kDays; ++d) {
        file.WriteLine({Field::Text(sheet.txtShiftStart[d].text), Field::Text(sheet.txtShiftEnd[d].text)});
        file.WriteLine({Field::Text(sheet.txtLunchStart[d].text), Field::Text(sheet.txtLunchEnd[d].text)});
        file.WriteLine({Field::Text(sheet.txtHoursWorked[d])});
        file.WriteLine({Field::Number(sheet.cboAMPM(d).ListIndex()), Field::Number(sheet.cboAMPM2(d).ListIndex())});
        file.WriteLine({Field::Number(sheet.cboAMPM3(d).ListIndex()), Field::Number(sheet.cboAMPM4(d).ListIndex())});
        file.WriteLine({Field::Flag(sheet.txtLunchStart[d].enabled)});
    }
    file.WriteLine({Field::Text(sheet.txtTotalHoursWorked)});
    file.WriteLine({Field::Text(FocusRecord(sheet))});
    file.WriteLine({Field::Text(sheet.txtWeekStart), Field::Text(sheet.txtWeekEnd), Field::Text(sheet.txtDayOfWeek[0]),
                    Field::Text(sheet.txtDayOfWeek[1])});
    file.WriteLine({Field::Text(sheet.txtPayEarned)});
    file.WriteLine({Field::Text(sheet.txtComment)});
    file.WriteLine({Field::Text(sheet.txtOvertime)});
    file.WriteLine({Field::Flag(sheet.txtOvertimeEnabled)});
    return bytes;
}

SessionRecord ReadSession(std::string_view bytes) {
    // A newly opened main window has every field enabled; the file's flags
    // only switch fields off.
    SessionRecord record;
    WeekSheet& sheet = record.sheet;
    RecordReader file(bytes);
    const bool twelveHour = ReadFlagField(file, kFile, true);
    for (int d = 0; d < kDays; ++d) {
        ReadTextField(file, kFile, sheet.txtShiftStart[d].text, kClockRule);
        ReadTextField(file, kFile, sheet.txtShiftEnd[d].text, kClockRule);
        ReadTextField(file, kFile, sheet.txtLunchStart[d].text, kClockRule);
        ReadTextField(file, kFile, sheet.txtLunchEnd[d].text, kClockRule);
        ReadTextField(file, kFile, sheet.txtHoursWorked[d], kDisplayRule);
        for (const EntryKind kind : kEntryKinds) ReadAmPmSelector(file, sheet.Entry(kind, d).selector);
        if (!ReadFlagField(file, kFile, true)) DisableLunchFields(sheet, d);
        if (!twelveHour) DisableAmPmSelectors(sheet, d);
    }
    ReadTextField(file, kFile, sheet.txtTotalHoursWorked, kDisplayRule);
    record.focus = FocusedFieldOf(ReadFocusRecord(file));
    ReadTextField(file, kFile, sheet.txtWeekStart, kDateRule);
    ReadTextField(file, kFile, sheet.txtWeekEnd, kDateRule);
    ReadTextField(file, kFile, sheet.txtDayOfWeek[0], kDisplayRule);
    ReadTextField(file, kFile, sheet.txtDayOfWeek[1], kDisplayRule);
    ReadTextField(file, kFile, sheet.txtPayEarned, kDisplayRule);
    ReadTextField(file, kFile, sheet.txtComment, kCommentRule);
    ReadTextField(file, kFile, sheet.txtOvertime, kOvertimeRule);
    if (!ReadFlagField(file, kFile, true)) sheet.txtOvertimeEnabled = sheet.lblOvertimeEnabled = false;
    return record;
}

namespace {

// What the pending session's first line says of the log: its size and a
// 64-bit FNV-1a checksum, enough to tell the log CLEAR ALL wrote from the one
// it replaced.
std::string LogMark(std::string_view log) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : log) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char mark[64];
    std::snprintf(mark, sizeof mark, "hrklog.txt %zu %016llx\r\n", log.size(), static_cast<unsigned long long>(hash));
    return mark;
}

bool PendingExists(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_symlink(folder / kPendingSessionFileName, error) ||
           std::filesystem::exists(folder / kPendingSessionFileName, error);
}

}  // namespace

IoResult SaveSession(const std::filesystem::path& folder, const WeekSheet& sheet, PendingWeek pending) {
    return SaveSessionBytes(folder, WriteSession(sheet), pending);
}

IoResult SaveSessionBytes(const std::filesystem::path& folder, std::string_view session, PendingWeek pending) {
    IoResult saved = WriteFileAtomically(folder / kSessionFileName, session);
    if (!saved && !saved.committed) return saved;
    if (pending == PendingWeek::Kept) return saved;
    // A pending session left by CLEAR ALL would otherwise be rolled forward
    // over this one at the next start.
    if (IoResult removed = RemovePendingSession(folder); !removed && !removed.committed) return removed;
    return saved;
}

IoResult SavePendingSession(const std::filesystem::path& folder, const WeekSheet& sheet, std::string_view logAfter) {
    return WriteFileAtomically(folder / kPendingSessionFileName, LogMark(logAfter) + WriteSession(sheet));
}

IoResult RemovePendingSession(const std::filesystem::path& folder) {
    if (!PendingExists(folder)) return {};
    return RemoveFile(folder / kPendingSessionFileName);
}

PendingSettlement SettlePendingSession(const std::filesystem::path& folder, const std::filesystem::path& log) {
    PendingSettlement settled;
    if (!PendingExists(folder)) return settled;
    std::string pending;
    std::string logBytes;
    IoResult read = ReadWholeFile(folder / kPendingSessionFileName, pending);
    if (read) {
        read = ReadWholeFile(log, logBytes);
        // No log at all is the one a first CLEAR ALL had not yet made; a
        // name that cannot even be looked at is no answer.
        std::error_code error;
        if (!read && std::filesystem::symlink_status(log, error).type() == std::filesystem::file_type::not_found) {
            read = {};
        }
    }
    if (!read) {
        // Not knowing whether the week was logged, neither week may win: a
        // roll back would have the logged week logged again, a roll forward
        // would drop a week the log lacks.
        settled.outcome = PendingSettlement::Unread;
        settled.failure = read;
        return settled;
    }
    const std::string::size_type lineEnd = pending.find("\r\n");
    const std::string mark = lineEnd == std::string::npos ? std::string() : pending.substr(0, lineEnd + 2);
    // "hrklog.txt SIZE CHECKSUM": the log CLEAR ALL wrote, perhaps with more
    // written after it since.
    const std::string::size_type sizeAt = mark.find(' ') + 1;
    const std::size_t size = sizeAt == 0 ? 0 : std::strtoull(mark.c_str() + sizeAt, nullptr, 10);
    const bool committed = !mark.empty() && size <= logBytes.size() &&
                           LogMark(std::string_view(logBytes).substr(0, size)) == mark;
    if (!committed) {
        // The log is not the one CLEAR ALL was writing: its commit never
        // happened, and hrk.ses still holds the week the log lacks.
        // A pending file that stays is looked at again at the next start.
        settled.outcome = PendingSettlement::RolledBack;
        RemovePendingSession(folder);
        return settled;
    }
    settled.outcome = PendingSettlement::RolledForward;
    settled.session = pending.substr(mark.size());
    IoResult written = WriteFileAtomically(folder / kSessionFileName, settled.session);
    if (!written && !written.committed) {
        settled.failure = written;
        return settled;
    }
    // Should it stay, the next start writes the same week again.
    RemovePendingSession(folder);
    return settled;
}

IoResult LoadSession(const std::filesystem::path& folder, SessionRecord& record) {
    std::string bytes;
    IoResult result = ReadWholeFile(folder / kSessionFileName, bytes);
    if (result) record = ReadSession(bytes);
    return result;
}

}  // namespace hrk
