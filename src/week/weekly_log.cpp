#include "week/weekly_log.h"

#include <optional>
#include <string_view>
#include <system_error>

#include "core/number_format.h"
#include "storage/file_io.h"
#include "log/failure_messages.h"

namespace hrk {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// TrimLog keeps the header's first nine lines and drops the header's closing
// empty line together with the oldest entry's first 24 lines; the oldest
// entry's own closing empty line then closes the header.
constexpr std::size_t kFirstDroppedLine = 9;
constexpr std::size_t kFirstKeptLine = kFirstDroppedLine + kLogEntryLines;

std::filesystem::path LogPath(const std::filesystem::path& folder) { return folder / kLogFileName; }

LogResult Failed(const std::filesystem::path& path, const std::error_code& error, bool writing) {
    LogResult result;
    result.ok = false;
    result.file = PathText(path.filename());
    result.reason = error.message();
    result.writing = writing;
    return result;
}

LogResult From(IoResult io, bool writing) {
    LogResult result;
    static_cast<IoResult&>(result) = std::move(io);
    result.writing = writing;
    return result;
}

// Lines end at CR LF; text after the last CR LF is a line of its own.
std::size_t CountLines(std::string_view bytes) {
    std::size_t lines = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find(kCrLf, start)) != std::string_view::npos; start = end + kCrLf.size()) {
        ++lines;
    }
    return lines + (start < bytes.size() ? 1 : 0);
}

// The number of weeks a log holds, counted by its lines rather than its bytes:
// a week of 100 hours or more has a longer total line, which would make a byte
// count see more weeks than there are.
double EntriesHeld(std::string_view bytes) {
    return (static_cast<double>(CountLines(bytes)) - static_cast<double>(kLogHeaderLines)) /
           static_cast<double>(kLogEntryLines);
}

// The log after one trim: the header and all entries but the oldest, or
// nullopt when the log is small enough to be deleted instead.
std::optional<std::string> Trimmed(std::string_view bytes) {
    if (bytes.size() < kSmallLogSize) return std::nullopt;
    std::string kept;
    kept.reserve(bytes.size());
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find(kCrLf, start);
        if (end == std::string_view::npos) end = bytes.size();
        if (number < kFirstDroppedLine || number >= kFirstKeptLine) {
            kept += bytes.substr(start, end - start);
            kept += kCrLf;
        }
        ++number;
        start = end + kCrLf.size();
    }
    return kept;
}

// The log as it stands, made whole where an earlier failure left it without
// its header: a file holding nothing or only the start of a header is no log
// yet, and a log that begins with an entry gets the header in front, so that
// trimming by line numbers cuts between entries again.
std::string WithHeader(std::string bytes) {
    static const std::string header = LogHeader();
    if (header.compare(0, bytes.size(), bytes) == 0) return {};
    if (bytes.compare(0, kLogEntryStart.size(), kLogEntryStart) == 0) return header + bytes;
    return bytes;
}

// Puts the new log in place in one step: the log is either all new or all
// old, whatever fails on the way. nullopt deletes it.
LogResult Commit(const std::filesystem::path& path, const std::optional<std::string>& log) {
    if (!log) return From(RemoveFile(path), true);
    return From(WriteFileAtomically(path, *log), true);
}

// Whether the log exists; a folder that cannot be searched counts as a
// failure to read the log.
LogResult LogExists(const std::filesystem::path& path, bool& exists) {
    std::error_code error;
    exists = std::filesystem::exists(path, error);
    if (error) return Failed(path, error, false);
    return {};
}

double MaxLogSize(Program& program) { return LeadingNumber(program.prefs.Get().txtMaxLogSize); }

}  // namespace

LogResult PlanWeekForLog(Program& program, LogChange& change) {
    change = {};
    const double limit = MaxLogSize(program);
    const std::filesystem::path path = LogPath(program.folder);
    bool exists = false;
    if (LogResult r = LogExists(path, exists); !r) return r;
    // The trim and the append are worked out in memory and written as one
    // new log, so a failure at any point leaves the old log as it was.
    std::optional<std::string> log;
    std::string bytes;
    if (exists) {
        if (IoResult r = ReadWholeFile(path, bytes); !r) return From(std::move(r), false);
        log = WithHeader(bytes);
        // Nothing worth keeping: no log is left rather than an empty one.
        if (log->empty()) log.reset();
        if (log && limit <= EntriesHeld(*log)) log = Trimmed(*log);
    }
    // With a limit of 0 the log only shrinks.
    if (limit > 0) {
        if (!log) log = LogHeader();
        *log += LogEntry(program.sheet);
        change.appends = true;
    }
    change.log = std::move(log);
    change.needed = change.log ? !exists || *change.log != bytes : exists;
    return {};
}

LogResult CommitLogChange(Program& program, const LogChange& change) {
    if (!change.needed) return {};
    return Commit(LogPath(program.folder), change.log);
}

LogResult AppendWeekToLog(Program& program) {
    LogChange change;
    if (LogResult planned = PlanWeekForLog(program, change); !planned) return planned;
    return CommitLogChange(program, change);
}

LogResult ShrinkLogToLimit(Program& program) {
    const double limit = MaxLogSize(program);
    const std::filesystem::path path = LogPath(program.folder);
    bool exists = false;
    if (LogResult r = LogExists(path, exists); !r || !exists) return r;
    std::string bytes;
    if (IoResult r = ReadWholeFile(path, bytes); !r) return From(std::move(r), false);
    // All the trims at once, so the log is never left half way down.
    std::optional<std::string> log = bytes;
    while (log && limit < EntriesHeld(*log)) log = Trimmed(*log);
    if (log && *log == bytes) return {};
    return Commit(path, log);
}

LogResult TrimLog(const std::filesystem::path& folder) {
    const std::filesystem::path path = LogPath(folder);
    bool exists = false;
    if (LogResult r = LogExists(path, exists); !r || !exists) return r;
    std::string bytes;
    if (IoResult r = ReadWholeFile(path, bytes); !r) return From(std::move(r), false);
    return Commit(path, Trimmed(bytes));
}

void WarnLogFailure(Program& program, const LogResult& failure) {
    program.ui.Alert(IoFailureMessage(failure, failure.writing));
}

}  // namespace hrk
