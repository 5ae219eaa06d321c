/*
 * Drives the overtime field's key handler one key at a time from a table, then with whole typed
 * runs. Each case sets the text, puts focus and caret on the field with Place, sends the key, and
 * reads the outcome from the sheet and the recording ui. The text is a fixed mask, "05 h, 30 m",
 * in which only positions 0, 1, 6 and 7 hold digits.
 */
#include "editing/overtime_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "editing_fixture.h"

namespace hrk::test {
namespace {

using OvertimeEditorTest = EditingTest;

// One key press: the text and caret before it, then the text, caret, focus and beep expected after
// it.
struct OvertimeKey {
    const char* text;
    int caret;
    char key;
    const char* after;
    int caretAfter;
    bool toCalculate;
    bool beep;
};

// Minutes stop at 59, so at caret 6 a '5' gives "05 h, 50 m" and moves to 7, while a '6' beeps and
// changes nothing. At caret 7 a '9' gives 39 minutes and leaves the caret where it is, since the
// focus moves on instead.
const OvertimeKey kOvertimeKeys[] = {
    // Space walks 0, 1, 6, 7, then leaves for CALCULATE!
    {"05 h, 30 m", 0, ' ', "05 h, 30 m", 1, false, false},
    {"05 h, 30 m", 1, ' ', "05 h, 30 m", 6, false, false},
    {"05 h, 30 m", 2, ' ', "05 h, 30 m", 6, false, false},
    {"05 h, 30 m", 4, ' ', "05 h, 30 m", 6, false, false},
    {"05 h, 30 m", 5, ' ', "05 h, 30 m", 6, false, false},
    {"05 h, 30 m", 6, ' ', "05 h, 30 m", 7, false, false},
    {"05 h, 30 m", 7, ' ', "05 h, 30 m", 7, true, false},
    {"05 h, 30 m", 10, ' ', "05 h, 30 m", 10, true, false},
    // Backspace walks 7, 6, 1, 0
    {"05 h, 30 m", 0, '\b', "05 h, 30 m", 0, false, false},
    {"05 h, 30 m", 1, '\b', "05 h, 30 m", 0, false, false},
    {"05 h, 30 m", 2, '\b', "05 h, 30 m", 1, false, false},
    {"05 h, 30 m", 3, '\b', "05 h, 30 m", 1, false, false},
    {"05 h, 30 m", 6, '\b', "05 h, 30 m", 1, false, false},
    {"05 h, 30 m", 7, '\b', "05 h, 30 m", 6, false, false},
    {"05 h, 30 m", 8, '\b', "05 h, 30 m", 7, false, false},
    {"05 h, 30 m", 9, '\b', "05 h, 30 m", 7, false, false},
    {"05 h, 30 m", 10, '\b', "05 h, 30 m", 7, false, false},
    // digits
    {"05 h, 30 m", 0, '9', "95 h, 30 m", 1, false, false},
    {"05 h, 30 m", 1, '9', "09 h, 30 m", 6, false, false},
    {"05 h, 30 m", 2, '1', "05 h, 30 m", 2, false, true},
    {"05 h, 30 m", 5, '1', "05 h, 30 m", 5, false, true},
    {"05 h, 30 m", 6, '5', "05 h, 50 m", 7, false, false},
    {"05 h, 30 m", 6, '6', "05 h, 30 m", 6, false, true},
    {"05 h, 30 m", 7, '9', "05 h, 39 m", 7, true, false},
    {"05 h, 30 m", 8, '1', "05 h, 30 m", 8, false, true},
    {"05 h, 30 m", 10, '0', "05 h, 30 m", 10, false, true},
    // anything else
    {"05 h, 30 m", 0, 'h', "05 h, 30 m", 0, false, true},
    {"05 h, 30 m", 7, '-', "05 h, 30 m", 7, false, true},
};

TEST_F(OvertimeEditorTest, OvertimeKeyFollowsTheMask) {
    for (const OvertimeKey& c : kOvertimeKeys) {
        // The key is shown as its code, because a backspace (8) or a space (32) would be
        // unreadable in a failure.
        SCOPED_TRACE(std::string("caret ") + std::to_string(c.caret) + " key " + std::to_string(int(c.key)));
        program.sheet.txtOvertime = c.text;
        Place(kOvertime, c.caret);

        int key = static_cast<unsigned char>(c.key);
        txtOvertime_KeyPress(program, key);

        // The handler takes the key by reference and sets it to 0 in every row, whether it used
        // the key or refused it.
        EXPECT_EQ(key, 0);
        EXPECT_EQ(program.sheet.txtOvertime, c.after);
        EXPECT_EQ(ui.Caret(kOvertime), c.caretAfter);
        // An exact count, so it has to be back at zero before each row's key.
        EXPECT_EQ(ui.beeps, c.beep ? 1 : 0);
        EXPECT_EQ(Name(*ui.focus), Name(c.toCalculate ? kCalculate : kOvertime));
    }
}

// From caret 0, "0530" steps through 1, 6 and 7, and the last digit moves the focus. "9959" is the
// largest value the mask takes.
TEST_F(OvertimeEditorTest, TypingHoursAndMinutesEndsOnCalculate) {
    for (const auto& [keys, after] : {std::pair{"0530", "05 h, 30 m"}, std::pair{"9959", "99 h, 59 m"}}) {
        SCOPED_TRACE(keys);
        program.sheet.txtOvertime = "00 h, 00 m";
        Place(kOvertime, 0);
        Type(keys);
        EXPECT_EQ(program.sheet.txtOvertime, after);
        EXPECT_EQ(Name(*ui.focus), Name(kCalculate));
        EXPECT_EQ(ui.beeps, 0);
    }
}

}  // namespace
}  // namespace hrk::test
