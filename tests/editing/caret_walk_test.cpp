// The one caret walk of the three masked editors, position by position.

#include "editing/caret_walk.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/records.h"

namespace hrk {
namespace {

constexpr int kNone = -1;

struct Case {
    const char* name;
    CaretWalk walk;
    std::vector<int> forward;  // from each caret 0 ... the end; kNone: Space leaves the field
    std::vector<int> back;     // kNone: no step back
};

TEST(CaretWalk, SpaceAndBackspaceStepOverTheSeparators) {
    const Case cases[] = {
        {"clock", CaretWalk(kClockMask, true), {1, 3, 3, 4, 5, kNone}, {kNone, 0, 1, 1, 3, 4}},
        {"date",
         CaretWalk(kDateMask, true),
         {1, 3, 3, 4, 6, 6, 7, 8, 9, 10, kNone},
         {kNone, 0, 1, 1, 3, 4, 4, 6, 7, 8, 9}},
        {"overtime",
         CaretWalk(kOvertimeMask, false),
         {1, 6, 6, 6, 6, 6, 7, kNone, kNone, kNone, kNone},
         {kNone, 0, 1, 1, 1, 1, 1, 6, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        for (int p = 0; p < static_cast<int>(c.forward.size()); ++p) {
            EXPECT_EQ(c.walk.Forward(p).value_or(kNone), c.forward[p]) << c.name << " Space from " << p;
            EXPECT_EQ(c.walk.Back(p).value_or(kNone), c.back[p]) << c.name << " Backspace from " << p;
        }
        const int end = static_cast<int>(c.forward.size()) - 1;
        EXPECT_EQ(c.walk.Clamp(-3), 0) << c.name;
        EXPECT_EQ(c.walk.Clamp(end + 7), end) << c.name;
    }
}

}  // namespace
}  // namespace hrk
