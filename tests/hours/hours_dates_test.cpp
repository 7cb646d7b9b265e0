/*
 * Checks the date arithmetic and column layout behind the hours list by calling plain functions,
 * with no fixture or shared state. The year argument is the one in which the school year starts,
 * so January to March fall in the next calendar year: 29 February exists for 2015 because it lies
 * in 2016. Many cases sit at a limit, where a step must stop, wrap or be refused.
 */
#include "construction/hours_dates.h"
#include "hours/hours_list.h"

#include <gtest/gtest.h>

namespace kvr {

TEST(HoursDates, MonthsRunFromAprilToMarchAndStopAtBothEnds) {
    struct Case {
        int month;
        bool up;
        int expected;
    };
    const Case cases[] = {{3, true, 3}, {4, false, 4}, {12, true, 1}, {1, false, 12},
                          {4, true, 5}, {2, true, 3},  {5, false, 4}, {11, true, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(StepHoursMonth(c.month, c.up), c.expected) << c.month << (c.up ? " up" : " down");
    }
    // Holding the upper arrow from April ends at March.
    int month = 4;
    // Thirty steps are more than the eleven to March; a step that wrapped would end in October
    // instead.
    for (int i = 0; i < 30; ++i) month = StepHoursMonth(month, true);
    EXPECT_EQ(month, 3);
}

TEST(HoursDates, DaysWrapWithinTheirMonthAndFebruaryFollowsTheNextCalendarYear) {
    struct Case {
        int day, month;
        bool up;
        int year, expected;
    };
    // The year matters only for February: 2015 and 1999 lead to leap years, while 2099 leads to
    // 2100, which has 28 days.
    const Case cases[] = {
        {30, 4, true, 2014, 1},  {1, 4, false, 2014, 30}, {31, 5, true, 2014, 1},
        {28, 2, true, 2014, 1},  {28, 2, true, 2015, 29}, {29, 2, true, 2015, 1},
        {1, 2, false, 2015, 29}, {1, 2, false, 2014, 28}, {28, 2, true, 2099, 1},
        {28, 2, true, 1999, 29},  // 2000 is a leap year
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepHoursDay(c.day, c.month, c.up, c.year), c.expected)
            << c.month << "/" << c.day << " " << c.year;
    }
    EXPECT_EQ(WrapHoursDay(31, 6, 2014), 1) << "a month stepped under day 31";
}

// 126 reports a start date that does not exist, 101 such an end date, and 0 that both exist.
TEST(HoursDates, TheCheckNamesTheWrongDateAsTheScreenTellsIt) {
    EXPECT_EQ(CheckHoursDates(4, 1, 3, 31, 2014), 0);
    EXPECT_EQ(CheckHoursDates(6, 31, 3, 31, 2014), 126);
    EXPECT_EQ(CheckHoursDates(4, 1, 11, 31, 2014), 101);
    EXPECT_EQ(CheckHoursDates(2, 29, 3, 31, 2014), 126);
    EXPECT_EQ(CheckHoursDates(2, 29, 2, 29, 2015), 0);
    EXPECT_EQ(CheckHoursDates(4, 1, 2, 29, 2014), 101);
}

TEST(HoursDates, DayNumbersCountFromTheFirstOfApril) {
    EXPECT_EQ(HoursDayNumber(4, 1, 2014), 0);
    EXPECT_EQ(HoursDayNumber(5, 1, 2014), 30);
    // April to December have 275 days; 1 March is then 31 + 28 days later, or 31 + 29 in a leap
    // year.
    EXPECT_EQ(HoursDayNumber(1, 1, 2014), 275);
    EXPECT_EQ(HoursDayNumber(3, 1, 2014), 334);
    EXPECT_EQ(HoursDayNumber(3, 31, 2014), 364);
    EXPECT_EQ(HoursDayNumber(3, 1, 2015), 335);
    EXPECT_EQ(HoursDayNumber(3, 31, 2015), 365);
    EXPECT_EQ(HoursDayNumber(2, 29, 2014), -1);
    EXPECT_EQ(HoursDayNumberOf("0901", 2014), 153);
    EXPECT_EQ(HoursDayNumberOf("09x1", 2014), -1);
    EXPECT_EQ(HoursDayNumberOf("1301", 2014), -1);
}

TEST(HoursDates, TheListLengthsStopAtTheirLimits) {
    int subject = 18, cls = 1;
    // Steps of -1 and 0 lengthen the list up to the limit given last; 1 shortens it, but not below
    // 1.
    for (int i = 0; i < 5; ++i) subject = StepHoursLength(subject, -1, 20);
    EXPECT_EQ(subject, 20);
    for (int i = 0; i < 30; ++i) subject = StepHoursLength(subject, 1, 20);
    EXPECT_EQ(subject, 1);
    for (int i = 0; i < 12; ++i) cls = StepHoursLength(cls, 0, 8);
    EXPECT_EQ(cls, 8);
}

TEST(HoursDates, AtMostTwelveClassColumnsShowAndTheBarScrollsThem) {
    const HoursListSettings standard;
    // 1024 pixels of characters 8 wide: (1024 - 32 - 176) / 65 = 12.
    EXPECT_EQ(HoursShownColumns(1024, 8, standard, 20), 12);
    EXPECT_EQ(HoursShownColumns(2000, 8, standard, 20), 12);
    EXPECT_EQ(HoursShownColumns(2000, 8, standard, 5), 5);
    EXPECT_EQ(HoursShownColumns(300, 8, standard, 5), 1);
    EXPECT_EQ(HoursShownColumns(300, 8, standard, 0), 0);
    struct Case {
        int first, code, thumb, expected;
    };
    // 20 columns, 12 shown: the first runs 0 ... 8.
    const Case cases[] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {8, 1, 0, 8}, {2, 2, 0, 0},
                          {2, 3, 0, 7}, {6, 3, 0, 8}, {3, 5, 6, 6}, {3, 5, 40, 8}};
    // Code 3 moves a page of five columns (2 to 7) and code 5 takes the thumb's position; both are
    // held to 20 - 12 = 8, so 6 gives 8, not 11.
    for (const Case& c : cases) {
        EXPECT_EQ(ScrollHoursColumns(c.first, c.code, c.thumb, 12, 20), c.expected)
            << c.first << " code " << c.code;
    }
}

}  // namespace kvr
