// Export Log as Workbook on the CSV's terms: all or nothing, the message in
// the workbook's words, never over the program's own files. What the cells
// hold is read back with openpyxl in tests/cli.

#include "log/log_workbook.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/program.h"
#include "storage/file_io.h"
#include "prerequisite.h"
#include "temp_folder.h"
#include "users_locale.h"
#include "log/c_numbers.h"
#include "log/log_file.h"

namespace hrk {
namespace {

namespace fs = std::filesystem;

std::string TwoWeekLog() {
    WeekSheet week;
    week.txtWeekStart = "12/07/2026";
    week.txtWeekEnd = "12/13/2026";
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) week.Entry(kind, d).text = "--:--";
        DisableAmPmSelectors(week, d);
        week.txtHoursWorked[d] = "00.00 hrs.";
    }
    week.txtShiftStart[0].text = "08:00";
    week.txtShiftEnd[0].text = "17:00";
    week.txtHoursWorked[0] = "09.00 hrs.";
    week.txtTotalHoursWorked = "09.00 hrs.";
    return LogHeader() + LogEntry(week) + LogEntry(week);
}

// Points this process's temporary folder (TMPDIR; TMP on Windows) at a
// folder until it goes.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const fs::path& folder) {
        const char* const old = std::getenv(kVariable);
        if (old) saved_ = old;
        had_ = old != nullptr;
#ifdef _WIN32
        _wputenv((L"TMP=" + folder.wstring()).c_str());
#else
        setenv(kVariable, folder.c_str(), 1);
#endif
    }
    ~TemporaryFolderAt() {
#ifdef _WIN32
        _putenv((std::string(kVariable) + "=" + saved_).c_str());
#else
        if (had_) {
            setenv(kVariable, saved_.c_str(), 1);
        } else {
            unsetenv(kVariable);
        }
#endif
    }
    TemporaryFolderAt(const TemporaryFolderAt&) = delete;
    TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

private:
#ifdef _WIN32
    static constexpr const char* kVariable = "TMP";
#else
    static constexpr const char* kVariable = "TMPDIR";
#endif
    std::string saved_;
    bool had_ = false;
};

// The library's scratch file (and its own) go to the temporary folder and
// are gone after, also from a folder whose name is beyond ASCII (a user's
// name; the CJK sign is in no Windows code page of the West, so there the
// library gets the folder's short name).
TEST(LogWorkbook, IsAZipPackageWithNoScratchFileLeft) {
    const test::TempFolder scratch;
    const fs::path named = scratch.Path() / PathFromText("Zo\xc3\xab-\xe9\x80\xb1");
    fs::create_directory(named);
    for (const fs::path& folder : {scratch.Path(), named}) {
        SCOPED_TRACE(PathText(folder));
        std::string bytes;
        IoResult made;
        std::vector<std::string> left;
        {
            const TemporaryFolderAt temporary(folder);
            ASSERT_EQ((fs::temp_directory_path() / "").lexically_normal(), (folder / "").lexically_normal());
            made = LogWorkbook({}, bytes);
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (!entry.is_directory()) left.push_back(PathText(entry.path()));
            }
        }
        ASSERT_TRUE(made) << made.reason;
        EXPECT_EQ(bytes.substr(0, 2), "PK");
        EXPECT_EQ(left, std::vector<std::string>{});
    }
}

#ifndef _WIN32
// An export killed at the step given (the scratch file read back, the
// target's temporary file renamed), in a child of its own, which leaves what
// it was writing behind.
void KilledExport(const fs::path& folder, const fs::path& target, IoStep at, const std::string& file) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        SetIoFaultHook([at, file](IoStep step, const fs::path& path) {
            if (step == at && PathText(path.filename()).starts_with(file)) ::raise(SIGKILL);
            return 0;
        });
        [[maybe_unused]] const CsvExport done = ExportLogAsWorkbook(folder, target);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the export was not killed";
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) files.push_back(PathText(entry.path().lexically_relative(folder)));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// What exports killed half-way left, the workbook's scratch file (the whole
// log, in the program's own temporary folder) and the target's temporary
// file, is gone after the next export.
TEST(LogWorkbook, AKilledExportsScratchAndTemporaryFilesAreClearedByTheNext) {
    const test::TempFolder temporaryFolder;
    const test::TempFolder work;
    const test::TempFolder out;
    const TemporaryFolderAt temporary(temporaryFolder.Path());
    test::WriteBytes(work / kLogFileName, TwoWeekLog());
    const fs::path target = out / "weeks.xlsx";
    // In this order, as each export clears what the one before left.
    KilledExport(work.Path(), target, IoStep::Rename, "weeks.xlsx");
    KilledExport(work.Path(), target, IoStep::Read, "hrklog-");
    const std::vector<std::string> left = FilesIn(temporaryFolder.Path());
    ASSERT_EQ(left.size(), 1u) << "no scratch file was left to clear";
    EXPECT_TRUE(left[0].find("hrklog-") != std::string::npos) << left[0];
    ASSERT_EQ(FilesIn(out.Path()).size(), 1u) << "no temporary file was left to clear";
    // A name like the target's that is not its temporary file, and one of
    // a writer that still runs (this process), are not touched.
    const std::string running = ".weeks.xlsx." + std::to_string(::getpid()) + ".7.tmp";
    test::WriteBytes(out / running, "still being written");
    test::WriteBytes(out / ".weeks.xlsx.notes.tmp", "the user's");

    ASSERT_TRUE(ExportLogAsWorkbook(work.Path(), target));
    EXPECT_EQ(FilesIn(temporaryFolder.Path()), std::vector<std::string>{});
    std::vector<std::string> expected = {".weeks.xlsx.notes.tmp", running, "weeks.xlsx"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(out.Path()), expected);
}
#endif

// Every word the user reads in it (headings, sheet, days, the week's row,
// the note) is asked of the words given, so the toolkit's translation
// reaches them all; the numbers and dates are not words.
TEST(LogWorkbook, TakesEveryWordFromTheWordsGiven) {
    const LogReading log = ReadLog(TwoWeekLog());
    ASSERT_EQ(log.weeks.size(), 2u);
    std::set<std::string> asked;
    std::string bytes;
    ASSERT_TRUE(LogWorkbook(log.weeks, bytes, [&](std::string_view english) {
        asked.insert(std::string(english));
        return "x" + std::string(english);
    }));
    const std::set<std::string> expected = {
        "Week Start",
        "Week End",
        "Day",
        "Date",
        "Shift Start",
        "Lunch Start",
        "Lunch End",
        "Shift End",
        "Hours Worked",
        "Time Worked (h:mm)",
        "Week Sum (hours)",
        "Week Sum (h:mm)",
        "Logged Total (hours)",
        "Logged Total (h:mm)",
        "Time Log",
        "Week",
        "Monday",
        "Tuesday",
        "Wednesday",
        "Thursday",
        "Friday",
        "Saturday",
        "Sunday",
        "Each week's row adds up its days with SUM beside the total the program logged. The two can differ: the "
        "program rounds each day to hundredths of an hour before it adds up the week, and takes the weekly lunch "
        "deduction off the total."};
    EXPECT_EQ(asked, expected);
}

#ifndef _WIN32
// The library writes its numbers with printf; while the workbook is written
// they have a point on this thread in every locale, and the locale is the
// user's again after.
TEST(LogWorkbook, TheLibrarysNumbersHaveAPointInEveryLocale) {
    auto printed = [] {
        char text[32];
        std::snprintf(text, sizeof text, "%.16G", 12.7109375);
        return std::string(text);
    };
    for (const char* name : test::kUsersLocales) {
        const test::UsersLocale locale(name);
        HRK_REQUIRE(locale.Missing(name));
        const std::string users = printed();
        {
            const CNumbers cNumbers;
            EXPECT_EQ(printed(), "12.7109375") << name;
            // Another thread keeps the user's form.
            std::string other;
            std::thread([&] { other = printed(); }).join();
            EXPECT_EQ(other, users) << name;
        }
        EXPECT_EQ(printed(), users) << name;
    }
    const test::UsersLocale german("de_DE.UTF-8");
    HRK_REQUIRE(german.Missing("de_DE.UTF-8"));
    EXPECT_EQ(printed(), "12,7109375");
}
#endif

TEST(LogWorkbook, ExportsOnTheCsvsTermsInItsOwnWords) {
    const test::TempFolder folder;
    const fs::path target = folder / "hrklog.xlsx";
    const std::string log = TwoWeekLog();
    test::WriteBytes(folder / "hrklog.txt", log);
    CsvExport result = ExportLogAsWorkbook(folder.Path(), target);
    ASSERT_TRUE(result) << CsvExportLine(result);
    const std::string written = test::ReadBytes(target);
    EXPECT_EQ(written.substr(0, 2), "PK");

    // A damaged log leaves the older workbook as it was.
    test::WriteBytes(folder / "hrklog.txt", log.substr(0, log.size() - 100));
    result = ExportLogAsWorkbook(folder.Path(), target);
    EXPECT_EQ(result.status, CsvExport::Status::BadLog);
    EXPECT_EQ(test::ReadBytes(target), written);
    const Message message = CsvExportMessage(result);
    EXPECT_EQ(message.title, "Export Log as Workbook");
    EXPECT_NE(message.text.find("\r\nNo workbook was written."), std::string::npos) << message.text;
    EXPECT_NE(CsvExportLine(result).find("; no workbook was written"), std::string::npos);

    for (const char* own : {"hrk.ses", "hrk.cfg", "hrklog.txt", "hrk.txt"}) {
        result = ExportLogAsWorkbook(folder.Path(), folder / own);
        EXPECT_EQ(result.status, CsvExport::Status::OwnFile) << own;
        EXPECT_EQ(CsvExportMessage(result).text,
                  "\"" + std::string(own) +
                      "\" is one of the program's own files.\r\nPlease choose another name for "
                      "the workbook.");
    }
    EXPECT_EQ(test::ReadBytes(folder / "hrklog.txt"), log.substr(0, log.size() - 100));
}

}  // namespace
}  // namespace hrk
