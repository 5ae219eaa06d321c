/*
 * Checks the state behind the two windows: the week sheet with its clock entries, the preferences,
 * and the holder that loads preferences on demand. Much of that state is derived, so the tests
 * change one field and read the result elsewhere, as when a disabled selector changes the clock
 * mode. The Program tests cover the functions that map a kind and a day to a control and those
 * that change selectors and lunch fields. FakeUi and Handlers stand in for the windows and the
 * connected code, and a Program built without handlers must work too.
 */
#include "core/records.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/program.h"
#include "fake_ui.h"
#include "handlers.h"

namespace hrk {
namespace {

// The constructor argument true selects the first member. After each step exactly one member is
// selected, so there is no state with both or neither.
TEST(OptionPair, SelectingOneMemberDeselectsTheOther) {
    OptionPair pair(true);
    pair.SelectSecond();
    EXPECT_FALSE(pair.First());
    EXPECT_TRUE(pair.Second());
    pair.SelectFirst();
    EXPECT_TRUE(pair.First());
    EXPECT_FALSE(pair.Second());
    // Setting a member to false selects its partner.
    pair.SelectFirst(false);
    EXPECT_TRUE(pair.Second());
    pair.SelectSecond(false);
    EXPECT_TRUE(pair.First());
}

TEST(AmPmSelector, TextFollowsTheListIndex) {
    AmPmSelector selector;
    EXPECT_EQ(selector.ListIndex(), -1);
    EXPECT_EQ(selector.Text(), "");
    // An index outside the list clears the selection. The row that sets 2 comes right after one
    // that sets 1, so it also shows that "PM" is not kept.
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {0, 0, "AM"}, {1, 1, "PM"}, {-1, -1, ""}, {1, 1, "PM"}, {2, -1, ""}, {-7, -1, ""},
    };
    for (const auto& [set, index, text] : cases) {
        selector.SetListIndex(set);
        EXPECT_EQ(selector.ListIndex(), index) << set;
        EXPECT_EQ(selector.Text(), text) << set;
    }
}

// The day digit counts from 0 and the kind digit from 1: LunchEnd on day 2 gives "2" and then "3".
// Code that compares tags with this text depends on both digits and their order.
TEST(FocusMarker, DayDigitThenKind) {
    EXPECT_EQ(FocusMarker(EntryKind::ShiftStart, 0), "01 focused");
    EXPECT_EQ(FocusMarker(EntryKind::LunchStart, 1), "12 focused");
    EXPECT_EQ(FocusMarker(EntryKind::LunchEnd, 2), "23 focused");
    EXPECT_EQ(FocusMarker(EntryKind::ShiftEnd, 6), "64 focused");
}

// A fresh sheet holds empty clock texts, not the blank "--:--", and selectors that show nothing.
// Code that fills a new week cannot count on the blank being there already.
TEST(WeekSheet, FreshSheetAndFieldNames) {
    WeekSheet sheet;
    EXPECT_EQ(sheet.txtOvertime, "00 h, 00 m");
    EXPECT_TRUE(sheet.IsPayCalculated());
    EXPECT_TRUE(sheet.lblOvertimeEnabled);
    EXPECT_EQ(sheet.txtWeekStart, "00/00/0000");
    EXPECT_EQ(sheet.txtWeekEnd, "00/00/0000");
    EXPECT_EQ(sheet.txtPayEarned, "");
    EXPECT_EQ(sheet.txtTotalHoursWorked, "");
    EXPECT_TRUE(sheet.IsTwelveHourMode());
    for (int d = 0; d < kDays; ++d) {
        EXPECT_TRUE(sheet.HasLunch(d));
        EXPECT_EQ(sheet.txtHoursWorked[d], "");
        for (EntryKind kind : kEntryKinds) {
            const ClockEntry& entry = sheet.Entry(kind, d);
            EXPECT_EQ(entry.text, "");
            EXPECT_TRUE(entry.enabled);
            EXPECT_FALSE(entry.italic);
            EXPECT_EQ(entry.tag, "");
            EXPECT_EQ(entry.selector.ListIndex(), -1);
        }
    }
    // Addresses are compared, not values, because Entry has to hand out the field itself. A copy
    // would hold equal text but lose whatever is written through it.
    EXPECT_EQ(&sheet.Entry(EntryKind::ShiftStart, 3), &sheet.txtShiftStart[3]);
    EXPECT_EQ(&sheet.Entry(EntryKind::LunchStart, 3), &sheet.txtLunchStart[3]);
    EXPECT_EQ(&sheet.Entry(EntryKind::LunchEnd, 3), &sheet.txtLunchEnd[3]);
    EXPECT_EQ(&sheet.Entry(EntryKind::ShiftEnd, 3), &sheet.txtShiftEnd[3]);
    // The selectors live inside the clock entries, so copying or comparing an entry takes its
    // selector along.
    EXPECT_EQ(&sheet.cboAMPM(5), &sheet.txtShiftStart[5].selector);
    EXPECT_EQ(&sheet.cboAMPM2(5), &sheet.txtLunchStart[5].selector);
    EXPECT_EQ(&sheet.cboAMPM3(5), &sheet.txtLunchEnd[5].selector);
    EXPECT_EQ(&sheet.cboAMPM4(5), &sheet.txtShiftEnd[5].selector);
    EXPECT_EQ(lblDay[0], "Monday");
    EXPECT_EQ(lblDay[6], "Sunday");
}

TEST(WeekSheet, FlagsAreTheEnabledStates) {
    WeekSheet sheet;
    // The first day's shift start selector is enough to switch the mode. Code that changes the
    // mode must keep the other selectors in step with it.
    sheet.cboAMPM(0).enabled = false;
    EXPECT_FALSE(sheet.IsTwelveHourMode());
    // Lunch is decided for each day by its own lunch start field, so day 3 keeps its lunch when
    // day 4 loses it.
    sheet.txtLunchStart[4].enabled = false;
    EXPECT_FALSE(sheet.HasLunch(4));
    EXPECT_TRUE(sheet.HasLunch(3));
    sheet.txtOvertimeEnabled = false;
    EXPECT_FALSE(sheet.IsPayCalculated());
}

// The four AM/PM defaults follow the entry order: the shift start is AM and the other three are
// PM.
TEST(Preferences, Defaults) {
    const Preferences p;
    EXPECT_TRUE(p.optAM(0));
    for (int k = 1; k < 4; ++k) EXPECT_TRUE(p.optPM(k)) << k;
    EXPECT_TRUE(p.optLunchYes());
    for (std::int16_t check : p.chkDayOfWeek) EXPECT_EQ(check, 1);
    EXPECT_TRUE(p.optDecimalFormat());
    EXPECT_TRUE(p.optTwelveHr());
    EXPECT_TRUE(p.optDontCalculatePay());
    EXPECT_EQ(p.txtPay, "");
    EXPECT_EQ(p.txtOvertimePay, "");
    EXPECT_EQ(p.txtMinutesToDeduct, "0");
    EXPECT_EQ(p.txtMaxLogSize, "4");
}

TEST(Preferences, DeriveEnabledStates) {
    struct Case {
        bool pay;
        bool lunchNo;
        std::string minutes;
        bool rates;
        bool lunchOptions;
        bool dayChecks;
    };
    // The rows pin three rules. The rate fields follow the pay option alone. The lunch options are
    // open only while the minutes read as zero, which "00" and an empty text also do. The day
    // checks need that and lunch not set to "no": pay with lunchNo and "0" leaves the options open
    // but closes the checks.
    const std::vector<Case> cases = {
        {false, false, "0", false, true, true},    {true, false, "0", true, true, true},
        {true, true, "0", true, true, false},      {false, false, "00", false, true, true},
        {false, false, "15", false, false, false}, {false, true, "15", false, false, false},
        {false, false, "", false, true, true},
    };
    for (const Case& c : cases) {
        Preferences p;
        p.optCalculatePay_optDontCalculatePay.SelectFirst(c.pay);
        p.optLunchYes_optLunchNo.SelectSecond(c.lunchNo);
        p.txtMinutesToDeduct = c.minutes;
        p.DeriveEnabledStates();
        const std::string label =
            "pay " + std::to_string(c.pay) + " lunchNo " + std::to_string(c.lunchNo) + " minutes '" + c.minutes + "'";
        EXPECT_EQ(p.txtPayEnabled, c.rates) << label;
        EXPECT_EQ(p.lblPayEnabled, c.rates) << label;
        EXPECT_EQ(p.txtOvertimePayEnabled, c.rates) << label;
        EXPECT_EQ(p.lblOvertimePayEnabled, c.rates) << label;
        EXPECT_EQ(p.optLunchYesEnabled, c.lunchOptions) << label;
        EXPECT_EQ(p.optLunchNoEnabled, c.lunchOptions) << label;
        for (bool enabled : p.chkDayOfWeekEnabled) EXPECT_EQ(enabled, c.dayChecks) << label;
    }
}

// The one reading of the minutes to deduct that the new week, the loaded
// preferences and the preferences window all go by.
TEST(Preferences, DeductsLunchWhenTheMinutesAreAboveZero) {
    // The text is read as a number and not compared with "0", so "0000" and an empty text deduct
    // nothing while "0015" deducts 15.
    const std::pair<const char*, bool> cases[] = {
        {"0", false}, {"0000", false}, {"", false}, {"1", true}, {"0015", true}, {"9999", true},
    };
    for (const auto& [minutes, deducts] : cases) {
        Preferences p;
        p.txtMinutesToDeduct = minutes;
        EXPECT_EQ(p.DeductsLunch(), deducts) << "'" << minutes << "'";
    }
}

TEST(PreferencesHolder, LoadsOnFirstUseAndAgainAfterDiscard) {
    test::FakeUi ui;
    test::Handlers handlers;
    handlers.loader = [&](Program&) {
        Preferences p;
        // The load count goes up before the loader runs, so the first load writes "1" and the
        // second "2". That lets the text show which load the held preferences came from.
        p.txtPay = std::to_string(handlers.loads);
        return p;
    };
    Program program(ui, handlers);
    PreferencesHolder& holder = program.prefs;
    EXPECT_FALSE(holder.IsHeld());
    EXPECT_EQ(holder.Get().txtPay, "1");
    // Get returns a reference to the held preferences, so this edit lasts until Discard drops it.
    // It is not carried into the next load.
    holder.Get().txtPay = "edited";
    EXPECT_EQ(holder.Get().txtPay, "edited");
    EXPECT_EQ(handlers.loads, 1);
    holder.Discard();
    EXPECT_FALSE(holder.IsHeld());
    EXPECT_EQ(holder.Get().txtPay, "2");
    EXPECT_EQ(handlers.loads, 2);
}

TEST(PreferencesHolder, DefaultsWithoutLoaderAndNothingHeldAfterAFailedLoad) {
    test::FakeUi ui;
    Program unwired(ui);
    // With no loader connected, Get supplies the default preferences and does not fail.
    EXPECT_EQ(unwired.prefs.Get(), Preferences{});

    test::Handlers handlers;
    handlers.loader = [](Program&) -> Preferences { throw std::runtime_error("corrupt"); };
    Program failing(ui, handlers);
    // The exception reaches the caller, and nothing may be marked as held afterwards, or a later
    // Get would hand out preferences that were never loaded.
    EXPECT_THROW(failing.prefs.Get(), std::runtime_error);
    EXPECT_FALSE(failing.prefs.IsHeld());
}

// The kind chooses the control's id and the day becomes its index, for the clock field and its
// selector alike.
TEST(Program, ControlsOfTheClockFieldsAndSelectors) {
    EXPECT_EQ(ClockControl(EntryKind::ShiftStart, 1), (Control{ControlId::txtShiftStart, 1}));
    EXPECT_EQ(ClockControl(EntryKind::LunchStart, 2), (Control{ControlId::txtLunchStart, 2}));
    EXPECT_EQ(ClockControl(EntryKind::LunchEnd, 3), (Control{ControlId::txtLunchEnd, 3}));
    EXPECT_EQ(ClockControl(EntryKind::ShiftEnd, 4), (Control{ControlId::txtShiftEnd, 4}));
    EXPECT_EQ(SelectorControl(EntryKind::ShiftStart, 1), (Control{ControlId::cboAMPM, 1}));
    EXPECT_EQ(SelectorControl(EntryKind::LunchStart, 2), (Control{ControlId::cboAMPM2, 2}));
    EXPECT_EQ(SelectorControl(EntryKind::LunchEnd, 3), (Control{ControlId::cboAMPM3, 3}));
    EXPECT_EQ(SelectorControl(EntryKind::ShiftEnd, 4), (Control{ControlId::cboAMPM4, 4}));
    EXPECT_EQ(WindowOf(ControlId::txtComment), Window::Main);
    EXPECT_EQ(WindowOf(ControlId::cmdExit), Window::Main);
    EXPECT_EQ(WindowOf(ControlId::cmdOK), Window::Prefs);
    EXPECT_EQ(WindowOf(ControlId::txtMaxLogSize), Window::Prefs);
}

// SetSelector stores the index first and then calls the handler once with the kind and day, so a
// handler may read the sheet.
TEST(Program, SetSelectorRunsTheSelectionHandler) {
    test::FakeUi ui;
    test::Handlers handlers;
    Program program(ui, handlers);
    handlers.onSelector = [&](Program& p, EntryKind kind, int d) {
        // The handler already sees the new selection.
        EXPECT_EQ(&p, &program);
        EXPECT_EQ(program.sheet.Entry(kind, d).selector.Text(), "PM");
    };
    SetSelector(program, EntryKind::LunchEnd, 5, 1);
    EXPECT_EQ(program.sheet.cboAMPM3(5).ListIndex(), 1);
    ASSERT_EQ(handlers.clicked.size(), 1u);
    EXPECT_EQ(handlers.clicked[0], std::make_pair(EntryKind::LunchEnd, 5));

    Program unwired(ui);
    SetSelector(unwired, EntryKind::ShiftStart, 0, 0);  // no handler: just sets
    EXPECT_EQ(unwired.sheet.cboAMPM(0).Text(), "AM");
}

TEST(Program, DisablingLunchFieldsAndSelectorsTouchesOnlyThatDay) {
    WeekSheet sheet;
    DisableLunchFields(sheet, 2);
    // Lunch is switched off as a whole: both fields and both selectors are disabled and set in
    // italics. HasLunch then turns false because it reads the field's enabled state.
    for (ClockEntry* entry : {&sheet.txtLunchStart[2], &sheet.txtLunchEnd[2]}) {
        EXPECT_FALSE(entry->enabled);
        EXPECT_TRUE(entry->italic);
        EXPECT_FALSE(entry->selector.enabled);
        EXPECT_TRUE(entry->selector.italic);
    }
    EXPECT_TRUE(sheet.txtShiftStart[2].enabled);
    EXPECT_TRUE(sheet.cboAMPM(2).enabled);
    EXPECT_TRUE(sheet.cboAMPM4(2).enabled);
    EXPECT_TRUE(sheet.txtLunchStart[1].enabled);
    EXPECT_FALSE(sheet.HasLunch(2));

    // Only the selectors are switched off here. The clock fields stay enabled and upright, since
    // 24-hour entry still types into them.
    DisableAmPmSelectors(sheet, 4);
    for (EntryKind kind : kEntryKinds) {
        EXPECT_FALSE(sheet.Entry(kind, 4).selector.enabled);
        EXPECT_TRUE(sheet.Entry(kind, 4).selector.italic);
        EXPECT_TRUE(sheet.Entry(kind, 4).enabled);
        EXPECT_FALSE(sheet.Entry(kind, 4).italic);
    }
    EXPECT_TRUE(sheet.cboAMPM(3).enabled);
}

}  // namespace
}  // namespace hrk
