/*
 * Follows the marker text that records which clock field last had the focus, from the moment it is
 * set to its use in bringing the focus back. The fixture runs the focus handler on each focus
 * move, so SetFocus alone is enough to set a marker. RestoreFocus works on one day at a time and
 * acts only on an exact marker in an enabled field. The default button is checked alongside,
 * because the focus and selector handlers put it back after a click in the notes took it away.
 */
#include "editing/focus_memory.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/weekly_calculation.h"
#include "editing_fixture.h"

namespace hrk::test {
namespace {

using FocusMemoryTest = EditingTest;

// The marker's first digit is the day counted from 0, the second the field's place in the day
// counted from 1: Thursday's Lunch Start is "32 focused".
TEST_F(FocusMemoryTest, AClockFieldTakingTheFocusHoldsTheOnlyMarker) {
    struct Arrival {
        Control field;
        const char* marker;
    };
    const Arrival arrivals[] = {
        {SS(0), "01 focused"}, {LS(3), "32 focused"}, {LE(2), "23 focused"}, {SE(6), "64 focused"}};
    // The previous owner of the marker, and no default button, so each
    // arrival has something to undo.
    program.sheet.txtShiftEnd[1].tag = FocusMarker(EntryKind::ShiftEnd, 1);
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(Name(a.field));
        ui.SetDefaultButton(std::nullopt);
        ui.SetFocus(a.field);
        // Markers lists each tag that is set, so this also proves that the previous field's marker
        // was cleared.
        EXPECT_EQ(Markers(), std::vector<std::string>{Name(a.field) + "=" + a.marker});
        EXPECT_EQ(ui.defaultButton, kCalculate);
    }
}

TEST_F(FocusMemoryTest, OtherControlsLeaveTheMarkerWhereItIs) {
    ui.SetFocus(SS(4));
    const Control others[] = {{ControlId::cboAMPM, 4},
                              {ControlId::cboAMPM4, 2},
                              {ControlId::txtHoursWorked, 2},
                              {ControlId::txtTotalHoursWorked, 0},
                              kOvertime,
                              kWeekStart,
                              kWeekEnd,
                              {ControlId::txtComment, 0},
                              kCalculate,
                              {ControlId::cmdClearAll, 0}};
    // The focus does not return to the clock field between rounds, so the marker has to survive
    // the whole chain of moves.
    for (Control other : others) {
        SCOPED_TRACE(Name(other));
        ui.SetFocus(other);
        EXPECT_EQ(Markers(), std::vector<std::string>{Name(SS(4)) + "=41 focused"});
    }
}

// Normal use leaves one marker at most; filling all seven days times four fields shows that none
// is skipped.
TEST_F(FocusMemoryTest, ClearFocusMarkersEmptiesAll28) {
    for (int d = 0; d < kDays; ++d) {
        for (EntryKind kind : kEntryKinds) program.sheet.Entry(kind, d).tag = FocusMarker(kind, d);
    }
    ClearFocusMarkers(program);
    EXPECT_TRUE(Markers().empty());
}

TEST_F(FocusMemoryTest, OnlyAClickInTheNotesTakesTheDefaultButtonAway) {
    // Reaching the notes by Tab keeps CALCULATE! as the default.
    ui.SetFocus({ControlId::txtComment, 0});
    EXPECT_EQ(ui.defaultButton, kCalculate);

    struct Back {
        const char* how;
        std::function<void()> act;
    };
    // The last way moves no focus by itself: setting a selector runs its click handler, which the
    // fixture has wired up.
    const Back ways[] = {
        {"overtime field", [&] { ui.SetFocus(kOvertime); }},
        {"week start", [&] { ui.SetFocus(kWeekStart); }},
        {"week end", [&] { ui.SetFocus(kWeekEnd); }},
        {"clock field", [&] { ui.SetFocus(LE(5)); }},
        {"selector click", [&] { SetSelector(program, EntryKind::ShiftEnd, 3, 1); }},
    };
    for (const Back& way : ways) {
        SCOPED_TRACE(way.how);
        // Called directly because the click takes the button away, not the arrival of the focus.
        // It is repeated each round, so every way back starts without a default button.
        txtComment_Click(program);
        EXPECT_EQ(ui.defaultButton, std::nullopt);
        way.act();
        EXPECT_EQ(ui.defaultButton, kCalculate);
    }
}

TEST_F(FocusMemoryTest, RestoreFocusFindsTheFieldTheUserLeft) {
    ui.SetFocus(LE(2));
    // The hours field is no clock field, so the marker remains on Wednesday's Lunch End.
    ui.SetFocus({ControlId::txtHoursWorked, 4});
    // Asking each day in turn is harmless, as only the day holding the marker responds.
    for (int d = 0; d < kDays; ++d) RestoreFocus(program, d);
    EXPECT_EQ(Name(*ui.focus), Name(LE(2)));
    EXPECT_EQ(Markers(), std::vector<std::string>{Name(LE(2)) + "=23 focused"});
}

// A row with no setup uses the new sheet as it is. An empty `moves` expects no event at all, not
// merely an unchanged focus.
struct SelectorCase {
    const char* what;
    EntryKind kind;
    int d;
    std::function<void(Program&)> setup;
    bool shown;
    std::optional<Control> moves;  // nullopt: the focus stays on the selector
};

// With lunch off, Lunch Start would lead to the disabled Lunch End, so the focus stays; Lunch End
// still leads to the enabled Shift End. A hidden window blocks the move in any case.
const SelectorCase kSelectorCases[] = {
    {"shift start to lunch start", EntryKind::ShiftStart, 1, {}, true, LS(1)},
    {"shift start of a lunchless day to shift end", EntryKind::ShiftStart, 1,
     [](Program& p) { DisableLunchFields(p.sheet, 1); }, true, SE(1)},
    {"lunch start to lunch end", EntryKind::LunchStart, 3, {}, true, LE(3)},
    {"lunch start, set by the program while lunch is off", EntryKind::LunchStart, 3,
     [](Program& p) { DisableLunchFields(p.sheet, 3); }, true, std::nullopt},
    {"lunch end to shift end", EntryKind::LunchEnd, 5, {}, true, SE(5)},
    {"lunch end, set by the program while lunch is off", EntryKind::LunchEnd, 5,
     [](Program& p) { DisableLunchFields(p.sheet, 5); }, true, SE(5)},
    {"shift end to the next day", EntryKind::ShiftEnd, 2, {}, true, SS(3)},
    {"Sunday's shift end to Monday", EntryKind::ShiftEnd, 6, {}, true, SS(0)},
    {"never to a disabled field", EntryKind::ShiftEnd, 2, [](Program& p) { p.sheet.txtShiftStart[3].enabled = false; },
     true, std::nullopt},
    {"window hidden", EntryKind::ShiftStart, 0, {}, false, std::nullopt},
    {"window hidden, shift end", EntryKind::ShiftEnd, 6, {}, false, std::nullopt},
};

TEST_F(FocusMemoryTest, SelectorChoiceMovesOnToTheNextClockField) {
    for (const SelectorCase& c : kSelectorCases) {
        SCOPED_TRACE(c.what);
        program.sheet = WeekSheet{};
        // Calling an empty std::function throws, so rows without a setup are skipped here.
        if (c.setup) c.setup(program);
        // Set in each round, since the flag belongs to the fake interface and a hidden-window row
        // would otherwise affect later ones.
        ui.shown[static_cast<int>(Window::Main)] = c.shown;
        Place(SelectorControl(c.kind, c.d), 0);
        ClearFocusMarkers(program);
        ui.SetDefaultButton(std::nullopt);

        // The program setting a selector runs the same handler as a user's choice.
        SetSelector(program, c.kind, c.d, 1);

        EXPECT_EQ(program.sheet.Entry(c.kind, c.d).selector.Text(), "PM");
        // Expected in every row, including those where the focus does not move or the window is
        // hidden.
        EXPECT_EQ(ui.defaultButton, kCalculate);
        if (c.moves) {
            EXPECT_EQ(ui.events,
                      (std::vector<std::string>{"focus " + Name(*c.moves), "caret " + Name(*c.moves) + " 0"}));
            // The one marker comes from the focus handler of the receiving field, as the markers
            // were cleared just before.
            EXPECT_EQ(Markers().size(), 1u);
        } else {
            EXPECT_EQ(Name(*ui.focus), Name(SelectorControl(c.kind, c.d)));
            EXPECT_TRUE(ui.events.empty());
            EXPECT_TRUE(Markers().empty());
        }
    }
}

// ---------------------------------------------------------------------------
// RestoreFocus, field by field.

TEST_F(FocusMemoryTest, RestoreFocusGoesToTheMarkedFieldOfThatDayOnly) {
    for (EntryKind kind : kEntryKinds) {
        for (int d = 0; d < kDays; ++d) {
            test::MarkClockFocus(program, ClockControl(kind, d));
            ui.events.clear();
            // The other six days go first and must do nothing. A marker left over from an earlier
            // round would show up here as a focus event.
            for (int other = 0; other < kDays; ++other) {
                if (other != d) RestoreFocus(program, other);
            }
            EXPECT_TRUE(ui.events.empty()) << FocusMarker(kind, d);
            RestoreFocus(program, d);
            // Just the focus event: restoring does not place a caret, and the marker stays set for
            // the next time.
            EXPECT_EQ(ui.events, (std::vector<std::string>{"focus " + test::Name(ClockControl(kind, d))}));
            EXPECT_EQ(program.sheet.Entry(kind, d).tag, FocusMarker(kind, d));
        }
    }
}

// Each text misses "23 focused" by a little: letter case, a space at either end, another day,
// another field, or a missing digit.
TEST_F(FocusMemoryTest, RestoreFocusComparesTheMarkerExactly) {
    for (const std::string tag :
         {"23 Focused", "23 focused ", "33 focused", "24 focused", "3 focused", " 23 focused"}) {
        program.sheet.txtLunchEnd[2].tag = tag;
        RestoreFocus(program, 2);
        EXPECT_TRUE(ui.events.empty()) << "'" << tag << "'";
    }
}

// The marker is correct, but lunch is off that day, and a disabled field must not receive the
// focus.
TEST_F(FocusMemoryTest, RestoreFocusPassesOverADisabledMarkedField) {
    program.sheet.txtLunchEnd[2].tag = FocusMarker(EntryKind::LunchEnd, 2);
    DisableLunchFields(program.sheet, 2);
    RestoreFocus(program, 2);
    EXPECT_TRUE(ui.events.empty());
}

}  // namespace
}  // namespace hrk::test
