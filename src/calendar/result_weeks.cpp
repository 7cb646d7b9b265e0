/*
 * Maps dates to weeks and days of a school year that starts on 1 April, and sums planned and
 * actual lessons over them. A ResultWeek comes from FirstResultWeek or PickResultWeek and feeds
 * ComputeWeekResultRow. The term functions split a whole year instead, using a string of term
 * dates. Planned lessons are indexed by school-year day, actual results by week number.
 */
#include "calendar/result_weeks.h"

#include <algorithm>

#include "app_rules/calendar_pickers.h"
#include "app_rules/school_calendar.h"
#include "calendar/actual_results.h"
#include "data/school_year_days.h"
#include "data/settings.h"

namespace kvr {

namespace {

// "0428" stores month 4 and returns 28. The characters are not checked to be digits.
int MonthDayDigits(const char* mmdd, int* month) {
    *month = (mmdd[0] - '0') * 10 + (mmdd[1] - '0');
    return (mmdd[2] - '0') * 10 + (mmdd[3] - '0');
}

int DayOf(const char* mmdd) {
    int month = 4;
    const int day = MonthDayDigits(mmdd, &month);
    // A blank date gives a negative month and so lands here as day 0.
    if (month < 1 || month > 12) return 0;
    return SchoolYearDay(month, day);
}

int SumDays(const int* lessons, int first, int last) {
    int sum = 0;
    // Clamped to the 366 entries of the array; a last day before the first gives 0.
    for (int d = std::max(first, 0); d <= last && d < 366; ++d) sum += lessons[d];
    return sum;
}

}  // namespace

int ResultWeek::FirstDay() const {
    return SchoolYearDay(startMonth, startDay);
}

int ResultWeek::LastDay() const {
    return SchoolYearDay(endMonth, endDay);
}

ResultWeek FirstResultWeek() {
    ResultWeek week;
    // Sunday counts as 0. If 1 April is a Wednesday (3), the week ends on 4 April, a Saturday.
    week.endDay = 7 - DayOfWeek(4, 1);
    return week;
}

ResultWeek PickResultWeek(int month, int row, int weekNumber) {
    ResultWeek week;
    week.month = month;
    week.weekOfMonth = row;
    week.weekNumber = weekNumber;
    // January to March belong to the second calendar year of the school year.
    const int year = month >= 4 ? g_schoolYear : g_schoolYear + 1;
    const MonthMatrix matrix = BuildMonthMatrix(month, year);
    const int* cells = matrix.cells[std::clamp(row, 1, 6) - 1];
    week.startMonth = month;
    week.startDay = cells[0];
    // A row whose first day is larger than its last spans two months. At the top of the calendar
    // it began in the previous month; further down it runs into the next, so the month stands.
    if (row <= 2 && cells[6] < cells[0]) week.startMonth = month == 1 ? 12 : month - 1;
    // February is the only month whose length varies, and it lies in the second calendar year.
    const int length = DaysInMonth(week.startMonth, g_schoolYear + 1);
    week.endMonth = week.startMonth;
    week.endDay = week.startDay + 6;
    // A start on 28 April gives day 34, which becomes 4 May.
    if (week.endDay > length) {
        week.endMonth = week.startMonth == 12 ? 1 : week.startMonth + 1;
        week.endDay -= length;
    }
    // A row from 29 March to 4 April becomes 4/1 to 4/4 when picked in April and 3/29 to 3/31 when
    // picked in March.
    if (week.startMonth == 3 && week.endMonth == 4) {
        // Cut to the school year at the end the week was picked from.
        if (month == 4) {
            week.startMonth = 4;
            week.startDay = 1;
        } else {
            week.endMonth = 3;
            week.endDay = 31;
        }
    }
    return week;
}

std::string ResultWeekLabel(const ResultWeek& week) {
    return std::to_string(week.month) + "月第" + std::to_string(week.weekOfMonth) + "週（" +
           std::to_string(week.startMonth) + "/" + std::to_string(week.startDay) + "～" +
           std::to_string(week.endMonth) + "/" + std::to_string(week.endDay) + ") ";
}

WeekResultRow ComputeWeekResultRow(const int* lessons, const ResultKey& key,
                                   const ResultWeek& week) {
    WeekResultRow row;
    const int first = week.FirstDay(), last = week.LastDay();
    if (lessons != nullptr) {
        row.planned = SumDays(lessons, first, last);
        row.plannedTotal = SumDays(lessons, 0, last);
    }
    row.actual = ResultHoursOfWeek(key, week.weekNumber);
    row.actualTotal = ResultHoursUpToWeek(key, week.weekNumber);
    // Compares the running totals up to this week, not the week alone. Without a plan it equals
    // the actual total.
    row.difference = row.actualTotal - row.plannedTotal;
    return row;
}

int WeekOfDate(const char* mmdd) {
    // The weekday of 1 April pads the first week. If that is a Wednesday (3), 5 April is day 4,
    // and (4 + 3) / 7 + 1 puts that Sunday in week 2.
    return (DayOf(mmdd) + DayOfWeek(4, 1)) / 7 + 1;
}

std::array<int, 3> ResultsByTerm(const ResultKey& key, const char* termDates24) {
    std::array<int, 3> first{}, last{}, sums{};
    for (int t = 0; t < 3; ++t) {
        // Each term takes 8 characters, a start MMDD and an end MMDD.
        first[static_cast<std::size_t>(t)] = WeekOfDate(termDates24 + t * 8);
        last[static_cast<std::size_t>(t)] = WeekOfDate(termDates24 + t * 8 + 4);
    }
    for (const ActualResultNode& node : g_actualList) {
        if (IsPlaceholderResult(node)) continue;
        if (!IsResultOfClass(node, key)) continue;
        int term = -1;
        for (int t = 0; t < 3; ++t) {
            const std::size_t i = static_cast<std::size_t>(t);
            // There is no break, so a week shared by two terms ends up with the later one.
            if (node.week >= first[i] && node.week <= last[i]) term = t;
        }
        if (term >= 0) sums[static_cast<std::size_t>(term)] += node.hours;
    }
    return sums;
}

std::array<int, 3> PlannedByTerm(const int* lessons, const char* termDates24) {
    std::array<int, 3> sums{};
    if (lessons == nullptr) return sums;
    // Planned lessons are split by exact day, whereas ResultsByTerm assigns whole weeks.
    for (int t = 0; t < 3; ++t)
        sums[static_cast<std::size_t>(t)] =
            SumDays(lessons, DayOf(termDates24 + t * 8), DayOf(termDates24 + t * 8 + 4));
    return sums;
}

}  // namespace kvr
