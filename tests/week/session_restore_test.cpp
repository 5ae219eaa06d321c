// hrk.ses as the program writes it, reads it back (storage/session_file.h)
// and puts it in front of the user at the start (ApplySession,
// week/main_window.h): the selector handlers run and the focus goes back.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fake_ui.h"
#include "handlers.h"
#include "io_faults.h"
#include "monday_worked.h"
#include "storage/corrupt_file.h"
#include "storage/session_file.h"
#include "temp_folder.h"
#include "week/main_window.h"

namespace hrk {
namespace {

using test::FakeUi;
using test::kMondayWorked;
using test::Mark;
using test::MondayWorked;
using test::ReadBytes;
using test::SetSelectors;
using test::TempFolder;
using test::WriteBytes;

// A program in a fresh folder whose toolkit marks the clock field that takes
// the focus, as the clock fields' focus handlers do.
struct Session {
    TempFolder folder;
    FakeUi ui;
    test::Handlers handlers;  // records the selector handlers that run
    // Members are built in the order they are declared, so the fake toolkit and the handlers exist
    // before the program is constructed from them, and they are destroyed after it.
    Program program{ui, handlers};
    const std::vector<std::pair<EntryKind, int>>& clicked = handlers.clicked;

    Session() {
        program.folder = folder.Path();
        // The lambda captures this, so a Session has to stay where it was built: in a copy the
        // handler would still mark the first one's program.
        ui.onFocus = [this](Control c) { test::MarkClockFocus(program, c); };
    }

    IoResult Save() { return SaveSession(program.folder, program.sheet); }
    // As the start reads and applies it.
    IoResult Load() {
        // A load that fails returns before ApplySession, so the sheet, the focus and the recorded
        // clicks stay as they were.
        SessionRecord record;
        IoResult loaded = LoadSession(program.folder, record);
        if (loaded) ApplySession(program, record);
        return loaded;
    }
    // Takes the bytes directly, without a file, so a test can feed lines that Save would not
    // produce.
    void Read(std::string_view bytes) { ApplySession(program, ReadSession(bytes)); }
};

// A 24-hour week with pay on, a day without lunch, selectors left unset,
// notes of several lines with commas, quotes and characters beyond ASCII.
WeekSheet TwentyFourHourWeek() {
    WeekSheet s = MondayWorked();
    s.txtShiftEnd[0].text = "17:00";
    for (int d = 0; d < kDays; ++d) DisableAmPmSelectors(s, d);
    // Day 2 mixes unset selectors (-1) with one at index 0, so the file has to keep "nothing
    // selected" apart from the first item.
    SetSelectors(s, 2, -1, -1, 0, -1);
    // A shift across midnight: 22:15 to 06:45 is 8 h 30 m, the text set for this day below.
    s.txtShiftStart[3].text = "22:15";
    s.txtShiftEnd[3].text = "06:45";
    DisableLunchFields(s, 1);
    s.txtLunchStart[1].text = "11:00";  // kept while disabled
    s.txtHoursWorked[3] = "08 h, 30 m";
    s.txtTotalHoursWorked = "102.25 hrs.";
    s.txtPayEarned = "412.50";
    s.txtOvertimeEnabled = s.lblOvertimeEnabled = true;
    s.txtOvertime = "02 h, 15 m";
    // In UTF-8 the accented letter takes two bytes, the euro sign three and the last character
    // four. The line breaks belong to the text, so the notes run over several lines of the file.
    s.txtComment = "Bring \"the\" badge, keys\r\nand lunch;\r\n\xC3\xA9t\xC3\xA9 \xE2\x82\xAC 5 \xF0\x9F\x98\x80\r\n";
    // The sheet from MondayWorked has its mark on Monday's shift start. It is cleared before Mark,
    // so that one field alone carries the focus mark.
    s.txtShiftStart[0].tag.clear();
    Mark(s, EntryKind::ShiftEnd, 3);
    return s;
}

// Swaps one line, counted from 1, and copies the others unchanged. Each line of bytes must end in
// "\r\n", the last one too, because the result of find is used without a check. A number past the
// last line gives the text back as it was.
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

TEST(SessionRestore, RoundTripsTheSheetItsStatesAndTheFocus) {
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
        ASSERT_TRUE(before.Save()) << name;

        // The second program has its own folder and gets nothing but the copied file, so an equal
        // sheet can only have come from the file's content.
        Session after;
        std::filesystem::copy_file(before.folder / "hrk.ses", after.folder / "hrk.ses");
        ASSERT_TRUE(after.Load()) << name;
        EXPECT_EQ(after.program.sheet, saved) << name;
        // Seven days with four selectors each make 28 clicks. The count is the same for the
        // 24-hour week, where the selectors are disabled and some are unset.
        ASSERT_EQ(after.clicked.size(), 28u) << name;
        EXPECT_EQ(after.clicked.front(), std::make_pair(EntryKind::ShiftStart, 0));
        EXPECT_EQ(after.clicked.back(), std::make_pair(EntryKind::ShiftEnd, 6));
        EXPECT_TRUE(after.ui.messages.empty()) << name;
    }
}

TEST(SessionRestore, FocusRecordNamesTheMarkedFieldByDayAndKind) {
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
        after.Read(bytes);
        if (c.marked) {
            EXPECT_EQ(after.ui.focus, ClockControl(c.marked->first, c.marked->second));
        } else {
            EXPECT_FALSE(after.ui.focus.has_value());
        }
    }
}

TEST(SessionRestore, AFocusRecordNamingNoEnabledFieldMovesNoFocus) {
    WeekSheet noLunchMonday = MondayWorked();
    DisableLunchFields(noLunchMonday, 0);
    // "02" and "03" are Monday's lunch fields, disabled here. "71" names a day after 6, "05" and
    // "15" a kind after 4; the others have the wrong length or a letter, or are empty.
    for (const std::string_view record :
         {"\"02\"", "\"03\"", "\"71\"", "\"05\"", "\"0\"", "\"011\"", "\"a1\"", "\"\"", "\"15\""}) {
        Session session;
        session.Read(ReplaceLine(WriteSession(noLunchMonday), 45, record));
        EXPECT_FALSE(session.ui.focus.has_value()) << record;
        EXPECT_EQ(session.program.sheet.txtWeekStart, "12/21/2026") << record;
    }
}

TEST(SessionRestore, ContentTheWriterNeverProducesFallsBackAndTheRestReads) {
    // Built by appending: GCC 12 warns falsely about "\"" + std::string(n, c).
    const auto quoted = [](std::string text) { return text.insert(0, 1, '"').append(1, '"'); };
    const std::string bigNotes = quoted(std::string(1001, 'x'));
    const std::string fullNotes = quoted(std::string(1000, 'x'));
    std::string manyWideNotes = "\"";
    // 1000 euro signs are 3000 bytes. The limit on the notes counts characters, so all of them
    // must survive.
    for (int i = 0; i < 1000; ++i) manyWideNotes += "\xE2\x82\xAC";
    manyWideNotes += "\"";
    struct Case {
        int line;
        // The text that replaces the line; expect then turns a MondayWorked sheet into the result.
        // An empty expect means that the fallback equals what that sheet already holds.
        std::string content;
        std::function<void(WeekSheet&)> expect;
    };
    const Case cases[] = {
        {1, "#YES#", [](WeekSheet&) {}},  // a newly opened window's 12-hour state
        {2, "\"25:00\",\"1:00\"", [](WeekSheet& s) { s.txtShiftStart[0].text = s.txtShiftEnd[0].text = kBlankClock; }},
        {3, "\"\",\"12:60\"", [](WeekSheet& s) { s.txtLunchStart[0].text = s.txtLunchEnd[0].text = kBlankClock; }},
        {8, "\"ab:cd\",\"08:30 \"",
         [](WeekSheet& s) { s.txtShiftStart[1].text = s.txtShiftEnd[1].text = kBlankClock; }},
        {4, quoted(std::string(65, '9')), [](WeekSheet& s) { s.txtHoursWorked[0] = ""; }},
        {5, "2,-2",
         [](WeekSheet& s) {
             s.cboAMPM(0).SetListIndex(-1);
             s.cboAMPM2(0).SetListIndex(-1);
         }},
        {6, "7,99999999999999999999",
         [](WeekSheet& s) {
             // The second number is too large even for a 64-bit integer; it has to read as no
             // selection like any other index out of range.
             s.cboAMPM3(0).SetListIndex(-1);
             s.cboAMPM4(0).SetListIndex(-1);
         }},
        {7, "#NO#", [](WeekSheet&) {}},
        {46, "\"1/2/2026\",\"12/27/20x6\",\"Monday\",\"Sunday\"",
         [](WeekSheet& s) { s.txtWeekStart = s.txtWeekEnd = kEmptyDate; }},
        // The notes keep every character they can.
        {48, bigNotes, [](WeekSheet& s) { s.txtComment = std::string(1000, 'x'); }},
        {48, fullNotes, [](WeekSheet& s) { s.txtComment = std::string(1000, 'x'); }},
        {48, manyWideNotes, [&](WeekSheet& s) { s.txtComment = manyWideNotes.substr(1, 3000); }},
        {48, std::string("\"a\0b\0\"", 6), [](WeekSheet& s) { s.txtComment = "ab"; }},
        {48, "\"caf\xE9\"", [](WeekSheet& s) { s.txtComment = "caf\xC3\xA9"; }},
        {48, "\"na\xC3\xAFve \xE9t\xE9 \xE2\x82\xAC\"",
         [](WeekSheet& s) { s.txtComment = "na\xC3\xAFve \xC3\xA9t\xC3\xA9 \xE2\x82\xAC"; }},
        {48, "\"" + std::string(999, 'x') + "\r\ny\"", [](WeekSheet& s) { s.txtComment = std::string(999, 'x'); }},
        {48, "\"" + std::string(999, 'x') + "\xE9\xE9\"",
         [](WeekSheet& s) { s.txtComment = std::string(999, 'x') + "\xC3\xA9"; }},
        {49, "\"0 h, 00 m\"", [](WeekSheet&) {}},
        {50, "#false#", [](WeekSheet& s) { s.txtOvertimeEnabled = s.lblOvertimeEnabled = true; }},
    };
    for (const Case& c : cases) {
        Session session;
        session.Read(ReplaceLine(kMondayWorked, c.line, c.content));
        // Whole sheets are compared, so a bad line that disturbs a field of another line fails as
        // well.
        WeekSheet expected = MondayWorked();
        c.expect(expected);
        EXPECT_EQ(session.program.sheet, expected) << "line " << c.line << ": " << c.content.substr(0, 40);
    }
}

// Each selector index goes through SetSelector, so its handler runs, in the
// file's order; an index the writer never produces selects nothing.
TEST(SessionRestore, SelectorIndexesGoThroughTheirHandlers) {
    Session session;
    session.Read(ReplaceLine(kMondayWorked, 5, "1,5"));
    EXPECT_EQ(session.program.sheet.cboAMPM(0).ListIndex(), 1);
    EXPECT_EQ(session.program.sheet.cboAMPM(0).Text(), "PM");
    EXPECT_EQ(session.program.sheet.cboAMPM2(0).ListIndex(), -1);
    EXPECT_EQ(session.program.sheet.cboAMPM2(0).Text(), "");
    // The index 5 selects nothing, yet its handler runs too, so the count stays 28.
    ASSERT_EQ(session.clicked.size(), 28u);
    EXPECT_EQ(session.clicked[0], std::make_pair(EntryKind::ShiftStart, 0));
    EXPECT_EQ(session.clicked[1], std::make_pair(EntryKind::LunchStart, 0));
    // Each day gives four clicks in the order of its fields, so click 7 is the fourth of day 1: 4
    // * 1 + 3.
    EXPECT_EQ(session.clicked[7], std::make_pair(EntryKind::ShiftEnd, 1));
}

}  // namespace
}  // namespace hrk
