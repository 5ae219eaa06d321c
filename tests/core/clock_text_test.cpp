#include "core/clock_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace hrk {
namespace {

struct Conversion {
    std::string in;
    std::string out;
};

std::string Clock(int hour, int minute) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

TEST(ToTwelveHour, WorkedExamples) {
    const std::vector<Conversion> cases = {
        {"00:00", "00:00AM"},
        {"00:15", "00:15AM"},
        {"08:30", "08:30AM"},
        {"11:59", "11:59AM"},
        {"12:00", "12:00PM"},
        {"12:45", "12:45PM"},
        {"13:00", "01:00PM"},
        {"13:05", "01:05PM"},
        {"17:30", "05:30PM"},
        {"21:59", "09:59PM"},
        {"22:00", "10:00PM"},
        {"23:59", "11:59PM"},
        // Hours of 24 and more are not produced by the editors; they follow
        // the rule for the afternoon, so 24:00 reads as noon.
        {"24:00", "12:00PM"},
        {"25:10", "13:10PM"},
    };
    for (const Conversion& c : cases) EXPECT_EQ(ToTwelveHour(c.in), c.out) << c.in;
}

TEST(ToTwentyFourHour, WorkedExamples) {
    const std::vector<Conversion> cases = {
        {"12:00AM", "00:00"},
        {"12:30AM", "00:30"},
        {"00:30AM", "00:30"},
        {"08:30AM", "08:30"},
        {"11:59AM", "11:59"},
        {"12:00PM", "12:00"},
        {"00:30PM", "12:30"},
        {"01:00PM", "13:00"},
        {"09:45PM", "21:45"},
        {"11:59PM", "23:59"},
        // No suffix converts as the afternoon, with 12 and 00 trading places.
        {"08:30", "20:30"},
        {"12:30", "00:30"},
        {"00:30", "12:30"},
        // The fix-up of a result that begins with 24.
        {"24:00AM", "00:00"},
        // The suffix comparison is case-sensitive: "pm" is no suffix either.
        {"08:30pm", "20:30"},
        {"12:00am", "00:00"},
    };
    for (const Conversion& c : cases) EXPECT_EQ(ToTwentyFourHour(c.in), c.out) << c.in;
}

TEST(ClockText, EveryTwentyFourHourTextSurvivesTheRoundTrip) {
    for (int h = 0; h < 24; ++h) {
        for (int m = 0; m < 60; ++m) {
            const std::string t = Clock(h, m);
            const std::string twelve = ToTwelveHour(t);
            ASSERT_EQ(twelve.size(), 7u) << t;
            ASSERT_EQ(twelve.substr(5), h < 12 ? "AM" : "PM") << t;
            ASSERT_EQ(ToTwentyFourHour(twelve), t) << twelve;
        }
    }
}

TEST(ReadTwelveHour, ReadsTheSelectorHalf) {
    struct Case {
        std::string text;
        std::string suffix;
        int minute;
    };
    const std::vector<Case> cases = {
        {"00:30", "PM", 750},
        {"00:30", "AM", 30},
        {"12:00", "AM", 0},
        {"12:00", "PM", 720},
        {"12:59", "AM", 59},
        {"01:00", "PM", 780},
        {"11:59", "PM", 1439},
        {"08:00", "AM", 480},
        // A selector that shows nothing reads the text as written.
        {"08:30", "", 510},
        {"12:00", "", 720},
        {"00:00", "", 0},
        // A 24-hour text still on the sheet in 12-hour entry keeps its time,
        // whatever its selector says.
        {"17:30", "PM", 1050},
        {"17:30", "AM", 1050},
        {"13:00", "", 780},
        {"23:59", "PM", 1439},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadTwelveHour(c.text, c.suffix), c.minute) << c.text << " " << c.suffix;
    }
}

TEST(ReadTwentyFourHour, ReadsEveryTextAsWritten) {
    for (int h = 0; h < 24; ++h) {
        for (int m = 0; m < 60; ++m) ASSERT_EQ(ReadTwentyFourHour(Clock(h, m)), 60 * h + m);
    }
    // 24:00 goes through 12:00PM and so reads as noon.
    EXPECT_EQ(ReadTwentyFourHour("24:00"), 720);
}

// No caller passes anything but hh:mm, but a short or garbled text must not
// make the conversions read past its end.
TEST(ClockText, ShortAndGarbledTextsStayInBounds) {
    for (const std::string t : {"", "1", "12", "12:", "ab:cd", "--:--"}) {
        (void)ToTwelveHour(t);
        (void)ToTwentyFourHour(t);
        (void)ToTwentyFourHour(t + "PM");
        (void)ReadTwelveHour(t, "PM");
        (void)ReadTwentyFourHour(t);
    }
    EXPECT_EQ(ReadTwelveHour("ab:cd", ""), 0);
}

}  // namespace
}  // namespace hrk

namespace hrk {
namespace {

TEST(IsClockText, TheBlankAndEveryTimeOfTheDayOnly) {
    for (const char* t : {"--:--", "00:00", "09:05", "12:59", "23:59"}) EXPECT_TRUE(IsClockText(t)) << t;
    for (const char* t : {"", "24:00", "23:60", "9:05", "09:5", "09.05", "09:05 ", "--:-", "ab:cd", "-1:00", "09:0x"}) {
        EXPECT_FALSE(IsClockText(t)) << t;
    }
}

}  // namespace
}  // namespace hrk
