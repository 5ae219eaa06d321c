// The History window's opening and its target: what is read, what is told,
// and that only hrk.tgt is ever written.

#include "week/history_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_ui.h"
#include "full_week.h"
#include "temp_folder.h"
#include "log/log_file.h"

namespace hrk {
namespace {

using test::FakeUi;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The program keeps working with the ui it is given, so ui is declared before it. The sheet holds
// a week of 10 hours, 30 short of the default target, which the balances below build on.
struct Opening {
    TempFolder folder;
    FakeUi ui;
    Program program{ui};
    Opening() {
        program.folder = folder.Path();
        program.sheet.txtWeekStart = "01/12/2026";
        program.sheet.txtWeekEnd = "01/18/2026";
        program.sheet.txtTotalHoursWorked = "10.00 hrs.";
    }
};


TEST(HistoryWindow, WithoutFilesTheSheetsWeekAndTheDefaultTarget) {
    Opening o;
    const HistoryView view = LoadHistoryView(o.program);
    EXPECT_TRUE(o.ui.messages.empty());
    // Targets are held in hundredths of an hour, so 4000 is 40 hours.
    EXPECT_EQ(view.targetHundredths, 4000);
    ASSERT_EQ(view.history.weeks.size(), 1u);
    EXPECT_TRUE(view.history.weeks[0].current);
    EXPECT_EQ(HistoryHours(*view.history.weeks[0].difference, true, true), "-30.00");
    // Opening the window writes nothing, not even the default target.
    EXPECT_TRUE(std::filesystem::is_empty(o.folder.Path()));
}

TEST(HistoryWindow, ADamagedTargetIsToldSetAsideAndTheDefaultTaken) {
    Opening o;
    // The second character is the letter O, not a zero, so the text is no number.
    WriteBytes(o.folder.Path() / "hrk.tgt", "\"4O\"\r\n");
    const HistoryView view = LoadHistoryView(o.program);
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].text,
              "The weekly target file \"hrk.tgt\" is corrupt!\r\n"
              "The target is 40 hours again until you set another\r\n"
              "in the History window.\r\n"
              "A copy of it is kept as \"hrk.tgt.corrupt\" in the same folder.");
    EXPECT_EQ(view.targetHundredths, 4000);
    // The damaged file is moved aside, not copied, so its old name is free again.
    EXPECT_FALSE(std::filesystem::exists(o.folder.Path() / "hrk.tgt"));
    EXPECT_EQ(ReadBytes(o.folder.Path() / "hrk.tgt.corrupt"), "\"4O\"\r\n");
}

TEST(HistoryWindow, ADamagedLogShowsTheWeeksBeforeItAndIsLeftAlone) {
    Opening o;
    std::string log = LogHeader() + LogEntry(test::LoggedWeek("01/05/2026", "01/11/2026", "45.00 hrs."));
    log += "Time Worked log for the week of\r\n";
    WriteBytes(o.folder.Path() / "hrklog.txt", log);
    const HistoryView view = LoadHistoryView(o.program);
    EXPECT_TRUE(o.ui.messages.empty());
    EXPECT_TRUE(view.history.damaged);
    EXPECT_EQ(view.history.damagedLine, 36u);
    ASSERT_EQ(view.history.weeks.size(), 2u);
    // The sheet's week still follows the readable part: 45 - 40 = 5, then 5 + (10 - 40) = -25.
    EXPECT_EQ(HistoryHours(view.history.weeks[0].balance, true), "-25.00");
    EXPECT_EQ(ReadBytes(o.folder.Path() / "hrklog.txt"), log);
}

TEST(HistoryWindow, ATargetSetIsSavedAndTheFiguresFollow) {
    Opening o;
    WriteBytes(o.folder.Path() / "hrklog.txt",
               LogHeader() + LogEntry(test::LoggedWeek("01/05/2026", "01/11/2026", "38 h, 45 m")));
    HistoryView view = LoadHistoryView(o.program);
    // 3875 hundredths are 38.75 hours, the same as the logged 38 h, 45 m, so the difference of
    // weeks[1] becomes zero. weeks[0] is the sheet's week.
    SetWeeklyTarget(o.program, view, 3875);
    EXPECT_EQ(ReadBytes(o.folder.Path() / "hrk.tgt"), "\"38.75\"\r\n");
    EXPECT_EQ(HistoryHours(*view.history.weeks[1].difference, false), "0:00");
    SetWeeklyTarget(o.program, view, 0);
    EXPECT_EQ(ReadBytes(o.folder.Path() / "hrk.tgt"), "\"0\"\r\n");
    // A target of zero means no target, so the difference is absent and not the full hours worked.
    EXPECT_FALSE(view.history.weeks[1].difference.has_value());
    // A stored zero must survive reloading and not be mistaken for a missing file, which would
    // bring back 4000.
    EXPECT_EQ(LoadHistoryView(o.program).targetHundredths, 0);
}

}  // namespace
}  // namespace hrk
