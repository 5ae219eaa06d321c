#pragma once
// A main window sheet as a new week leaves it (every clock field blank,
// 12-hour mode, lunch every day), wired like the real toolkit: a focus move
// runs the receiving control's focus handler, and setting a selector runs its
// click handler.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/controls.h"
#include "core/program.h"
#include "editing/focus_memory.h"
#include "editing/key_dispatch.h"
#include "fake_ui.h"
#include "handlers.h"

namespace hrk::test {

inline Control SS(int d) { return ClockControl(EntryKind::ShiftStart, d); }
inline Control LS(int d) { return ClockControl(EntryKind::LunchStart, d); }
inline Control LE(int d) { return ClockControl(EntryKind::LunchEnd, d); }
inline Control SE(int d) { return ClockControl(EntryKind::ShiftEnd, d); }
inline constexpr Control kWeekStart{ControlId::txtWeekStart, 0};
inline constexpr Control kWeekEnd{ControlId::txtWeekEnd, 0};
inline constexpr Control kOvertime{ControlId::txtOvertime, 0};
inline constexpr Control kCalculate{ControlId::cmdCalculate, 0};

class EditingTest : public ::testing::Test {
protected:
    EditingTest() {
        for (int d = 0; d < kDays; ++d) {
            for (EntryKind kind : kEntryKinds) program.sheet.Entry(kind, d).text = "--:--";
        }
        ui.onFocus = [this](Control control) { ControlGotFocus(program, control); };
        handlers.onSelector = SelectorClicked;
        handlers.onRestoreFocus = RestoreFocus;
    }

    void TwentyFourHourMode() {
        for (int d = 0; d < kDays; ++d) DisableAmPmSelectors(program.sheet, d);
    }
    void NoLunchOn(int d) { DisableLunchFields(program.sheet, d); }

    // Puts the user in `control` with the caret at `caret`, then forgets
    // what that took.
    void Place(Control control, int caret) {
        ui.SetFocus(control);
        ui.SetCaret(control, caret);
        ui.events.clear();
        ui.beeps = 0;
    }

    // Types each key into whichever control holds the focus at that moment,
    // as the toolkit does.
    void Type(std::string_view keys) {
        for (char c : keys) {
            ASSERT_TRUE(ui.focus.has_value());
            int key = static_cast<unsigned char>(c);
            ASSERT_TRUE(ControlKeyPress(program, *ui.focus, key)) << Name(*ui.focus);
            ASSERT_EQ(key, 0) << "key " << int(c) << " not swallowed";
        }
    }

    bool Logged(const std::string& event) const {
        for (const std::string& e : ui.events) {
            if (e == event) return true;
        }
        return false;
    }

    ClockEntry& Entry(Control clock) { return program.sheet.Entry(RowOf(clock.id).kind, clock.index); }

    // "name=marker" for every clock field whose marker is set.
    std::vector<std::string> Markers() const {
        std::vector<std::string> set;
        for (int d = 0; d < kDays; ++d) {
            for (EntryKind kind : kEntryKinds) {
                const std::string& tag = program.sheet.Entry(kind, d).tag;
                if (!tag.empty()) set.push_back(Name(ClockControl(kind, d)) + "=" + tag);
            }
        }
        return set;
    }

    FakeUi ui;
    Handlers handlers;  // the main window's: the selector handlers and the focus's return
    Program program{ui, handlers};
};

}  // namespace hrk::test
