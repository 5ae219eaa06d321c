/*
 * Runs StartNewWeek, ApplyPreferences and ConvertEntryToTwelveHour with a fake UI and compares the
 * sheet, the focus and the recorded selector clicks with expected results. Preferences reach the
 * program through the loader in the handlers, so a test has to set them before the call that first
 * loads them. Most tests build a Week for this; the corrupt configuration and focus tests wire a
 * Program by hand because they need other handlers or an unprepared sheet.
 */
#include "week/new_week.h"

#include <gtest/gtest.h>

#include <vector>

#include "editing/focus_memory.h"
#include "fake_ui.h"
#include "handlers.h"
#include "storage/corrupt_file.h"

namespace hrk {
namespace {

using test::FakeUi;

// A program whose preferences come from `prefs` and whose selector handlers
// are recorded.
struct Week {
    // Members are initialized in this order, and program is built from ui and handlers, so both
    // stay declared above it.
    FakeUi ui;
    test::Handlers handlers;
    Program program{ui, handlers};
    Preferences prefs;
    const int& loads = handlers.loads;
    const std::vector<std::pair<EntryKind, int>>& clicked = handlers.clicked;

    // A set-up week: blank clock texts, the default halves selected.
    Week() {
        for (int d = 0; d < kDays; ++d) {
            for (const EntryKind kind : kEntryKinds) {
                program.sheet.Entry(kind, d).text = kBlankClock;
                // Index 0 is AM and 1 is PM. Setting the index on the selector itself records no
                // click, so clicked is still empty when a test begins.
                program.sheet.Entry(kind, d).selector.SetListIndex(kind == EntryKind::ShiftStart ? 0 : 1);
            }
        }
        // The lambda reads prefs when the program loads, so a test can still change them after
        // building the Week. It captures this, so a Week must not be copied or moved.
        handlers.loader = [this](Program&) { return prefs; };
    }
    WeekSheet& sheet() { return program.sheet; }
};

// Every selector of a day in a given state, lunch fields enabled.
void SetDayMode(WeekSheet& s, int d, bool twelveHour) {
    // These flags alone tell the tests' days apart: enabled, upright selectors make a 12-hour day,
    // disabled italic ones a 24-hour day.
    for (const EntryKind kind : kEntryKinds) {
        ClockEntry& e = s.Entry(kind, d);
        e.enabled = true;
        e.italic = false;
        e.selector.enabled = twelveHour;
        e.selector.italic = !twelveHour;
    }
}

// Wednesday 12/30/2026 goes back two days to 12/28, and six days on from there is 01/03/2027. A
// Sunday closes its week, so 12/27 goes back six days to 12/21.
TEST(NewWeek, RunsFromTheMondayOnOrBeforeTodayToTheSundayAfter) {
    struct Case {
        Date today;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {{2026, 12, 21}, "12/21/2026", "12/27/2026"},  // a Monday
        {{2026, 12, 27}, "12/21/2026", "12/27/2026"},  // a Sunday
        {{2026, 12, 30}, "12/28/2026", "01/03/2027"},  // across the year end
        {{2026, 10, 1}, "09/28/2026", "10/04/2026"},   // across a month end
        {{2024, 2, 29}, "02/26/2024", "03/03/2024"},   // a leap day
        {{2027, 1, 4}, "01/04/2027", "01/10/2027"},
    };
    for (const Case& c : cases) {
        Week week;
        week.ui.today = c.today;
        StartNewWeek(week.program);
        EXPECT_EQ(week.sheet().txtWeekStart, c.start);
        EXPECT_EQ(week.sheet().txtWeekEnd, c.end);
        EXPECT_EQ(week.sheet().txtDayOfWeek[0], "Monday");
        EXPECT_EQ(week.sheet().txtDayOfWeek[1], "Sunday");
    }
}

// The dates stop at 12/31/9999: a week that would run past it has no end
// date, shown as the date editor shows a date that is not valid.
TEST(NewWeek, AWeekThatWouldPassTheLastDateHasNoEndDate) {
    // 12/26/9999 is a Sunday, so its week just fits. Monday 12/27 plus six days would fall in the
    // year 10000; the start date is still shown, but both day names are empty.
    struct Case {
        Date today;
        const char* start;
        const char* end;
        const char* startDay;
        const char* endDay;
    };
    const Case cases[] = {
        {{9999, 12, 26}, "12/20/9999", "12/26/9999", "Monday", "Sunday"},
        {{9999, 12, 27}, "12/27/9999", "00/00/0000", "", ""},
        {{9999, 12, 31}, "12/27/9999", "00/00/0000", "", ""},
    };
    for (const Case& c : cases) {
        Week week;
        week.ui.today = c.today;
        StartNewWeek(week.program);
        EXPECT_EQ(week.sheet().txtWeekStart, c.start);
        EXPECT_EQ(week.sheet().txtWeekEnd, c.end);
        EXPECT_EQ(week.sheet().txtDayOfWeek[0], c.startDay);
        EXPECT_EQ(week.sheet().txtDayOfWeek[1], c.endDay);
    }
}

// Old clock texts and hours must go, while the comment, the overtime text and a focus marker
// survive. Using both hour formats shows that the zero totals follow the preferences just loaded.
TEST(NewWeek, BlanksTheSheetAppliesThePreferencesAndDiscardsThem) {
    for (const bool decimal : {true, false}) {
        Week week;
        week.prefs.optDecimalFormat_optHmFormat.SelectFirst(decimal);
        WeekSheet& s = week.sheet();
        for (int d = 0; d < kDays; ++d) {
            s.txtShiftStart[d].text = "09:00";
            s.txtLunchStart[d].text = "12:00";
            s.txtHoursWorked[d] = "07.00 hrs.";
        }
        s.txtComment = "kept";
        s.txtOvertime = "01 h, 30 m";
        s.txtLunchEnd[3].tag = FocusMarker(EntryKind::LunchEnd, 3);
        StartNewWeek(week.program);

        const std::string zero = decimal ? "00.00 hrs." : "00 h, 00 m";
        for (int d = 0; d < kDays; ++d) {
            for (const EntryKind kind : kEntryKinds) {
                EXPECT_EQ(s.Entry(kind, d).text, "--:--");
                EXPECT_TRUE(s.Entry(kind, d).enabled);
                EXPECT_TRUE(s.Entry(kind, d).selector.enabled);
            }
            EXPECT_EQ(s.txtHoursWorked[d], zero);
            EXPECT_EQ(s.cboAMPM(d).Text(), "AM");
            EXPECT_EQ(s.cboAMPM2(d).Text(), "PM");
            EXPECT_EQ(s.cboAMPM3(d).Text(), "PM");
            EXPECT_EQ(s.cboAMPM4(d).Text(), "PM");
        }
        EXPECT_EQ(s.txtTotalHoursWorked, zero);
        EXPECT_EQ(s.txtPayEarned, "--------");
        EXPECT_FALSE(s.txtOvertimeEnabled);
        EXPECT_FALSE(s.lblOvertimeEnabled);
        EXPECT_EQ(s.txtComment, "kept");
        EXPECT_EQ(s.txtOvertime, "01 h, 30 m");
        EXPECT_EQ(s.txtLunchEnd[3].tag, FocusMarker(EntryKind::LunchEnd, 3));
        // One load serves the whole call, and the record is let go by the end, so the next use
        // loads again.
        EXPECT_FALSE(week.program.prefs.IsHeld());
        EXPECT_EQ(week.loads, 1);
        EXPECT_TRUE(week.ui.messages.empty());
    }
}

// The exception must leave StartNewWeek with nothing written, so the preferences have to be loaded
// before the first change to the sheet. Week is not used because its constructor fills in texts
// and selectors, which would already differ from WeekSheet{}.
TEST(NewWeek, ACorruptConfigurationLeavesTheSheetUntouched) {
    FakeUi ui;
    test::Handlers handlers;
    handlers.loader = [](Program&) -> Preferences { throw CorruptFile(RecordFileKind::Configuration, false); };
    Program program(ui, handlers);
    EXPECT_THROW(StartNewWeek(program), CorruptFile);
    EXPECT_EQ(program.sheet, WeekSheet{});
}

TEST(NewWeek, TheSelectorHandlersLeaveTheFocusOnMondaysShiftStart) {
    FakeUi ui;
    test::Handlers handlers;
    // SelectorClicked runs here instead of the recorder, and focus changes go on to
    // ControlGotFocus, which sets the tags. Whatever happens on the way, the focus and its marker
    // must end on day 0.
    handlers.onSelector = SelectorClicked;
    Program program(ui, handlers);
    ui.onFocus = [&](Control c) { ControlGotFocus(program, c); };
    StartNewWeek(program);
    EXPECT_EQ(ui.focus, (Control{ControlId::txtShiftStart, 0}));
    EXPECT_EQ(program.sheet.txtShiftStart[0].tag, FocusMarker(EntryKind::ShiftStart, 0));
}

// An entry changes only when the day's form differs from the wanted one, and its old half must be
// read before the selector gets its default. 08:30 AM stays 08:30 although the selector ends on
// PM; applying the default first would give 20:30.
TEST(ApplyPreferences, ConvertsTheEntryFormByTheDaysModeAndThePreference) {
    struct Case {
        bool dayTwelveHour;
        bool wantTwelveHour;
        std::string text;
        int selector;  // the entry's half of the day before
        std::string expected;
    };
    // Going to 24 hours, PM adds twelve unless the hour is 12, so 00:45 PM becomes 12:45, while
    // 12:15 AM becomes 00:15. Going to 12 hours, 13:15 becomes 01:15, but 00:15 keeps its hour of
    // 00. An index of -1 selects no half.
    const Case cases[] = {
        {true, false, "08:30", 1, "20:30"},  {true, false, "08:30", 0, "08:30"},   {true, false, "12:15", 0, "00:15"},
        {true, false, "12:00", 1, "12:00"},  {true, false, "00:45", 1, "12:45"},   {false, true, "13:15", -1, "01:15"},
        {false, true, "00:15", -1, "00:15"}, {false, true, "23:59", -1, "11:59"},  {false, true, "12:00", -1, "12:00"},
        {true, true, "08:30", 1, "08:30"},   {false, false, "20:30", -1, "20:30"}, {true, false, "--:--", 1, "--:--"},
        {false, true, "--:--", -1, "--:--"},
    };
    for (const Case& c : cases) {
        Week week;
        week.prefs.optTwelveHr_optTwentyFourHr.SelectFirst(c.wantTwelveHour);
        for (int d = 0; d < kDays; ++d) SetDayMode(week.sheet(), d, c.dayTwelveHour);
        week.sheet().txtShiftEnd[2].text = c.text;
        week.sheet().cboAMPM4(2).SetListIndex(c.selector);
        ApplyPreferences(week.program);
        EXPECT_EQ(week.sheet().txtShiftEnd[2].text, c.expected)
            << c.text << " " << c.selector << " to " << (c.wantTwelveHour ? "12" : "24");
        // Whatever the entry was, the selector now shows the default half.
        EXPECT_EQ(week.sheet().cboAMPM4(2).ListIndex(), 1);
    }
}

// Hours from 12 up count as PM, and those above 12 lose twelve: 17:30 gives 05:30 with index 1.
// The lunch start selector begins at 1, so the cases expecting 0 prove that AM is written.
TEST(ApplyPreferences, ConvertEntryToTwelveHourSetsTheHalfThroughTheSelector) {
    struct Case {
        const char* text;
        const char* expected;
        int index;
    };
    const Case cases[] = {{"17:30", "05:30", 1},
                          {"09:05", "09:05", 0},
                          {"12:00", "12:00", 1},
                          {"00:00", "00:00", 0},
                          {"22:10", "10:10", 1}};
    for (const Case& c : cases) {
        Week week;
        week.sheet().txtLunchStart[4].text = c.text;
        ConvertEntryToTwelveHour(week.program, EntryKind::LunchStart, 4);
        EXPECT_EQ(week.sheet().txtLunchStart[4].text, c.expected);
        EXPECT_EQ(week.sheet().cboAMPM2(4).ListIndex(), c.index) << c.text;
        // A click is expected even for 17:30, where the index was already 1. The ASSERT keeps
        // clicked[0] from being read on an empty list.
        ASSERT_EQ(week.clicked.size(), 1u);
        EXPECT_EQ(week.clicked[0], std::make_pair(EntryKind::LunchStart, 4));
    }
}

TEST(ApplyPreferences, SetsEverySelectorToItsDefaultThroughItsHandler) {
    Week week;
    week.prefs.optAM_optPM = {OptionPair(false), OptionPair(true), OptionPair(false), OptionPair(true)};
    for (int d = 0; d < kDays; ++d) SetDayMode(week.sheet(), d, d != 5);
    week.sheet().txtShiftStart[5].text = "13:00";  // converted on the 24-hour Saturday
    ApplyPreferences(week.program);

    std::vector<std::pair<EntryKind, int>> expected;
    for (int d = 0; d < kDays; ++d) {
        // Converting 13:00 sets Saturday's shift start selector once before that day's defaults
        // are applied, so this click comes first. The other Saturday entries are blank and add
        // none.
        if (d == 5) expected.emplace_back(EntryKind::ShiftStart, 5);
        for (const EntryKind kind : kEntryKinds) expected.emplace_back(kind, d);
        EXPECT_EQ(week.sheet().cboAMPM(d).ListIndex(), 1);
        EXPECT_EQ(week.sheet().cboAMPM2(d).ListIndex(), 0);
        EXPECT_EQ(week.sheet().cboAMPM3(d).ListIndex(), 1);
        EXPECT_EQ(week.sheet().cboAMPM4(d).ListIndex(), 0);
    }
    EXPECT_EQ(week.clicked, expected);
    EXPECT_EQ(week.sheet().txtShiftStart[5].text, "01:00");
}

// Lunch fields need both the lunch option and a nonzero check for the day, so 2 counts as on.
// Lunch selectors also need the 12-hour form, while shift selectors depend on the form alone.
TEST(ApplyPreferences, EnablesTheLunchFieldsAndSelectorsByLunchDayAndMode) {
    struct Case {
        bool lunchYes;
        std::int16_t check;
        bool twelveHour;
        bool lunchFields, lunchSelectors, shiftSelectors;
    };
    const Case cases[] = {
        {true, 1, true, true, true, true},    {true, 1, false, true, false, false},
        {true, 0, true, false, false, true},  {true, 0, false, false, false, false},
        {false, 1, true, false, false, true}, {false, 1, false, false, false, false},
        {false, 0, true, false, false, true}, {true, 2, true, true, true, true},
    };
    for (const Case& c : cases) {
        // The result must not depend on the earlier state, so each case starts once with selectors
        // and lunches on and once with both off.
        for (const bool startEnabled : {true, false}) {
            Week week;
            week.prefs.optLunchYes_optLunchNo.SelectFirst(c.lunchYes);
            week.prefs.chkDayOfWeek.fill(1);
            week.prefs.chkDayOfWeek[3] = c.check;
            week.prefs.optTwelveHr_optTwentyFourHr.SelectFirst(c.twelveHour);
            WeekSheet& s = week.sheet();
            for (int d = 0; d < kDays; ++d) {
                SetDayMode(s, d, startEnabled);
                if (!startEnabled) DisableLunchFields(s, d);
            }
            s.txtLunchStart[3].text = "12:00";
            s.txtLunchEnd[3].text = "12:45";
            ApplyPreferences(week.program);

            const auto state = [](bool enabled, bool italic) { return std::make_pair(enabled, italic); };
            const auto on = [&](bool v) { return state(v, !v); };
            // The label joins the inputs as digits: 1210 is lunch on, check 2, 12-hour form,
            // started disabled.
            const std::string label = std::to_string(c.lunchYes) + std::to_string(c.check) +
                                      std::to_string(c.twelveHour) + std::to_string(startEnabled);
            EXPECT_EQ(state(s.txtLunchStart[3].enabled, s.txtLunchStart[3].italic), on(c.lunchFields)) << label;
            EXPECT_EQ(state(s.txtLunchEnd[3].enabled, s.txtLunchEnd[3].italic), on(c.lunchFields)) << label;
            EXPECT_EQ(state(s.cboAMPM2(3).enabled, s.cboAMPM2(3).italic), on(c.lunchSelectors)) << label;
            EXPECT_EQ(state(s.cboAMPM3(3).enabled, s.cboAMPM3(3).italic), on(c.lunchSelectors)) << label;
            EXPECT_EQ(state(s.cboAMPM(3).enabled, s.cboAMPM(3).italic), on(c.shiftSelectors)) << label;
            EXPECT_EQ(state(s.cboAMPM4(3).enabled, s.cboAMPM4(3).italic), on(c.shiftSelectors)) << label;
            EXPECT_FALSE(s.txtShiftStart[3].italic);
            EXPECT_FALSE(s.txtShiftEnd[3].italic);
            // Lunch texts switched off here stay as they were (12:00 PM reads
            // the same in either form).
            EXPECT_EQ(s.txtLunchStart[3].text, "12:00") << label;
            EXPECT_EQ(s.IsTwelveHourMode(), c.twelveHour) << label;
        }
    }
}

// Zero and an empty text mean no deduction. From 1 up, lunch times already entered are replaced by
// --:-- on every day, while the shift start selectors stay enabled.
TEST(ApplyPreferences, AFixedDeductionBlanksAndDisablesEveryLunch) {
    struct Case {
        const char* minutes;
        bool deducting;
    };
    const Case cases[] = {{"0", false}, {"", false}, {"1", true}, {"30", true}, {"9999", true}};
    for (const Case& c : cases) {
        Week week;
        week.prefs.txtMinutesToDeduct = c.minutes;
        for (int d = 0; d < kDays; ++d) {
            week.sheet().txtLunchStart[d].text = "12:00";
            week.sheet().txtLunchEnd[d].text = "12:30";
        }
        ApplyPreferences(week.program);
        for (int d = 0; d < kDays; ++d) {
            const WeekSheet& s = week.sheet();
            EXPECT_EQ(s.txtLunchStart[d].text, c.deducting ? "--:--" : "12:00") << c.minutes;
            EXPECT_EQ(s.txtLunchEnd[d].text, c.deducting ? "--:--" : "12:30") << c.minutes;
            EXPECT_EQ(s.HasLunch(d), !c.deducting) << c.minutes;
            EXPECT_EQ(s.cboAMPM2(d).enabled, !c.deducting);
            EXPECT_EQ(s.cboAMPM3(d).italic, c.deducting);
            EXPECT_TRUE(s.cboAMPM(d).enabled);
        }
    }
}

// Both enabled flags start opposite to the expected result, so a call that left them alone would
// fail. The old 412.50 is replaced whether pay is on or off.
TEST(ApplyPreferences, PaySwitchesThePayTextAndTheOvertimeField) {
    for (const bool pay : {true, false}) {
        Week week;
        week.prefs.optCalculatePay_optDontCalculatePay.SelectFirst(pay);
        week.sheet().txtPayEarned = "412.50";
        week.sheet().txtOvertimeEnabled = week.sheet().lblOvertimeEnabled = !pay;
        ApplyPreferences(week.program);
        EXPECT_EQ(week.sheet().txtPayEarned, pay ? "0.00" : "--------");
        EXPECT_EQ(week.sheet().txtOvertimeEnabled, pay);
        EXPECT_EQ(week.sheet().lblOvertimeEnabled, pay);
        EXPECT_TRUE(week.program.prefs.IsHeld()) << "the caller decides when to discard";
    }
}

}  // namespace
}  // namespace hrk
