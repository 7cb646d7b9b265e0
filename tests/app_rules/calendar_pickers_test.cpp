// Weekdays of the school year, the month tables and the two calendar pickers'
// decisions (month moves, week numbers, the pop-up's highlighted day).
#include "app_rules/calendar_pickers.h"

#include <gtest/gtest.h>

#include "app_rules/school_calendar.h"
#include "data/school_year_days.h"
#include "data/settings.h"

namespace kvr::test {
namespace {

class SchoolYear : public ::testing::Test {
  protected:
    void Use(int year) {
        g_schoolYear = year;
        SetMonthStartDays(year);
        SetMonthDays(year);
    }
    void SetUp() override { saved_ = g_schoolYear; }
    void TearDown() override { Use(saved_); }

  private:
    int saved_ = 0;
};

TEST_F(SchoolYear, WeekdaysAndFebruary) {
    struct Case {
        int year, month, day, weekday;
    };
    const Case cases[] = {
        {2014, 4, 1, 2},                     // Tuesday
        {2014, 1, 1, 4},                     // 1 January 2015, Thursday
        {2014, 3, 31, 2},                    // 31 March 2015
        {2015, 3, 1, 2},                     // after 29 February 2016
        {2015, 8, 1, 6},                     // Saturday
        {2015, 2, 29, 1},                    // Monday
        {2099, 3, 1, 1},                     // 2100 is no leap year: 1 March 2100 is a Monday
        {1990, 5, 1, 2},                     // before 1993 the day count is negative: still Tuesday
        {2014, 3, 31, 2}, {2015, 3, 31, 4},  // Thursday, after 29 February 2016
    };
    for (const Case& c : cases) {
        Use(c.year);
        EXPECT_EQ(DayOfWeek(c.month, c.day), c.weekday) << c.year << "/" << c.month << "/" << c.day;
    }
    Use(2014);
    EXPECT_EQ(g_monthDays[2], 28);
    Use(2015);
    EXPECT_EQ(g_monthDays[2], 29);
    Use(2099);  // 2100 is divisible by 100 and not by 400
    EXPECT_EQ(g_monthDays[2], 28);
    Use(1999);  // 2000 is divisible by 400
    EXPECT_EQ(g_monthDays[2], 29);
}

TEST_F(SchoolYear, DayNumbersAndMonthLengths) {
    struct Case {
        int year, dayNumber, month, day;
    };
    const Case cases[] = {
        {2014, 0, 4, 1},    {2014, 29, 4, 30},  {2014, 30, 5, 1},  {2014, 274, 12, 31},
        {2014, 275, 1, 1},  {2014, 333, 2, 28}, {2014, 334, 3, 1}, {2014, 364, 3, 31},
        {2015, 334, 2, 29},  // March starts at 335 after a leap February
        {2015, 335, 3, 1},
    };
    for (const Case& c : cases) {
        Use(c.year);
        int month = 0, day = 0;
        MonthAndDayOf(c.dayNumber, &month, &day);
        EXPECT_EQ(month, c.month) << c.year << " day " << c.dayNumber;
        EXPECT_EQ(day, c.day) << c.year << " day " << c.dayNumber;
        EXPECT_EQ(SchoolYearDay(c.month, c.day), c.dayNumber);
    }
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(2, 2016), 29);
    EXPECT_EQ(DaysInMonth(7, 2015), 31);
    EXPECT_EQ(DaysInMonth(8, 2015), 31);
    // The month tables and the month starts follow the one leap rule.
    for (int year : {1899, 1999, 2015, 2099, 2026}) {
        Use(year);
        EXPECT_EQ(g_monthDays[2], DaysInMonth(2, year + 1)) << year;
        EXPECT_EQ(g_monthStartDay[3] - g_monthStartDay[2], g_monthDays[2]) << year;
    }
}

TEST_F(SchoolYear, MonthMatrixFillsWithTheNeighbouringMonths) {
    Use(2015);
    const MonthMatrix march = BuildMonthMatrix(3, 2016);
    EXPECT_EQ(march.firstWeekday, 2);
    EXPECT_EQ(march.cells[0][0], 28);  // 28 and 29 February before the 1st
    EXPECT_EQ(march.cells[0][1], 29);
    EXPECT_EQ(march.cells[0][2], 1);
    EXPECT_EQ(march.cells[4][4], 31);
    EXPECT_EQ(march.cells[4][5], 1);
    const MonthMatrix january = BuildMonthMatrix(1, 2016);
    EXPECT_EQ(january.cells[0][0], 27);  // the last days of December
    EXPECT_EQ(january.cells[0][4], 31);
}

TEST_F(SchoolYear, WeekCalendarMovesRowsAndWeeks) {
    Use(2014);
    WeekCalendar c;
    c.year = 2014;
    c.Rebuild();
    EXPECT_EQ(c.PreviousMonth(), 0);  // no month before April
    EXPECT_EQ(c.NextMonth(), 1);
    EXPECT_EQ(c.month, 5);
    EXPECT_EQ(c.week, 5);  // April's fifth row ends in May
    EXPECT_EQ(c.SelectRow(3), 1);
    EXPECT_EQ(c.row, 3);
    EXPECT_EQ(c.week, 7);
    EXPECT_EQ(c.PreviousMonth(), 1);
    EXPECT_EQ(c.month, 4);
    EXPECT_EQ(c.week, 3);
    // Through December into January and on to March, which ends the year.
    for (int i = 0; i < 11; ++i) c.NextMonth();
    EXPECT_EQ(c.month, 3);
    EXPECT_EQ(c.year, 2015);
    EXPECT_EQ(c.yearHalf, 1);
    EXPECT_EQ(c.NextMonth(), 0);
    EXPECT_EQ(c.month, 3);
    c.PreviousMonth();
    c.PreviousMonth();
    c.PreviousMonth();
    EXPECT_EQ(c.month, 12);
    EXPECT_EQ(c.year, 2014);
    EXPECT_EQ(c.yearHalf, 99);
}

TEST_F(SchoolYear, WeekRowsFiveAndSixOnlyWhenTheMonthReachesThem) {
    Use(2015);
    WeekCalendar august;
    august.month = 8;
    august.year = 2015;
    august.Rebuild();  // 1 August 2015 is a Saturday: 31 days over six rows
    EXPECT_TRUE(august.RowOffered(6));
    EXPECT_EQ(august.SelectRow(6), 1);
    EXPECT_EQ(august.week, 6);
    Use(2014);
    WeekCalendar february;
    february.month = 2;
    february.year = 2015;  // starts on a Sunday: four rows exactly
    february.Rebuild();
    EXPECT_FALSE(february.RowOffered(5));
    EXPECT_FALSE(february.RowOffered(6));
    EXPECT_EQ(february.SelectRow(5), 0);
    EXPECT_EQ(february.row, 1);
}

TEST_F(SchoolYear, PopupCalendarKeepsInsideTheYear) {
    Use(2014);
    PopupCalendar c;
    c.Open(4, 15);
    EXPECT_FALSE(c.HasPrevious());
    EXPECT_EQ(c.highlightColumn, 2);  // Tuesday 15 April
    EXPECT_EQ(c.highlightRow, 2);
    EXPECT_EQ(c.ClickCell(0, 0), 0);  // a blank before 1 April
    EXPECT_EQ(c.month, 4);
    EXPECT_EQ(c.ShowNext(), 1);
    EXPECT_EQ(c.month, 5);
    EXPECT_EQ(c.DayAt(c.highlightColumn, c.highlightRow), c.day);
    EXPECT_EQ(c.ClickCell(3, 3), 1);  // Wednesday of the fourth row of May 2014
    EXPECT_EQ(c.day, 21);
    c.Cancel();
    EXPECT_EQ(c.month, 4);
    EXPECT_EQ(c.day, 15);

    c.Open(3, 31);
    EXPECT_FALSE(c.HasNext());
    EXPECT_EQ(c.ShowNext(), 0);
    EXPECT_EQ(c.ClickCell(6, 5), 0);  // after 31 March: no next month
    // A cell that holds no day in the new month highlights the 18th.
    EXPECT_EQ(c.ShowPrevious(), 1);
    EXPECT_EQ(c.month, 2);
    EXPECT_EQ(c.day, 18);
    EXPECT_EQ(c.DayAt(c.highlightColumn, c.highlightRow), 18);
}

TEST(CalendarGeometry, HitAreas) {
    const int cw = 6, lh = 12;
    EXPECT_EQ(HitTestPopupCalendar(3, 3, cw, lh).kind, PopupCalendarHit::kPrevious);
    EXPECT_EQ(HitTestPopupCalendar(21 * cw + 1, 3, cw, lh).kind, PopupCalendarHit::kNext);
    const PopupCalendarHit cell =
        HitTestPopupCalendar(2 * cw + 3 * 3 * cw, (lh + 2) * 4 + 5, cw, lh);
    EXPECT_EQ(cell.kind, PopupCalendarHit::kCell);
    EXPECT_EQ(cell.column, 3);
    EXPECT_EQ(cell.row, 2);
    EXPECT_EQ(HitTestPopupCalendar(2 * cw - 1, 100, cw, lh).kind, PopupCalendarHit::kNone);

    int row = 0;
    EXPECT_EQ(HitTestWeekCalendar(6 * cw, lh, cw, lh, &row), 1);
    EXPECT_EQ(HitTestWeekCalendar(37 * cw, lh, cw, lh, &row), 2);
    EXPECT_EQ(HitTestWeekCalendar(10 * cw, 42, cw, lh, &row), 3);  // 3.5 lines
    EXPECT_EQ(row, 1);
    EXPECT_EQ(HitTestWeekCalendar(10 * cw, 60, cw, lh, &row), 3);  // 5 lines
    EXPECT_EQ(row, 2);
    EXPECT_EQ(HitTestWeekCalendar(10 * cw, 149, cw, lh, &row), 3);
    EXPECT_EQ(row, 6);
    EXPECT_EQ(HitTestWeekCalendar(10 * cw, 150, cw, lh, &row), 0);
    EXPECT_TRUE(WeekCalendarDoubleClickChooses(10 * cw, 131, cw, lh));
    EXPECT_FALSE(WeekCalendarDoubleClickChooses(10 * cw, 132, cw, lh));
}

}  // namespace
}  // namespace kvr::test
