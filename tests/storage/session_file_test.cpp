#include "storage/session_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fake_ui.h"
#include "storage/corrupt_file.h"
#include "io_faults.h"
#include "temp_folder.h"

namespace hrk {
namespace {

using test::FakeUi;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// A program in a fresh folder whose toolkit marks the clock field that takes
// the focus, as the clock fields' focus handlers do.
struct Session {
    TempFolder folder;
    FakeUi ui;
    Program program{ui};
    std::vector<std::pair<EntryKind, int>> clicked;

    Session() {
        program.folder = folder.Path();
        ui.onFocus = [this](Control c) { test::MarkClockFocus(program, c); };
        program.selectorClicked = [this](EntryKind kind, int d) { clicked.emplace_back(kind, d); };
    }
};

void SetSelectors(WeekSheet& s, int d, int a, int b, int c, int e) {
    s.cboAMPM(d).SetListIndex(a);
    s.cboAMPM2(d).SetListIndex(b);
    s.cboAMPM3(d).SetListIndex(c);
    s.cboAMPM4(d).SetListIndex(e);
}

void Mark(WeekSheet& s, EntryKind kind, int d) { s.Entry(kind, d).tag = FocusMarker(kind, d); }

// This week's empty sheet with Monday filled in and the focus on Monday's
// Shift Start.
WeekSheet MondayWorked() {
    WeekSheet s;
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) s.Entry(kind, d).text = kBlankClock;
        s.txtHoursWorked[d] = kZeroDecimal;
        SetSelectors(s, d, 0, 1, 1, 1);
    }
    s.txtShiftStart[0].text = "08:00";
    s.txtLunchStart[0].text = "12:00";
    s.txtLunchEnd[0].text = "12:30";
    s.txtShiftEnd[0].text = "05:00";
    s.txtHoursWorked[0] = "08.50 hrs.";
    s.txtTotalHoursWorked = "08.50 hrs.";
    s.txtPayEarned = kNoPay;
    s.txtOvertimeEnabled = s.lblOvertimeEnabled = false;
    s.txtWeekStart = "12/21/2026";
    s.txtWeekEnd = "12/27/2026";
    s.txtDayOfWeek = {"Monday", "Sunday"};
    Mark(s, EntryKind::ShiftStart, 0);
    return s;
}

constexpr std::string_view kMondayWorked =
    "#TRUE#\r\n"
    "\"08:00\",\"05:00\"\r\n\"12:00\",\"12:30\"\r\n\"08.50 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"--:--\",\"--:--\"\r\n\"--:--\",\"--:--\"\r\n\"00.00 hrs.\"\r\n0,1\r\n1,1\r\n#TRUE#\r\n"
    "\"08.50 hrs.\"\r\n"
    "\"01\"\r\n"
    "\"12/21/2026\",\"12/27/2026\",\"Monday\",\"Sunday\"\r\n"
    "\"--------\"\r\n"
    "\"\"\r\n"
    "\"00 h, 00 m\"\r\n"
    "#FALSE#\r\n";

// A 24-hour week with pay on, a day without lunch, selectors left unset,
// notes of several lines with commas, quotes and characters beyond ASCII.
WeekSheet TwentyFourHourWeek() {
    WeekSheet s = MondayWorked();
    s.txtShiftEnd[0].text = "17:00";
    for (int d = 0; d < kDays; ++d) DisableAmPmSelectors(s, d);
    SetSelectors(s, 2, -1, -1, 0, -1);
    s.txtShiftStart[3].text = "22:15";
    s.txtShiftEnd[3].text = "06:45";
    DisableLunchFields(s, 1);
    s.txtLunchStart[1].text = "11:00";  // kept while disabled
    s.txtHoursWorked[3] = "08 h, 30 m";
    s.txtTotalHoursWorked = "102.25 hrs.";
    s.txtPayEarned = "412.50";
    s.txtOvertimeEnabled = s.lblOvertimeEnabled = true;
    s.txtOvertime = "02 h, 15 m";
    s.txtComment = "Bring \"the\" badge, keys\r\nand lunch;\r\n\xC3\xA9t\xC3\xA9 \xE2\x82\xAC 5 \xF0\x9F\x98\x80\r\n";
    s.txtShiftStart[0].tag.clear();
    Mark(s, EntryKind::ShiftEnd, 3);
    return s;
}

std::string ReplaceLine(std::string_view bytes, int line, std::string_view content) {
    std::string out;
    int n = 1;
    for (std::size_t at = 0; at < bytes.size(); ++n) {
        const std::size_t end = bytes.find("\r\n", at) + 2;
        out += n == line ? std::string(content) + "\r\n" : std::string(bytes.substr(at, end - at));
        at = end;
    }
    return out;
}

TEST(SessionFile, SavedSessionIsTheFileByteForByte) {
    Session session;
    session.program.sheet = MondayWorked();
    ASSERT_TRUE(SaveSession(session.program));
    EXPECT_EQ(ReadBytes(session.folder / "hrk.ses"), kMondayWorked);
}

TEST(SessionFile, RoundTripsTheSheetItsStatesAndTheFocus) {
    WeekSheet blankTwelveHour = MondayWorked();
    for (int d = 0; d < kDays; ++d) {
        for (const EntryKind kind : kEntryKinds) blankTwelveHour.Entry(kind, d).text = kBlankClock;
    }
    blankTwelveHour.txtShiftStart[0].tag.clear();
    Mark(blankTwelveHour, EntryKind::LunchEnd, 2);
    WeekSheet lunchOff = MondayWorked();
    for (int d = 0; d < kDays; ++d) DisableLunchFields(lunchOff, d);
    lunchOff.txtShiftStart[0].tag.clear();
    Mark(lunchOff, EntryKind::ShiftEnd, 6);
    const std::pair<const char*, WeekSheet> sheets[] = {
        {"Monday worked", MondayWorked()},
        {"24-hour week", TwentyFourHourWeek()},
        {"blank 12-hour week", blankTwelveHour},
        {"no lunch on any day", lunchOff},
    };
    for (const auto& [name, saved] : sheets) {
        Session before;
        before.program.sheet = saved;
        ASSERT_TRUE(SaveSession(before.program)) << name;

        Session after;
        std::filesystem::copy_file(before.folder / "hrk.ses", after.folder / "hrk.ses");
        ASSERT_TRUE(LoadSession(after.program)) << name;
        EXPECT_EQ(after.program.sheet, saved) << name;
        ASSERT_EQ(after.clicked.size(), 28u) << name;
        EXPECT_EQ(after.clicked.front(), std::make_pair(EntryKind::ShiftStart, 0));
        EXPECT_EQ(after.clicked.back(), std::make_pair(EntryKind::ShiftEnd, 6));
        EXPECT_TRUE(after.ui.messages.empty()) << name;
    }
}

TEST(SessionFile, FocusRecordNamesTheMarkedFieldByDayAndKind) {
    struct Case {
        std::optional<std::pair<EntryKind, int>> marked;
        std::string_view record;
    };
    const Case cases[] = {
        {std::make_pair(EntryKind::ShiftEnd, 3), "\"34\""},
        {std::make_pair(EntryKind::LunchStart, 0), "\"02\""},
        {std::make_pair(EntryKind::LunchEnd, 6), "\"63\""},
        {std::nullopt, "\"\""},
    };
    for (const Case& c : cases) {
        Session session;
        session.program.sheet = MondayWorked();
        session.program.sheet.txtShiftStart[0].tag.clear();
        if (c.marked) Mark(session.program.sheet, c.marked->first, c.marked->second);
        const std::string bytes = WriteSession(session.program.sheet);
        EXPECT_EQ(ReplaceLine(bytes, 45, c.record), bytes);

        Session after;
        ReadSession(after.program, bytes);
        if (c.marked) {
            EXPECT_EQ(after.ui.focus, ClockControl(c.marked->first, c.marked->second));
        } else {
            EXPECT_FALSE(after.ui.focus.has_value());
        }
    }
}

TEST(SessionFile, AFocusRecordNamingNoEnabledFieldMovesNoFocus) {
    WeekSheet noLunchMonday = MondayWorked();
    DisableLunchFields(noLunchMonday, 0);
    for (const std::string_view record :
         {"\"02\"", "\"03\"", "\"71\"", "\"05\"", "\"0\"", "\"011\"", "\"a1\"", "\"\"", "\"15\""}) {
        Session session;
        ReadSession(session.program, ReplaceLine(WriteSession(noLunchMonday), 45, record));
        EXPECT_FALSE(session.ui.focus.has_value()) << record;
        EXPECT_EQ(session.program.sheet.txtWeekStart, "12/21/2026") << record;
    }
}

TEST(SessionFile, ContentTheWriterNeverProducesFallsBackAndTheRestReads) {
    // Built by appending: GCC 12 warns falsely about "\"" + std::string(n, c).
    const auto quoted = [](std::string text) { return text.insert(0, 1, '"').append(1, '"'); };
    const std::string bigNotes = quoted(std::string(1001, 'x'));
    const std::string fullNotes = quoted(std::string(1000, 'x'));
    std::string manyWideNotes = "\"";
    for (int i = 0; i < 1000; ++i) manyWideNotes += "\xE2\x82\xAC";
    manyWideNotes += "\"";
    struct Case {
        int line;
        std::string content;
        std::function<void(WeekSheet&)> expect;
    };
    const Case cases[] = {
        {1, "#YES#", [](WeekSheet&) {}},  // a newly opened window's 12-hour state
        {2, "\"25:00\",\"1:00\"", [](WeekSheet& s) { s.txtShiftStart[0].text = s.txtShiftEnd[0].text = kBlankClock; }},
        {3, "\"\",\"12:60\"", [](WeekSheet& s) { s.txtLunchStart[0].text = s.txtLunchEnd[0].text = kBlankClock; }},
        {8, "\"ab:cd\",\"08:30 \"", [](WeekSheet& s) { s.txtShiftStart[1].text = s.txtShiftEnd[1].text = kBlankClock; }},
        {4, quoted(std::string(65, '9')), [](WeekSheet& s) { s.txtHoursWorked[0] = ""; }},
        {5, "2,-2", [](WeekSheet& s) { s.cboAMPM(0).SetListIndex(-1); s.cboAMPM2(0).SetListIndex(-1); }},
        {6, "7,99999999999999999999", [](WeekSheet& s) { s.cboAMPM3(0).SetListIndex(-1); s.cboAMPM4(0).SetListIndex(-1); }},
        {7, "#NO#", [](WeekSheet&) {}},
        {46, "\"1/2/2026\",\"12/27/20x6\",\"Monday\",\"Sunday\"",
         [](WeekSheet& s) { s.txtWeekStart = s.txtWeekEnd = kEmptyDate; }},
        // The notes keep every character they can.
        {48, bigNotes, [](WeekSheet& s) { s.txtComment = std::string(1000, 'x'); }},
        {48, fullNotes, [](WeekSheet& s) { s.txtComment = std::string(1000, 'x'); }},
        {48, manyWideNotes, [&](WeekSheet& s) { s.txtComment = manyWideNotes.substr(1, 3000); }},
        {48, std::string("\"a\0b\0\"", 6), [](WeekSheet& s) { s.txtComment = "ab"; }},
        {48, "\"caf\xE9\"", [](WeekSheet& s) { s.txtComment = "caf\xC3\xA9"; }},
        {48, "\"na\xC3\xAFve \xE9t\xE9 \xE2\x82\xAC\"", [](WeekSheet& s) { s.txtComment = "na\xC3\xAFve \xC3\xA9t\xC3\xA9 \xE2\x82\xAC"; }},
        {48, "\"" + std::string(999, 'x') + "\r\ny\"", [](WeekSheet& s) { s.txtComment = std::string(999, 'x'); }},
        {48, "\"" + std::string(999, 'x') + "\xE9\xE9\"", [](WeekSheet& s) { s.txtComment = std::string(999, 'x') + "\xC3\xA9"; }},
        {49, "\"0 h, 00 m\"", [](WeekSheet&) {}},
        {50, "#false#", [](WeekSheet& s) { s.txtOvertimeEnabled = s.lblOvertimeEnabled = true; }},
    };
    for (const Case& c : cases) {
        Session session;
        ReadSession(session.program, ReplaceLine(kMondayWorked, c.line, c.content));
        WeekSheet expected = MondayWorked();
        c.expect(expected);
        EXPECT_EQ(session.program.sheet, expected) << "line " << c.line << ": " << c.content.substr(0, 40);
    }
}

TEST(SessionFile, ClosingDiscardsThePreferencesClosesTheOtherWindowsAndSaves) {
    Session session;
    session.program.sheet = MondayWorked();
    session.program.prefs.Get();
    session.ui.shown[static_cast<int>(Window::Prefs)] = true;
    session.ui.shown[static_cast<int>(Window::About)] = true;
    session.ui.onClose = [&](Window) {
        EXPECT_FALSE(std::filesystem::exists(session.folder / "hrk.ses")) << "windows close first";
    };
    Form_QueryUnload(session.program);
    EXPECT_FALSE(session.program.prefs.IsHeld());
    const std::vector<std::string> closes = {"close 1", "close 2"};
    EXPECT_EQ(session.ui.events, closes);
    EXPECT_EQ(ReadBytes(session.folder / "hrk.ses"), kMondayWorked);
    EXPECT_TRUE(session.ui.messages.empty());
}

TEST(SessionFile, AFailedSaveAtClosingSaysTheWeekIsNotSavedAndWhy) {
    Session session;
    session.program.sheet = MondayWorked();
    std::filesystem::create_directory(session.folder / "hrk.ses");
    WriteBytes(session.folder / "hrk.ses" / "keep", "x");
    // Enter keeps the window open.
    EXPECT_FALSE(Form_QueryUnload(session.program));
    ASSERT_EQ(session.ui.messages.size(), 1u);
    EXPECT_EQ(session.ui.beeps, 1);
    const Message& m = session.ui.messages[0];
    EXPECT_EQ(m.title, "Week Not Saved");
    EXPECT_EQ(m.text, "The week has not been saved.\r\nThe file \"hrk.ses\" could not be written:\r\nIs a directory.");
    EXPECT_EQ(m.buttons, Buttons::RetryKeepOpenClose);
    EXPECT_EQ(m.defaultButton, Button::KeepOpen);

    // Close Without Saving lets the window go; the failure was shown once more.
    session.ui.SetNextAnswer(Button::CloseWithoutSaving);
    EXPECT_TRUE(Form_QueryUnload(session.program));
    EXPECT_EQ(session.ui.messages.size(), 2u);

    // Retry saves once the cause is gone.
    session.ui.SetNextAnswer(Button::Retry);
    session.ui.onAsk = [&](const Message&) { std::filesystem::remove_all(session.folder / "hrk.ses"); };
    EXPECT_TRUE(Form_QueryUnload(session.program));
    EXPECT_EQ(session.ui.messages.size(), 3u);
    EXPECT_EQ(ReadBytes(session.folder / "hrk.ses"), kMondayWorked);
}

// A full disk at any step of the closing's save: the week of the last run
// stays whole in hrk.ses, the user hears why, and Keep Open keeps the window;
// a folder that takes no new file is saved into in place.
TEST(SessionFile, AFailureAtAnyStepOfTheClosingsSaveKeepsTheOldFileAndAsks) {
    Session session;
    session.program.sheet = MondayWorked();
    const std::string old = "#TRUE#\r\nthe week of the last run\r\n";
    WriteBytes(session.folder / "hrk.ses", old);
    const int steps = test::CountSteps([&] { ASSERT_TRUE(SaveSession(session.program)); });
    for (int step = 1; step < steps; ++step) {  // the last step, the folder's sync, comes after the rename
        SCOPED_TRACE("step " + std::to_string(step));
        WriteBytes(session.folder / "hrk.ses", old);
        session.ui.messages.clear();
        session.ui.SetNextAnswer(Button::KeepOpen);
        const test::InjectFaults faults({step, ENOSPC});
        EXPECT_FALSE(Form_QueryUnload(session.program));
        EXPECT_EQ(ReadBytes(session.folder / "hrk.ses"), old);
        ASSERT_EQ(session.ui.messages.size(), 1u);
        EXPECT_EQ(session.ui.messages[0].text,
                  "The week has not been saved.\r\nThe file \"hrk.ses\" could not be written:\r\nNo space left on device.");
    }

    const test::InjectFaults readOnlyFolder({0, 0, true});
    session.ui.messages.clear();
    EXPECT_TRUE(Form_QueryUnload(session.program));
    EXPECT_TRUE(session.ui.messages.empty());
    EXPECT_EQ(ReadBytes(session.folder / "hrk.ses"), kMondayWorked);

    // Without a file to write into, the message names the folder.
    std::filesystem::remove(session.folder / "hrk.ses");
    session.ui.SetNextAnswer(Button::CloseWithoutSaving);
    EXPECT_TRUE(Form_QueryUnload(session.program));
    ASSERT_EQ(session.ui.messages.size(), 1u);
    EXPECT_NE(session.ui.messages[0].text.find("No file can be made in the folder \"" +
                                                std::filesystem::absolute(session.folder.Path()).lexically_normal().string() +
                                                "\":\r\nPermission denied."),
              std::string::npos)
        << session.ui.messages[0].text;
    EXPECT_FALSE(std::filesystem::exists(session.folder / "hrk.ses"));
}

// The closing that cannot ask gives the failure back and shows nothing.
TEST(SessionFile, TheClosingThatCannotAskGivesTheFailureBack) {
    Session session;
    session.program.sheet = MondayWorked();
    std::filesystem::create_directory(session.folder / "hrk.ses");
    WriteBytes(session.folder / "hrk.ses" / "keep", "x");
    const IoResult saved = SaveSessionAtClosing(session.program);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(session.ui.messages.empty());
    EXPECT_EQ(IoFailureLine(saved, true), "The file \"hrk.ses\" could not be written: Is a directory.");
}

TEST(SessionFile, ASheetThatWasNeverSetUpIsNotSaved) {
    Session session;
    Form_QueryUnload(session.program);
    EXPECT_FALSE(std::filesystem::exists(session.folder / "hrk.ses"));
    EXPECT_TRUE(session.ui.messages.empty());
}

TEST(SessionFile, AFileThatCannotBeReadLeavesTheSheetAndNamesTheFile) {
    Session session;
    std::filesystem::create_directory(session.folder / "hrk.ses");
    const IoResult loaded = LoadSession(session.program);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.file, "hrk.ses");
    EXPECT_EQ(session.program.sheet, WeekSheet{});
}

}  // namespace
}  // namespace hrk
