// The week columns of the curriculum charts: one per week of the school
// year, from the week of 1 April to the week of 31 March, each belonging to
// the month of its Saturday; the weeks inside long breaks taken out.
#pragma once

#include <array>
#include <vector>

namespace kvr {

struct WeekColumn {
    int labelMonth = 0;  // first school day of the week
    int labelDay = 0;
    int mondayDay = 0;   // day of month of its Monday (March for the first week)
    int endDay = 0;      // day of month of its Saturday (April for the last week)
    int monthIndex = 0;  // 0 April ... 11 March
    int weekNumber = 0;  // within the month, counted before long breaks are taken out
    int firstDay = 0;    // school-day numbers of its own days, clipped to the school year
    int lastDay = 0;
};

struct DayRange {
    int first = 0;
    int last = 0;
};

struct WeekColumns {
    static constexpr int kMaxColumns = 60;
    std::vector<WeekColumn> columns;
    std::array<int, 12> monthColumns{};
    bool firstWeek = false;  // 1 April falls after a Monday
    int firstWeekDays = 0;   // Monday to Saturday of the first week in April
    bool lastWeek = false;   // the last week runs into April
    int lastSchoolDay = 364;
    std::array<bool, 366> removed{};

    // Columns before the column of month index (April 0) and in it.
    int ColumnsBefore(int monthIndex) const;
    int ColumnsOf(int monthIndex) const {
        return monthColumns[static_cast<std::size_t>(monthIndex)];
    }
};

// For g_schoolYear and its month tables. A long break takes out every week
// whose own days (clipped to the school year) all lie inside it.
WeekColumns BuildWeekColumns(const std::vector<DayRange>& longBreaks);
// The long breaks of the event table.
std::vector<DayRange> LongBreaks();

// 0 Sunday ... 6 Saturday of a school-day number of g_schoolYear.
int WeekdayOfSchoolDay(int day);

// The month heading of a month index: "４月" ... "12月" ... "３月".
const char* MonthHeading(int monthIndex);

}  // namespace kvr
