/*
 * Checks the cycle and week day counts against a table of modes, day settings and flags.
 */
#include "base/cycle_days.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(CycleDays, CountsByWeekMode) {
    // In mode 1, six days give 11 with Saturday and 10 without; in mode 2, the flag lowers 6 to 5.
    struct Case {
        int weekMode, days, saturday, flag, expected;
    } cases[] = {
        {0, 5, 1, 1, 5}, {0, 7, 0, 0, 7},  {1, 6, 1, 0, 11}, {1, 6, 0, 0, 10},
        {2, 6, 1, 0, 6}, {2, 6, 1, 1, 5},  {2, 6, 0, 0, 5},  {3, 6, 1, 0, 6},
        {3, 6, 0, 1, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CycleDayCount(c.weekMode, c.days, c.saturday, c.flag), c.expected)
            << c.weekMode << "," << c.days << "," << c.saturday << "," << c.flag;
    }
    EXPECT_EQ(WeekDayCount(0), 5);
    EXPECT_EQ(WeekDayCount(2), 6);
}

}  // namespace
}  // namespace kvr
