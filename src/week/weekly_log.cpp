#include "week/weekly_log.h"

#include <optional>
#include <system_error>

#include "core/number_format.h"
#include "storage/file_io.h"
#include "log/failure_messages.h"

namespace hrk {
namespace {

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
        log = LogWithHeader(bytes);
        // Nothing worth keeping: no log is left rather than an empty one.
        if (log->empty()) log.reset();
        if (log && limit <= LogEntriesHeld(*log)) log = TrimmedLog(*log);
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
    while (log && limit < LogEntriesHeld(*log)) log = TrimmedLog(*log);
    if (log && *log == bytes) return {};
    return Commit(path, log);
}

LogResult TrimLog(const std::filesystem::path& folder) {
    const std::filesystem::path path = LogPath(folder);
    bool exists = false;
    if (LogResult r = LogExists(path, exists); !r || !exists) return r;
    std::string bytes;
    if (IoResult r = ReadWholeFile(path, bytes); !r) return From(std::move(r), false);
    return Commit(path, TrimmedLog(bytes));
}

void WarnLogFailure(Program& program, const LogResult& failure) {
    program.ui.Alert(IoFailureMessage(failure, failure.writing));
}

}  // namespace hrk
