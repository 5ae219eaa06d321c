/*
 * Checks how numbers become the text of the result fields and how a text is read back as a number.
 * The pattern tests are tables of value and text that go through ExpectRenderings, and one more
 * check in several of them ties a named function to the same digit counts. GeneralForm is tested
 * for a float's shortest text and LeadingNumber for the number at the start of a text. The
 * expected texts fix one rounding rule: go by the decimal reading of the value, with halves moving
 * away from zero.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include "prerequisite.h"
#include "users_locale.h"

#include <string>
#include <vector>

namespace hrk {
namespace {

// One row of a pattern table. The value is written as a double for ease of reading and loses
// precision in ExpectRenderings before it is rendered.
struct Rendering {
    double value;
    std::string expected;
};

// Each pattern is checked on the float the result fields hold, so the
// rounding works on what the user would read as the value.
void ExpectRenderings(int minIntegerDigits, int decimals, const std::vector<Rendering>& cases) {
    for (const Rendering& c : cases) {
        // The cast matters to the rounding. As a float, 1.005 is about 1.004999995, just below the
        // half, yet "01.01" is expected, so rounding the binary value directly would fail here.
        EXPECT_EQ(Render(static_cast<float>(c.value), minIntegerDigits, decimals), c.expected)
            << "value " << c.value << " pattern (" << minIntegerDigits << ", " << decimals << ")";
    }
}

// The digit count is a minimum: 7.5 is padded to "07.50", while 123.456 keeps its third digit. A
// minus sign does not use up a place, so -5 gives "-05.00".
TEST(Render, DayPattern00_00) {
    ExpectRenderings(2, 2,
                     {
                         {7.5, "07.50"},
                         {0, "00.00"},
                         {123.456, "123.46"},
                         {8.5, "08.50"},
                         {31.5, "31.50"},
                         {8.166667, "08.17"},
                         {1.005, "01.01"},
                         {0.005, "00.01"},
                         {0.004, "00.00"},
                         {0.995, "01.00"},
                         {9.995, "10.00"},
                         {99.995, "100.00"},
                         {9.994, "09.99"},
                         {23.999, "24.00"},
                         {-5, "-05.00"},
                     });
    EXPECT_EQ(Render00_00(7.5f), "07.50");
}

// A carry can widen the text beyond the minimum: 999.995 rounds up to "1000.00", and 7.996 carries
// into the whole part as "008.00".
TEST(Render, TotalPatterns) {
    // "#00.00" is "00.00" again.
    ExpectRenderings(2, 2, {{102.25, "102.25"}, {40, "40.00"}, {24.5, "24.50"}});
    // "000.00"
    ExpectRenderings(3, 2,
                     {
                         {7.25, "007.25"},
                         {0, "000.00"},
                         {102.33, "102.33"},
                         {7.996, "008.00"},
                         {99.995, "100.00"},
                         {999.995, "1000.00"},
                         {335.95, "335.95"},
                     });
    EXPECT_EQ(Render000_00(7.25f), "007.25");
}

// Pay can be negative, so the halves are checked on both sides of zero: 0.005 gives "0.01" and
// -0.005 gives "-0.01".
TEST(Render, PayPattern) {
    ExpectRenderings(1, 2,
                     {
                         {0, "0.00"},
                         {412.5, "412.50"},
                         {425, "425.00"},
                         {0.5, "0.50"},
                         {0.005, "0.01"},
                         {9.995, "10.00"},
                         {-12.5, "-12.50"},
                         {-0.005, "-0.01"},
                         {-9.995, "-10.00"},
                         {1234.5, "1234.50"},
                         {100000, "100000.00"},
                         // A negative amount too small to show is plain zero, not "-0.00".
                         {-0.004, "0.00"},
                     });
    EXPECT_EQ(RenderPay(-12.5f), "-12.50");
}

// 4.5 gives "05" and 5.5 gives "06". Rounding halves to the even digit would turn 4.5 into "04",
// so these two rows together tell the rules apart.
TEST(Render, WholeNumberPatterns) {
    // "#00" and "00"
    ExpectRenderings(2, 0,
                     {
                         {7, "07"},
                         {102, "102"},
                         {0, "00"},
                         {4.8, "05"},
                         {30, "30"},
                         {59.4, "59"},
                         {4.5, "05"},
                         {5.5, "06"},
                         {0.5, "01"},
                         {0.4, "00"},
                         {99.5, "100"},
                         {-4.5, "-05"},
                     });
    EXPECT_EQ(Render00(4.8), "05");
}

TEST(Render, DoublesRoundAsTheirDecimalText) {
    // 1.005 and 2.675 lie just below their halves in binary; a user reads
    // them as halves.
    EXPECT_EQ(Render(1.005, 1, 2), "1.01");
    EXPECT_EQ(Render(2.675, 1, 2), "2.68");
    EXPECT_EQ(Render(490 / 60.0, 2, 2), "08.17");
    EXPECT_EQ(Render(1.0 / 3.0, 2, 2), "00.33");
    // 1e20 is beyond the range of a 64-bit integer, so rendering by way of a scaled integer of
    // that size would overflow.
    EXPECT_EQ(Render(1e20, 1, 2), "100000000000000000000.00");
}

// Trailing zeros and a bare point are dropped, so 30.0f reads "30", and a third stops at seven
// digits.
TEST(GeneralForm, ShortestTextOfAtMostSevenDigits) {
    const std::vector<std::pair<float, std::string>> cases = {
        {25.5f, "25.5"},         {30.0f, "30"},
        {24.02f, "24.02"},       {31.5f, "31.5"},
        {24.0f, "24"},           {0.0f, "0"},
        {100.0f, "100"},         {0.1f, "0.1"},
        {8.166667f, "8.166667"}, {1.0f / 3.0f, "0.3333333"},
        {47.97f, "47.97"},       {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(GeneralForm(value), expected) << value;
#ifndef _WIN32
    // The same text whatever the process's locale (Qt sets it from the
    // environment on Linux): it goes into hrk.ses as a day's result.
    for (const char* name : test::kUsersLocales) {
        const test::UsersLocale locale(name);
        HRK_REQUIRE(locale.Missing(name));
        for (const auto& [value, expected] : cases) EXPECT_EQ(GeneralForm(value), expected) << name << " " << value;
        // A locale with a decimal comma would give "08,50" if the separator came from the locale.
        EXPECT_EQ(Render(8.5f, 2, 2), "08.50") << name;
    }
#endif
}

// Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2. A
// text that begins with no number gives 0, not an error, and leading zeros do not change the base:
// "0030" is 30.
TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"10", 10}, {"7.5", 7.5}, {"0030", 30},   {"9999", 9999}, {".5", 0.5}, {"5.", 5},
        {"", 0},    {".", 0},     {"1.2.3", 1.2}, {"12abc", 12},  {"abc", 0},  {"..5", 0},
    };
    for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(LeadingNumber(text), expected) << text;
}

}  // namespace
}  // namespace hrk
