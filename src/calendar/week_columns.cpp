/*
 * Turns the school year into Monday-to-Saturday columns, working in school-day numbers where 0 is
 * 1 April. BuildWeekColumns first lays out the whole year, numbering the weeks in each month, and
 * only then removes the weeks that long breaks cover. LongBreaks supplies those ranges from the
 * event table. The month tables and the school year must be set before any of this runs.
 */
#include "calendar/week_columns.h"

#include <algorithm>

#include "app_rules/school_calendar.h"
#include "data/event_rec.h"
#include "data/school_year_days.h"
#include "data/tables.h"

namespace kvr {

namespace {

// April (4) gives 0, December 8, January (1) 9 and March 11.
int MonthIndexOf(int month) {
    return month >= 4 ? month - 4 : month + 8;
}

}  // namespace

// Adding 7 before the last remainder keeps the result at 0 or above for a day before 1 April.
int WeekdayOfSchoolDay(int day) {
    return (DayOfWeek(4, 1) + day % 7 + 7) % 7;
}

int WeekColumns::ColumnsBefore(int monthIndex) const {
    int count = 0;
    for (const WeekColumn& column : columns)
        if (column.monthIndex < monthIndex) ++count;
    return count;
}

WeekColumns BuildWeekColumns(const std::vector<DayRange>& longBreaks) {
    WeekColumns result;
    result.lastSchoolDay = g_monthStartDay[3] + g_monthDays[3] - 1;
    const int firstWeekday = DayOfWeek(4, 1);
    // The Monday of the first column: the one before 1 April, or 2 April
    // when 1 April is a Sunday.
    int monday = firstWeekday == 0 ? 1 : -((firstWeekday + 6) % 7);
    result.firstWeek = firstWeekday >= 2;
    result.firstWeekDays = result.firstWeek ? 7 - firstWeekday : 0;
    // Kept apart from monthColumns, which shrinks when breaks are removed, so the remaining weeks
    // keep their numbers.
    std::array<int, 12> numbers{};
    for (; monday <= result.lastSchoolDay &&
           static_cast<int>(result.columns.size()) < WeekColumns::kMaxColumns;
         monday += 7) {
        WeekColumn column;
        const int saturday = monday + 5;
        column.firstDay = std::max(monday, 0);
        column.lastDay = std::min(saturday, result.lastSchoolDay);
        MonthAndDayOf(column.firstDay, &column.labelMonth, &column.labelDay);
        int month = 0, day = 0;
        if (monday < 0) {
            // 1 April is day 0, or 32 March: with 1 April a Wednesday, monday is -2 and this gives
            // 30.
            column.mondayDay = 32 + monday;
        } else {
            MonthAndDayOf(monday, &month, &day);
            column.mondayDay = day;
        }
        if (saturday > result.lastSchoolDay) {
            // With lastSchoolDay 364 and a Saturday at 366, the week ends on 2 April but still
            // counts for March.
            column.endDay = saturday - result.lastSchoolDay;
            column.monthIndex = 11;
            result.lastWeek = true;
        } else {
            MonthAndDayOf(saturday, &month, &day);
            column.endDay = day;
            column.monthIndex = MonthIndexOf(month);
        }
        column.weekNumber = ++numbers[static_cast<std::size_t>(column.monthIndex)];
        ++result.monthColumns[static_cast<std::size_t>(column.monthIndex)];
        result.columns.push_back(column);
    }
    std::erase_if(result.columns, [&](const WeekColumn& column) {
        for (const DayRange& range : longBreaks) {
            // One range must hold the whole clipped week; two ranges that cover it only together
            // leave it in.
            if (range.first > column.firstDay || column.lastDay > range.last) continue;
            for (int d = column.firstDay; d <= column.lastDay; ++d)
                result.removed[static_cast<std::size_t>(d)] = true;
            int& count = result.monthColumns[static_cast<std::size_t>(column.monthIndex)];
            count = std::max(count - 1, 0);
            // Returning at the first range that fits keeps overlapping breaks from lowering the
            // month's count twice.
            return true;
        }
        return false;
    });
    return result;
}

std::vector<DayRange> LongBreaks() {
    std::vector<DayRange> ranges;
    for (int n = 0; n < g_eventCount; ++n) {
        const EventRec& event = g_events[n];
        if (event.flag != 0) ranges.push_back({event.firstDay, event.lastDay});
    }
    return ranges;
}

const char* MonthHeading(int monthIndex) {
    static const char* const kHeadings[12] = {"４月", "５月", "６月", "７月", "８月", "９月",
                                              "10月", "11月", "12月", "１月", "２月", "３月"};
    return kHeadings[std::clamp(monthIndex, 0, 11)];
}

}  // namespace kvr
