/*
 * Turns the weeks read from the log into CSV text and runs the export that every output form
 * shares. ExportLog checks the target, finds and reads the log, parses it, has render build the
 * bytes in memory and only then writes. The first step that fails sets the status and ends the
 * run, so the target is not touched until a complete rendering exists. CsvExportMessage and
 * CsvExportLine later pick their wording by that status and read the fields the failed step
 * filled.
 */
#include "log/log_csv.h"

#include <optional>
#include <system_error>

#include "log/failure_messages.h"
#include "log/log_file.h"
#include "log/log_values.h"
#include "log/own_files.h"
#include "storage/file_io.h"

namespace hrk {

// Text with none of the four special characters comes back as it is, the empty text included.
// Otherwise a,"b" becomes "a,""b""".
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        // A quote inside a quoted field is doubled, or a reader would take it for the end of the
        // field.
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string LogCsv(const std::vector<LoggedWeek>& weeks) {
    std::string out =
        "Week Start,Week End,Day,Date,Shift Start,Lunch Start,Lunch End,Shift End,Hours Worked,Minutes Worked\r\n";
    for (const LoggedWeek& week : weeks) {
        const std::string start = IsoDate(LoggedDate(week.weekStart));
        const std::string end = IsoDate(LoggedDate(week.weekEnd));
        // Settled for the whole week, since one cell cannot tell: "08:00" is a 24-hour time or a
        // 12-hour one that lost its half.
        const bool twelveHour = LoggedInTwelveHours(week);
        for (int d = 0; d < kDays; ++d) {
            const LoggedDay& day = week.days[d];
            out += start + ',' + end + ',' + std::string(lblDay[d]) + ',' + IsoDate(LoggedDate(day.date));
            // The comma goes in even when the clock has no value, so each row keeps its ten
            // columns.
            for (const std::string& clock : day.clocks) out += ',' + ClockText24(ClockMinutes(clock, twelveHour));
            const std::optional<WorkedTime> worked = ReadWorkedTime(day.timeWorked);
            // "08.50 hrs." fills these two columns with 8.50 and 510; a text that cannot be read
            // leaves both empty.
            out += ',' + HoursText(worked) + ',' + (worked ? std::to_string(worked->minutes) : std::string()) + "\r\n";
        }
    }
    return out;
}

CsvExport ExportLogAsCsv(const std::filesystem::path& folder, const std::filesystem::path& target) {
    return ExportLog(folder, target, LogForm::Csv, [](const std::vector<LoggedWeek>& weeks, std::string& bytes) {
        bytes = LogCsv(weeks);
        return IoResult{};
    });
}

CsvExport ExportLog(const std::filesystem::path& folder, const std::filesystem::path& target, LogForm form,
                    const LogRenderer& render) {
    CsvExport result;
    // Set before the first return, because the messages name the form for a refused target or a
    // bad log.
    result.form = form;
    if (IsProgramFile(folder, target)) {
        result.status = CsvExport::Status::OwnFile;
        result.target = PathText(target.filename());
        return result;
    }
    const std::filesystem::path log = folder / kLogFileName;
    std::error_code error;
    // exists also gives false when the lookup itself fails. Only a false without an error means
    // there is no log; otherwise the read below goes ahead and reports the reason.
    if (!std::filesystem::exists(log, error) && !error) {
        result.status = CsvExport::Status::NoLog;
        return result;
    }
    std::string bytes;
    if (IoResult read = ReadWholeFile(log, bytes); !read) {
        result.status = CsvExport::Status::ReadFailed;
        result.io = std::move(read);
        return result;
    }
    LogReading reading = ReadLog(bytes);
    if (!reading) {
        result.status = CsvExport::Status::BadLog;
        // The weeks before the bad line travel along in reading but are not exported: one bad line
        // stops the whole export.
        result.reading = std::move(reading);
        return result;
    }
    std::string rendered;
    IoResult written = render(reading.weeks, rendered);
    // Skipped when render failed. Both failures end as WriteFailed, with the details in io.
    if (written) written = WriteExportFile(target, rendered);
    if (!written) {
        result.status = CsvExport::Status::WriteFailed;
        result.io = std::move(written);
    }
    return result;
}

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation and returns it unchanged, so CsvExportLine
// prints it in English.
std::string FormName(LogForm form) {
    return form == LogForm::Csv ? QT_TRANSLATE_NOOP("Message", "CSV file") : QT_TRANSLATE_NOOP("Message", "workbook");
}
std::string ExportTitle(LogForm form) {
    return form == LogForm::Csv ? QT_TRANSLATE_NOOP("Message", "Export Log as CSV")
                                : QT_TRANSLATE_NOOP("Message", "Export Log as Workbook");
}

}  // namespace

// Call it only for a failed export: Written would fall through to the text about a bad log line.
Message CsvExportMessage(const CsvExport& failure) {
    switch (failure.status) {
        case CsvExport::Status::NoLog: return NoLogMessage();
        case CsvExport::Status::ReadFailed: return IoFailureMessage(failure.io, false);
        case CsvExport::Status::WriteFailed: return IoFailureMessage(failure.io, true);
        case CsvExport::Status::OwnFile: {
            Message m{{}, ExportTitle(failure.form), Icon::Exclamation, Buttons::Ok, Button::Ok};
            m.Say(QT_TRANSLATE_NOOP("Message",
                                    "\"%1\" is one of the program's own files.\r\n"
                                    "Please choose another name for the %2."),
                  {{failure.target}, {FormName(failure.form), kMessageContext}});
            return m;
        }
        case CsvExport::Status::BadLog:
        case CsvExport::Status::Written: break;
    }
    Message m{{}, ExportTitle(failure.form), Icon::Exclamation, Buttons::Ok, Button::Ok};
    m.Say(
        QT_TRANSLATE_NOOP("Message",
                          "The time log \"hrklog.txt\" could not be read: line %1 should be %2.\r\n"
                          "No %3 was written."),
        {{std::to_string(failure.reading.line)}, {failure.reading.problem}, {FormName(failure.form), kMessageContext}});
    return m;
}

std::string CsvExportLine(const CsvExport& failure) {
    switch (failure.status) {
        case CsvExport::Status::NoLog: return "there is no time log (hrklog.txt) in this folder";
        case CsvExport::Status::ReadFailed: return "hrklog.txt could not be read: " + failure.io.reason;
        // The name comes from io here, since target is filled only for OwnFile.
        case CsvExport::Status::WriteFailed: return failure.io.file + " could not be written: " + failure.io.reason;
        case CsvExport::Status::OwnFile: return failure.target + " is one of the program's own files";
        case CsvExport::Status::BadLog:
        case CsvExport::Status::Written: break;
    }
    return "hrklog.txt, line " + std::to_string(failure.reading.line) + ": should be " + failure.reading.problem +
           "; no " + FormName(failure.form) + " was written";
}

}  // namespace hrk
