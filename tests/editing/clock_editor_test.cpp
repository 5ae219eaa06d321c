/*
 * Presses keys in clock fields and checks text, caret, focus and beeps afterwards. The first test
 * calls EditClockEntry directly with hand-picked neighbours, so it covers the editing of one field
 * alone. The later tests use Type, which sends each key to the control focused at that moment, so
 * they also cover the choice of neighbours on days with and without lunch. All tests share the
 * fixture's sheet and fake user interface, and Place has to come last in a setup because it
 * empties the event log and zeroes the beep count.
 */
#include "editing/clock_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editing_fixture.h"

namespace hrk::test {
namespace {

using ClockEditorTest = EditingTest;

// Next and Previous mean the two controls handed to EditClockEntry, not an order worked out from
// the sheet.
enum class Goes { Stays, Next, Previous };
// These go straight into the selectors' enabled flags: enabled AM/PM selectors are what puts the
// sheet in 12-hour mode.
constexpr bool H12 = true;
constexpr bool H24 = false;
// No caret position is negative, so -1 can stand for "focus moved, but no caret was placed in the
// receiving field".
constexpr int kNotPlaced = -1;

// One key press with the state before and after it. The tens digit clamps the units: '2' over
// "17:45" would give 27 and becomes 23:45, and '1' over "09:15" gives 12:15 in both modes. The
// units digit is refused instead: '3' on "10:00" in 12-hour mode would give 13, so it beeps and
// text and caret stay.
struct ClockKey {
    const char* text;
    int caret;
    bool twelveHour;
    char key;
    const char* after;
    int caretAfter;  // the field's own caret afterwards
    Goes focus;
    // Differs from caretAfter: '9' at caret 4 of "08:50" leaves this field's caret at 4 and puts
    // the next field's at 0.
    int targetCaret;  // the caret placed in the field that takes the focus
    bool beep;
};

// One key at every caret position, in both modes: the editor's whole table.
const ClockKey kClockKeys[] = {
    // minus: blank the field and move on, from anywhere
    {"08:30", 2, H12, '-', "--:--", 2, Goes::Next, kNotPlaced, false},
    {"23:59", 5, H24, '-', "--:--", 5, Goes::Next, kNotPlaced, false},
    {"--:--", 0, H12, '-', "--:--", 0, Goes::Next, kNotPlaced, false},
    // Space walks 0, 1, 3, 4, 5 and then leaves the field
    {"08:30", 0, H12, ' ', "08:30", 1, Goes::Stays, kNotPlaced, false},
    {"08:30", 1, H12, ' ', "08:30", 3, Goes::Stays, kNotPlaced, false},
    {"08:30", 2, H12, ' ', "08:30", 3, Goes::Stays, kNotPlaced, false},
    {"08:30", 3, H12, ' ', "08:30", 4, Goes::Stays, kNotPlaced, false},
    {"--:--", 4, H24, ' ', "--:--", 5, Goes::Stays, kNotPlaced, false},
    {"08:30", 5, H12, ' ', "08:30", 5, Goes::Next, kNotPlaced, false},
    // Backspace walks back and deletes nothing
    {"08:30", 0, H12, '\b', "08:30", 0, Goes::Previous, 4, false},
    {"08:30", 1, H12, '\b', "08:30", 0, Goes::Stays, kNotPlaced, false},
    {"08:30", 2, H12, '\b', "08:30", 1, Goes::Stays, kNotPlaced, false},
    {"08:30", 3, H12, '\b', "08:30", 1, Goes::Stays, kNotPlaced, false},
    {"08:30", 4, H24, '\b', "08:30", 3, Goes::Stays, kNotPlaced, false},
    {"08:30", 5, H12, '\b', "08:30", 4, Goes::Stays, kNotPlaced, false},
    // hour tens
    {"12:00", 0, H12, '0', "02:00", 1, Goes::Stays, kNotPlaced, false},
    {"--:--", 0, H12, '0', "00:00", 1, Goes::Stays, kNotPlaced, false},
    {"09:15", 0, H12, '1', "12:15", 1, Goes::Stays, kNotPlaced, false},
    {"09:15", 0, H24, '1', "12:15", 1, Goes::Stays, kNotPlaced, false},
    {"15:30", 0, H24, '1', "12:30", 1, Goes::Stays, kNotPlaced, false},
    {"02:45", 0, H12, '1', "12:45", 1, Goes::Stays, kNotPlaced, false},
    {"00:45", 0, H12, '1', "10:45", 1, Goes::Stays, kNotPlaced, false},
    {"--:--", 0, H12, '1', "10:00", 1, Goes::Stays, kNotPlaced, false},
    {"17:45", 0, H24, '2', "23:45", 1, Goes::Stays, kNotPlaced, false},
    {"13:45", 0, H24, '2', "23:45", 1, Goes::Stays, kNotPlaced, false},
    {"03:45", 0, H24, '2', "23:45", 1, Goes::Stays, kNotPlaced, false},
    {"00:00", 0, H24, '2', "20:00", 1, Goes::Stays, kNotPlaced, false},
    {"--:--", 0, H24, '2', "20:00", 1, Goes::Stays, kNotPlaced, false},
    {"00:00", 0, H12, '2', "00:00", 0, Goes::Stays, kNotPlaced, true},
    {"--:--", 0, H12, '2', "--:--", 0, Goes::Stays, kNotPlaced, true},
    {"08:30", 0, H12, '3', "08:30", 0, Goes::Stays, kNotPlaced, true},
    {"08:30", 0, H24, '9', "08:30", 0, Goes::Stays, kNotPlaced, true},
    {"--:--", 0, H24, '5', "--:--", 0, Goes::Stays, kNotPlaced, true},
    // hour units: a blank field takes any digit
    {"--:--", 1, H12, '9', "09:00", 3, Goes::Stays, kNotPlaced, false},
    {"--:--", 1, H24, '7', "07:00", 3, Goes::Stays, kNotPlaced, false},
    {"10:00", 1, H12, '2', "12:00", 3, Goes::Stays, kNotPlaced, false},
    {"10:00", 1, H12, '3', "10:00", 1, Goes::Stays, kNotPlaced, true},
    {"10:00", 1, H12, '5', "10:00", 1, Goes::Stays, kNotPlaced, true},
    {"00:30", 1, H12, '9', "09:30", 3, Goes::Stays, kNotPlaced, false},
    {"20:00", 1, H24, '3', "23:00", 3, Goes::Stays, kNotPlaced, false},
    {"20:00", 1, H24, '4', "20:00", 1, Goes::Stays, kNotPlaced, true},
    {"10:00", 1, H24, '9', "19:00", 3, Goes::Stays, kNotPlaced, false},
    {"00:00", 1, H24, '9', "09:00", 3, Goes::Stays, kNotPlaced, false},
    // the colon
    {"08:30", 2, H12, '0', "08:30", 2, Goes::Stays, kNotPlaced, true},
    {"--:--", 2, H24, '1', "--:--", 2, Goes::Stays, kNotPlaced, true},
    // minute tens
    {"08:30", 3, H12, '5', "08:50", 4, Goes::Stays, kNotPlaced, false},
    {"--:--", 3, H24, '0', "00:00", 4, Goes::Stays, kNotPlaced, false},
    {"08:30", 3, H12, '6', "08:30", 3, Goes::Stays, kNotPlaced, true},
    {"--:--", 3, H24, '9', "--:--", 3, Goes::Stays, kNotPlaced, true},
    // minute units: the last digit moves on, caret 0 in the next field
    {"08:50", 4, H12, '9', "08:59", 4, Goes::Next, 0, false},
    {"--:--", 4, H24, '7', "00:07", 4, Goes::Next, 0, false},
    // after the text: silence
    {"08:30", 5, H12, '3', "08:30", 5, Goes::Stays, kNotPlaced, false},
    {"--:--", 5, H24, '0', "--:--", 5, Goes::Stays, kNotPlaced, false},
    // anything else beeps
    {"08:30", 0, H12, 'a', "08:30", 0, Goes::Stays, kNotPlaced, true},
    {"08:30", 3, H24, ':', "08:30", 3, Goes::Stays, kNotPlaced, true},
    {"08:30", 1, H12, '+', "08:30", 1, Goes::Stays, kNotPlaced, true},
    {"08:30", 4, H12, '.', "08:30", 4, Goes::Stays, kNotPlaced, true},
    {"08:30", 5, H12, '\t', "08:30", 5, Goes::Stays, kNotPlaced, true},
    {"--:--", 0, H24, '\r', "--:--", 0, Goes::Stays, kNotPlaced, true},
};

// Runs each row on Thursday's Lunch Start, with the real neighbours of a day that has lunch.
TEST_F(ClockEditorTest, ClockKeyFollowsTheMask) {
    const Control current = LS(3), next = LE(3), previous = SS(3);
    for (const ClockKey& c : kClockKeys) {
        // The key is traced as a number because backspace, tab and return would not be readable in
        // a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\" caret " + std::to_string(c.caret) +
                     (c.twelveHour ? " 12h" : " 24h") + " key " + std::to_string(int(c.key)));
        // The mode is set on all selectors of the week, so the result does not depend on which of
        // them the editor consults.
        for (int d = 0; d < kDays; ++d) {
            for (EntryKind kind : kEntryKinds) program.sheet.Entry(kind, d).selector.enabled = c.twelveHour;
        }
        Entry(current).text = c.text;
        // Both neighbours' carets are set before Place, which then clears the log. Set later, they
        // could add events to the exact lists compared below.
        ui.SetCaret(next, 3);
        ui.SetCaret(previous, 1);
        Place(current, c.caret);

        // The key sits in a variable because the handler writes to it. The cast keeps the code
        // non-negative where char is signed.
        int key = static_cast<unsigned char>(c.key);
        EditClockEntry(program, current, next, previous, key);

        // Zero means the key was swallowed, which holds for refused and silently ignored keys as
        // well as accepted ones.
        EXPECT_EQ(key, 0);
        EXPECT_EQ(Entry(current).text, c.after);
        EXPECT_EQ(ui.Caret(current), c.caretAfter);
        EXPECT_EQ(ui.beeps, c.beep ? 1 : 0);
        // Any outcome other than Next or Previous expects the focus to remain on the field itself.
        const Control expected = c.focus == Goes::Next ? next : c.focus == Goes::Previous ? previous : current;
        EXPECT_EQ(Name(*ui.focus), Name(expected));
        if (c.focus != Goes::Stays) {
            const std::string caretEvent = "caret " + Name(expected) + " " + std::to_string(c.targetCaret);
            // The whole log is compared, so a caret event after minus or Space would fail here.
            // Those keys leave the next field's caret where it was.
            if (c.targetCaret == kNotPlaced) {
                EXPECT_EQ(ui.events, std::vector<std::string>{"focus " + Name(expected)});
            } else {
                // The order counts too: the focus moves first, then the caret is placed.
                EXPECT_EQ(ui.events, (std::vector<std::string>{"focus " + Name(expected), caretEvent}));
            }
        }
        // Neither neighbour's text is ever touched.
        EXPECT_EQ(Entry(next).text, "--:--");
        EXPECT_EQ(Entry(previous).text, "--:--");
    }
}

// A run of keys that may end in another field: `after` describes the field the typing began in,
// while `focus` and `caret2` describe where it ended.
struct Typing {
    const char* what;
    Control field;
    const char* text;
    int caret;
    bool twelveHour;
    int lunchlessDay;  // -1: lunch every day
    const char* keys;
    const char* after;  // the text of `field` afterwards
    Control focus;
    int caret2;  // the caret of the focused field afterwards
    int beeps;
};

// "0830" on a blank field goes 00:00, 08:00, 08:30 with the caret at 1, 3 and 4, and the last 0
// moves on. "24" over 00:00 in 24-hour mode gives 20:00 at caret 1, then the 4 would make 24, so
// it beeps and stays.
const Typing kTypings[] = {
    {"a shift start moves on to lunch", SS(0), "--:--", 0, H12, -1, "0830", "08:30", LS(0), 0, 0},
    {"a lunchless day moves on to shift end", SS(0), "--:--", 0, H12, 0, "0830", "08:30", SE(0), 0, 0},
    {"a lunchless day's shift end moves on to the next day", SE(3), "--:--", 0, H24, 3, "1700", "17:00", SS(4), 0, 0},
    {"10 is as far as 1 then 5 gets", SS(2), "--:--", 0, H12, -1, "15", "10:00", SS(2), 1, 1},
    {"the tens clamp then the units refuse", SS(2), "00:00", 0, H24, -1, "24", "20:00", SS(2), 1, 1},
    {"1 over 09 clamps to 12, then 5 makes 15", SS(4), "09:15", 0, H24, -1, "15", "15:15", SS(4), 3, 0},
    {"midnight as 00:00 in 12-hour mode", LE(5), "12:00", 0, H12, -1, "00", "00:00", LE(5), 3, 0},
    {"minutes 59 and on", LS(6), "08:00", 3, H12, -1, "59", "08:59", LE(6), 0, 0},
    {"minus on Sunday's shift end wraps to Monday", SE(6), "05:00", 2, H12, -1, "-", "--:--", SS(0), 0, 0},
    {"Space at 4 goes to 5, then to the next field", LE(2), "01:00", 4, H12, -1, "  ", "01:00", SE(2), 0, 0},
    {"Backspace on Monday's shift start wraps to Sunday", SS(0), "08:00", 0, H12, -1, "\b", "08:00", SE(6), 4, 0},
    {"Backspace at 3 skips the colon", SS(0), "08:00", 3, H12, -1, "\b", "08:00", SS(0), 1, 0},
    {"every refused key beeps once", SS(0), "08:30", 0, H12, -1, "3x2", "08:30", SS(0), 0, 3},
};

// Here the neighbours come from the handlers behind ControlKeyPress, so the rows also pin down
// where each field leads.
TEST_F(ClockEditorTest, TypingIntoClockFieldsMovesAlongTheEntryOrder) {
    for (const Typing& t : kTypings) {
        SCOPED_TRACE(t.what);
        program.sheet = WeekSheet{};  // a fresh sheet per case
        for (int d = 0; d < kDays; ++d) {
            // Replacing the sheet dropped the blanks written by the fixture's constructor, so they
            // are put back for each case.
            for (EntryKind kind : kEntryKinds) program.sheet.Entry(kind, d).text = "--:--";
            // Nothing is needed for 12-hour rows, since a new sheet starts in that mode.
            if (!t.twelveHour) DisableAmPmSelectors(program.sheet, d);
        }
        // Has to follow the new sheet, which would otherwise switch lunch back on.
        if (t.lunchlessDay >= 0) NoLunchOn(t.lunchlessDay);
        // Carets belong to the fake interface and outlive the sheet. A leftover one would break
        // rows such as minus, which expects caret 0 in a field where no caret is placed.
        ui.carets.clear();
        Entry(t.field).text = t.text;
        // The focus move also runs the focus handler, which sets the marker checked at the end
        // even when the keys stay in this field.
        Place(t.field, t.caret);

        Type(t.keys);

        EXPECT_EQ(Entry(t.field).text, t.after);
        EXPECT_EQ(Name(*ui.focus), Name(t.focus));
        EXPECT_EQ(ui.Caret(t.focus), t.caret2);
        EXPECT_EQ(ui.beeps, t.beeps);
        // The marker follows the focus.
        EXPECT_EQ(Markers(), std::vector<std::string>{Name(t.focus) + "=" + Entry(t.focus).tag});
        EXPECT_FALSE(Entry(t.focus).tag.empty());
    }
}

// Sixteen digits fill four fields with no key in between, because each fourth digit moves on. The
// 7 of 17:00 needs 24-hour mode: in 12-hour mode 17 is over the limit and would beep.
TEST_F(ClockEditorTest, AWholeDayTypedInTwentyFourHourMode) {
    TwentyFourHourMode();
    Place(SS(1), 0);
    Type("0800120012301700");
    EXPECT_EQ(Entry(SS(1)).text, "08:00");
    EXPECT_EQ(Entry(LS(1)).text, "12:00");
    EXPECT_EQ(Entry(LE(1)).text, "12:30");
    EXPECT_EQ(Entry(SE(1)).text, "17:00");
    EXPECT_EQ(ui.beeps, 0);
}

// The lunchless day may be a neighbouring day rather than the field's own, to show that only the
// day being walked through matters.
struct Neighbours {
    Control field;
    int lunchlessDay;  // -1: lunch every day
    Control next;
    Control previous;
};

// With lunch off on Thursday, its Shift Start leads directly to its Shift End, while the step back
// still goes to Wednesday's Shift End.
const Neighbours
    kNeighbours
        [] =
            {
                {SS(0), -1, LS(0), SE(6)}, {SS(3), 3, SE(3), SE(2)},
                {SS(1), 0, LS(1), SE(0)},  // the day before has no lunch: it still ends with Shift End
                {LS(4), -1, LE(4), SS(4)}, {LE(5), -1, SE(5), LS(5)},
                {SE(6), -1, SS(0), LE(6)}, {SE(2), 2, SS(3), SS(2)},
                {SE(1), 2, SS(2), LE(1)},  // the day after has no lunch: it still starts with Shift Start
};

TEST_F(ClockEditorTest, EachClockHandlerPassesItsNeighbours) {
    for (const Neighbours& n : kNeighbours) {
        SCOPED_TRACE(Name(n.field) + " lunchless " + std::to_string(n.lunchlessDay));
        // The sheet is kept between cases, so lunch switched off by the case before has to be
        // switched on again.
        for (int d = 0; d < kDays; ++d) {
            program.sheet.txtLunchStart[d].enabled = program.sheet.txtLunchEnd[d].enabled = true;
        }
        if (n.lunchlessDay >= 0) NoLunchOn(n.lunchlessDay);

        // Minus leaves the field from any caret, which makes it the shortest way to ask for the
        // next field.
        Place(n.field, 0);
        Type("-");
        EXPECT_EQ(Name(*ui.focus), Name(n.next));

        // Minus has moved the focus away, so the field is entered again. Caret 0 is needed, as
        // Backspace leaves the field only from there.
        Place(n.field, 0);
        Type("\b");
        EXPECT_EQ(Name(*ui.focus), Name(n.previous));
        // Caret 4 is the last minute digit, so further Backspaces carry on through the previous
        // field.
        EXPECT_EQ(ui.Caret(n.previous), 4);
    }
}

// The entry order is written out in full so the walks are checked against a list, not against the
// code that computes neighbours. Two lunchless days take four fields from the 28, leaving 24.
class EntryOrderTest : public EditingTest {
protected:
    EntryOrderTest() {
        NoLunchOn(2);
        NoLunchOn(6);
    }
    // Wednesday and Sunday take no lunch.
    const std::vector<Control> order{SS(0), LS(0), LE(0), SE(0), SS(1), LS(1), LE(1), SE(1),
                                     SS(2), SE(2), SS(3), LS(3), LE(3), SE(3), SS(4), LS(4),
                                     LE(4), SE(4), SS(5), LS(5), LE(5), SE(5), SS(6), SE(6)};
};

TEST_F(EntryOrderTest, SpaceWalksForwardAndWrapsToMonday) {
    Place(SS(0), 0);
    std::vector<std::string> visited{Name(*ui.focus)};
    // One round per field, so the last one starts at Sunday's Shift End and has to wrap. The five
    // Spaces fit only a field entered at caret 0, which holds because no field is left twice.
    for (std::size_t i = 0; i < order.size(); ++i) {
        Type("     ");  // 0 -> 1 -> 3 -> 4 -> 5 -> next field (whose caret is still 0)
        visited.push_back(Name(*ui.focus));
    }
    std::vector<std::string> expected;
    for (Control c : order) expected.push_back(Name(c));
    expected.push_back(Name(SS(0)));
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(EntryOrderTest, BackspaceWalksBackwardAndWrapsToSunday) {
    Place(SS(0), 0);
    std::vector<std::string> visited{Name(*ui.focus)};
    // The caret is at 0, so a single Backspace already leaves Monday for Sunday's Shift End.
    Type("\b");
    for (std::size_t i = 0; i < order.size(); ++i) {
        visited.push_back(Name(*ui.focus));
        // Each field is entered at caret 4, so four keys cross it: three steps within the field
        // and one out of it.
        Type("\b\b\b\b");  // 4 -> 3 -> 1 -> 0 -> previous field, caret 4
    }
    std::vector<std::string> expected{Name(SS(0))};
    for (auto it = order.rbegin(); it != order.rend(); ++it) expected.push_back(Name(*it));
    EXPECT_EQ(visited, expected);
    // The final round began in Monday's Shift Start, so this checks the wrap a second time, now
    // from caret 4.
    EXPECT_EQ(Name(*ui.focus), Name(SE(6)));
}

TEST_F(ClockEditorTest, ClockModeIsTheSheetsAtEachKeystroke) {
    // The saved preference says 24-hour, but the sheet is still shown in 12-hour mode.
    program.prefs.Get().optTwelveHr_optTwentyFourHr.SelectSecond();
    Entry(SS(0)).text = "08:00";
    Place(SS(0), 0);
    Type("2");
    EXPECT_EQ(Entry(SS(0)).text, "08:00");
    EXPECT_EQ(ui.beeps, 1);

    TwentyFourHourMode();
    // The refused key left the caret at 0, so this 2 replaces the hour tens: 28 clamps to 23. The
    // beep count is not reset in between and must remain 1.
    Type("2");
    EXPECT_EQ(Entry(SS(0)).text, "23:00");
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.Caret(SS(0)), 1);
}

}  // namespace
}  // namespace hrk::test
