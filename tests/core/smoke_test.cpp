/*
 * Checks that an afternoon 24-hour time converts to 12-hour text.
 */
#include <gtest/gtest.h>
#include "core/clock_text.h"
TEST(Smoke, Converts) { EXPECT_EQ(hrk::ToTwelveHour("17:30"), "05:30PM"); }
