// Export Log as CSV: the log read back by its layout, as the log's own writer
// lays it out, and written as CSV in one piece or not at all.

#include "log/log_csv.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/program.h"
#include "storage/file_io.h"
#include "symlinks.h"
#include "temp_folder.h"

namespace hrk {
namespace {

namespace fs = std::filesystem;

// Every day of the week gets the same four times and result; days from
// `offFrom` on are left blank.
WeekSheet Week(bool twelveHour, const char* start, const char* end, std::array<const char*, 4> times, const char* hours,
               const char* blankHours, int offFrom, const char* total) {
    WeekSheet s;
    for (int d = 0; d < kDays; ++d) {
        for (int k = 0; k < 4; ++k) {
            ClockEntry& entry = s.Entry(kEntryKinds[k], d);
            entry.text = d < offFrom ? times[k] : "--:--";
            entry.selector.SetListIndex(k == 0 ? 0 : 1);
        }
        s.txtHoursWorked[d] = d < offFrom ? hours : blankHours;
        if (!twelveHour) DisableAmPmSelectors(s, d);
    }
    s.txtWeekStart = start;
    s.txtWeekEnd = end;
    s.txtTotalHoursWorked = total;
    return s;
}

// Three weeks: 12-hour with decimal results in the last week there is,
// whose end the window dated 01/02/0000; 12-hour in hours and minutes with
// a total of more than 100 hours and one selector that showed nothing;
// 24-hour from a Wednesday, overnight shifts.
std::string ThreeWeekLog() {
    const WeekSheet first = Week(true, "12/27/9999", "01/02/0000", {"08:00", "12:00", "12:30", "05:00"}, "08.50 hrs.",
                                 "00.00 hrs.", 5, "42.50 hrs.");
    WeekSheet second = Week(true, "12/14/2026", "12/20/2026", {"06:00", "12:00", "12:30", "10:00"}, "15 h, 30 m",
                            "00 h, 00 m", 7, "108 h, 30 m");
    second.cboAMPM4(6).SetListIndex(-1);
    const WeekSheet third = Week(false, "12/23/2026", "12/29/2026", {"22:00", "02:00", "02:30", "06:30"}, "08.00 hrs.",
                                 "00.00 hrs.", 3, "24.00 hrs.");
    return LogHeader() + LogEntry(first) + LogEntry(second) + LogEntry(third);
}

// Values only: ISO dates, none past 12/31/9999 or of the year 0; 24-hour
// times, none for a time whose half is unknown; hours and minutes worked.
const char* const kThreeWeekCsv =
    "Week Start,Week End,Day,Date,Shift Start,Lunch Start,Lunch End,Shift End,Hours Worked,Minutes Worked\r\n"
    "9999-12-27,,Monday,9999-12-27,08:00,12:00,12:30,17:00,8.50,510\r\n"
    "9999-12-27,,Tuesday,9999-12-28,08:00,12:00,12:30,17:00,8.50,510\r\n"
    "9999-12-27,,Wednesday,9999-12-29,08:00,12:00,12:30,17:00,8.50,510\r\n"
    "9999-12-27,,Thursday,9999-12-30,08:00,12:00,12:30,17:00,8.50,510\r\n"
    "9999-12-27,,Friday,9999-12-31,08:00,12:00,12:30,17:00,8.50,510\r\n"
    "9999-12-27,,Saturday,,,,,,0.00,0\r\n"
    "9999-12-27,,Sunday,,,,,,0.00,0\r\n"
    "2026-12-14,2026-12-20,Monday,2026-12-14,06:00,12:00,12:30,22:00,15.50,930\r\n"
    "2026-12-14,2026-12-20,Tuesday,2026-12-15,06:00,12:00,12:30,22:00,15.50,930\r\n"
    "2026-12-14,2026-12-20,Wednesday,2026-12-16,06:00,12:00,12:30,22:00,15.50,930\r\n"
    "2026-12-14,2026-12-20,Thursday,2026-12-17,06:00,12:00,12:30,22:00,15.50,930\r\n"
    "2026-12-14,2026-12-20,Friday,2026-12-18,06:00,12:00,12:30,22:00,15.50,930\r\n"
    "2026-12-14,2026-12-20,Saturday,2026-12-19,06:00,12:00,12:30,22:00,15.50,930\r\n"
    "2026-12-14,2026-12-20,Sunday,2026-12-20,06:00,12:00,12:30,,15.50,930\r\n"
    "2026-12-23,2026-12-29,Monday,2026-12-28,22:00,02:00,02:30,06:30,8.00,480\r\n"
    "2026-12-23,2026-12-29,Tuesday,2026-12-29,22:00,02:00,02:30,06:30,8.00,480\r\n"
    "2026-12-23,2026-12-29,Wednesday,2026-12-23,22:00,02:00,02:30,06:30,8.00,480\r\n"
    "2026-12-23,2026-12-29,Thursday,2026-12-24,,,,,0.00,0\r\n"
    "2026-12-23,2026-12-29,Friday,2026-12-25,,,,,0.00,0\r\n"
    "2026-12-23,2026-12-29,Saturday,2026-12-26,,,,,0.00,0\r\n"
    "2026-12-23,2026-12-29,Sunday,2026-12-27,,,,,0.00,0\r\n";

TEST(LogCsv, ThreeWeeksGiveOneRowOfValuesPerDay) {
    const LogReading reading = ReadLog(ThreeWeekLog());
    ASSERT_TRUE(reading) << "line " << reading.line << ": " << reading.problem;
    ASSERT_EQ(reading.weeks.size(), 3u);
    EXPECT_EQ(reading.weeks[1].total, "108 h, 30 m");
    EXPECT_EQ(LogCsv(reading.weeks), kThreeWeekCsv);
}

// Line ends turned into LF, the padding spaces trimmed and empty lines added
// at the end by an editor do not change what the log says.
TEST(LogCsv, LineFeedsAndTrimmedPaddingReadTheSame) {
    std::string plain;
    for (const char c : ThreeWeekLog()) {
        if (c != '\r') plain += c;
    }
    std::string trimmed;
    for (std::size_t start = 0; start < plain.size();) {
        std::size_t end = plain.find('\n', start);
        std::string line = plain.substr(start, end - start);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        trimmed += line + "\n";
        start = end + 1;
    }
    for (const std::string& log : {plain, trimmed, ThreeWeekLog() + "\r\n\r\n"}) {
        const LogReading reading = ReadLog(log);
        ASSERT_TRUE(reading) << "line " << reading.line << ": " << reading.problem;
        EXPECT_EQ(LogCsv(reading.weeks), kThreeWeekCsv);
    }
}

TEST(LogCsv, AHeaderAloneGivesTheHeadingRowOnly) {
    const LogReading reading = ReadLog(LogHeader());
    ASSERT_TRUE(reading);
    EXPECT_EQ(LogCsv(reading.weeks),
              "Week Start,Week End,Day,Date,Shift Start,Lunch Start,Lunch End,Shift End,Hours Worked,Minutes "
              "Worked\r\n");
}

// Replaces `from` by `to` at its first occurrence at or after line `atLine`
// (counted from 1).
std::string Edit(std::string log, std::size_t atLine, std::string_view from, std::string_view to) {
    std::size_t offset = 0;
    for (std::size_t line = 1; line < atLine; ++line) offset = log.find('\n', offset) + 1;
    const std::size_t at = log.find(from, offset);
    EXPECT_NE(at, std::string::npos) << from;
    return log.replace(at, from.size(), to);
}

struct DamageCase {
    const char* name;
    std::string log;
    std::size_t line;
    const char* problem;
};

// Lines 11 to 35 are the first week, 36 to 60 the second, 61 to 85 the third.
TEST(LogCsv, ADamagedLogNamesItsFirstBadLine) {
    const std::string log = ThreeWeekLog();
    const DamageCase cases[] = {
        {"header", Edit(log, 4, "MAXIMIZE", "maximize"), 4, "the log's header"},
        {"cut in the third week", log.substr(0, log.size() - 300), 75, "the rest of the week that begins on line 61"},
        {"heading", Edit(log, 36, "of 12/14", "of 12-14"), 36, "with its two dates"},
        {"day names", Edit(log, 46, "Friday", "Fri"), 47, "the names of the days"},
        {"cell moved by a column", Edit(log, 40, "06:00 AM      ", " 06:00 AM     "), 40, "the Shift Start times"},
        {"no clock", Edit(log, 43, "10:00 PM", "10:00 XM"), 43, "the Shift End times"},
        {"minute 60", Edit(log, 41, "12:00 PM", "12:60 PM"), 41, "the Lunch Start times"},
        {"result over its zone", Edit(log, 45, "15 h, 30 m    ", "15 h, 30 m mor"), 45, "the times worked"},
        {"total missing", Edit(log, 55, "TOTAL TIME", "TOTAL"), 56, "the week's total"},
        {"closing rule", Edit(log, 33, "=====", "== =="), 34, "the rule that closes a week"},
    };
    for (const DamageCase& c : cases) {
        const LogReading reading = ReadLog(c.log);
        EXPECT_FALSE(reading) << c.name;
        EXPECT_EQ(reading.line, c.line) << c.name;
        EXPECT_NE(reading.problem.find(c.problem), std::string::npos) << c.name << ": " << reading.problem;
    }
}

TEST(CsvField, QuotesOnlyWhatNeedsItAndDoublesQuotes) {
    EXPECT_EQ(CsvField("08:00 AM"), "08:00 AM");
    EXPECT_EQ(CsvField(""), "");
    EXPECT_EQ(CsvField("08 h, 30 m"), "\"08 h, 30 m\"");
    EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CsvField("a\r\nb"), "\"a\r\nb\"");
}

class ExportTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    fs::path target = folder / "hrklog.csv";
};

TEST_F(ExportTest, WritesTheCsvOfTheLogInTheFolder) {
    test::WriteBytes(folder / "hrklog.txt", ThreeWeekLog());
    const CsvExport result = ExportLogAsCsv(folder.Path(), target);
    ASSERT_TRUE(result) << CsvExportLine(result);
    EXPECT_EQ(test::ReadBytes(target), kThreeWeekCsv);
}

// No half file: a log that does not read leaves no CSV, and an older CSV of
// the same name stays as it was.
TEST_F(ExportTest, ADamagedLogGivesTheMessageAndNoFile) {
    const std::string log = ThreeWeekLog();
    test::WriteBytes(folder / "hrklog.txt", log.substr(0, log.size() - 300));
    CsvExport result = ExportLogAsCsv(folder.Path(), target);
    EXPECT_EQ(result.status, CsvExport::Status::BadLog);
    EXPECT_FALSE(fs::exists(target));
    const Message message = CsvExportMessage(result);
    EXPECT_EQ(message.title, "Export Log as CSV");
    EXPECT_EQ(message.text,
              "The time log \"hrklog.txt\" could not be read: line 75 should be followed by the rest of the week "
              "that begins on line 61, but the log ends there.\r\nNo CSV file was written.");
    EXPECT_NE(CsvExportLine(result).find("hrklog.txt, line 75:"), std::string::npos);

    test::WriteBytes(target, "older export\r\n");
    result = ExportLogAsCsv(folder.Path(), target);
    EXPECT_EQ(result.status, CsvExport::Status::BadLog);
    EXPECT_EQ(test::ReadBytes(target), "older export\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

TEST_F(ExportTest, WithoutALogTheAnswerIsViewLogsAndNoFile) {
    const CsvExport result = ExportLogAsCsv(folder.Path(), target);
    EXPECT_EQ(result.status, CsvExport::Status::NoLog);
    EXPECT_EQ(CsvExportMessage(result).title, "File \"hrklog.txt\" Not Found!");
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(ExportTest, NeverWritesOverTheProgramsOwnFiles) {
    test::WriteBytes(folder / "hrklog.txt", ThreeWeekLog());
    test::WriteBytes(folder / "hrk.ses", "session");
    test::WriteBytes(folder / ".hrk.ses.pending", "waiting week");
    for (const char* name : {"hrk.ses", "hrk.cfg", "hrklog.txt", "hrk.txt", "hrk.tgt", ".hrk.ses.pending", ".hrk.lock"}) {
        const CsvExport result = ExportLogAsCsv(folder.Path(), folder / "." / name);
        EXPECT_EQ(result.status, CsvExport::Status::OwnFile) << name;
    }
    EXPECT_EQ(test::ReadBytes(folder / "hrk.ses"), "session");
    EXPECT_EQ(test::ReadBytes(folder / ".hrk.ses.pending"), "waiting week");
    EXPECT_EQ(test::ReadBytes(folder / "hrklog.txt"), ThreeWeekLog());
    EXPECT_FALSE(fs::exists(folder / "hrk.cfg"));
    EXPECT_FALSE(fs::exists(folder / "hrk.tgt"));
    EXPECT_FALSE(fs::exists(folder / ".hrk.lock"));
}

#ifdef _WIN32
// Windows' file systems ignore case: "HRK.CFG" is the configuration file,
// there or not yet, and an export under it would be read as one.
TEST_F(ExportTest, NeverWritesOverTheProgramsOwnFilesInAnotherCase) {
    test::WriteBytes(folder / "hrklog.txt", ThreeWeekLog());
    test::WriteBytes(folder / "hrk.ses", "session");
    for (const char* name : {"HRK.SES", "Hrk.Cfg", "HRKLOG.TXT", "HRK.txt"}) {
        const CsvExport result = ExportLogAsCsv(folder.Path(), folder / name);
        EXPECT_EQ(result.status, CsvExport::Status::OwnFile) << name;
    }
    EXPECT_EQ(test::ReadBytes(folder / "hrk.ses"), "session");
    EXPECT_EQ(test::ReadBytes(folder / "hrklog.txt"), ThreeWeekLog());
    EXPECT_FALSE(fs::exists(folder / "hrk.cfg"));
    EXPECT_FALSE(fs::exists(folder / "hrk.txt"));
}
#endif

// A name beyond ASCII (a CJK sign no Windows code page of the West holds)
// is written under that name, and told in a refusal as the user typed it.
TEST_F(ExportTest, NamesBeyondAsciiAreWrittenAndToldAsTyped) {
    test::WriteBytes(folder / "hrklog.txt", ThreeWeekLog());
    test::WriteBytes(folder / "hrk.ses", "session");
    const std::string name = "\xe9\x80\xb1-W\xc3\xb6" "che.csv";
    const CsvExport written = ExportLogAsCsv(folder.Path(), folder.Path() / PathFromText(name));
    ASSERT_TRUE(written) << CsvExportLine(written);
    EXPECT_EQ(test::ReadBytes(folder.Path() / PathFromText(name)), kThreeWeekCsv);

    const std::string own = "\xe9\x80\xb1-ses.csv";
    fs::create_hard_link(folder / "hrk.ses", folder.Path() / PathFromText(own));
    const CsvExport refused = ExportLogAsCsv(folder.Path(), folder.Path() / PathFromText(own));
    EXPECT_EQ(refused.status, CsvExport::Status::OwnFile);
    EXPECT_NE(CsvExportMessage(refused).text.find("\"" + own + "\""), std::string::npos)
        << CsvExportMessage(refused).text;
    EXPECT_EQ(test::ReadBytes(folder / "hrk.ses"), "session");
}

// Targets an export must refuse, whoever planted them: a link to a file of
// the user's (left as it was), a dangling link (nothing created where it
// points), a hard link to hrk.ses (the file itself under another name), and
// a folder, named as the user gave it. Nothing else appears in the folder.
TEST_F(ExportTest, RefusesLinksHardLinksToItsOwnFilesAndFolders) {
    test::WriteBytes(folder / "hrklog.txt", ThreeWeekLog());
    test::WriteBytes(folder / "hrk.ses", "session");
    test::WriteBytes(folder / "notes.txt", "my notes");
    fs::create_directory(folder / "shared");
    // Where the system makes no links, the other targets are still tried.
    const std::string noLinks = test::MakeSymlink("../notes.txt", folder / "shared" / "week.csv");
    const bool links = noLinks.empty();
    if (links) test::MakeSymlink("../planted.txt", folder / "shared" / "dangling.csv");
    fs::create_hard_link(folder / "hrk.ses", folder / "shared" / "ses.csv");
    struct Case {
        fs::path target;
        CsvExport::Status status;
        std::string named;
        std::string reason;
        bool link;
    };
    const std::string given = PathText(folder.Path()) + "/shared/";
    const Case cases[] = {
        {folder / "shared" / "week.csv", CsvExport::Status::WriteFailed, "week.csv", "It is a symbolic link", true},
        {folder / "shared" / "dangling.csv", CsvExport::Status::WriteFailed, "dangling.csv", "It is a symbolic link",
         true},
        {folder / "shared" / "ses.csv", CsvExport::Status::OwnFile, "ses.csv", "", false},
        {PathFromText(given), CsvExport::Status::WriteFailed, given, "Is a directory", false},
    };
    for (const Case& c : cases) {
        if (c.link && !links) continue;
        SCOPED_TRACE(PathText(c.target));
        const CsvExport result = ExportLogAsCsv(folder.Path(), c.target);
        EXPECT_EQ(result.status, c.status);
        const std::string text = CsvExportMessage(result).text;
        EXPECT_NE(text.find("\"" + c.named + "\""), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    }
    EXPECT_EQ(test::ReadBytes(folder / "notes.txt"), "my notes");
    EXPECT_FALSE(fs::exists(folder / "planted.txt"));
    EXPECT_EQ(test::ReadBytes(folder / "hrk.ses"), "session");
    if (links) {
        EXPECT_TRUE(test::IsSymlink(folder / "shared" / "week.csv"));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "shared"), {}), links ? 3 : 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 4);
    HRK_REQUIRE_UNLESS_WINE_LACKS(links ? std::string() : "the links were not tried: " + noLinks);
}

// What an export cut short by a crash leaves is removed at the next start;
// files that only look alike stay.
TEST(StaleExports, TheirTemporaryFilesAreRemovedAndNothingElse) {
    test::TempFolder folder;
    const char* stale[] = {".week.csv.123.tmp", ".Week.PDF.9.tmp", ".hrklog.xlsx.42.tmp"};
    const char* kept[] = {".week.csv.tmp", ".week.csv.12a.tmp", "week.csv.1.tmp", ".notes.txt.1.tmp", "week.csv"};
    for (const char* name : stale) test::WriteBytes(folder / name, "x");
    for (const char* name : kept) test::WriteBytes(folder / name, "x");
    RemoveStaleExportFiles(folder.Path());
    for (const char* name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

}  // namespace
}  // namespace hrk
