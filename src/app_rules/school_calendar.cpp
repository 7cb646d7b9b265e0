/*
 * Answers month lengths and weekdays for a school year that runs over two calendar years.
 */
#include "app_rules/school_calendar.h"

#include "data/school_year_days.h"
#include "data/settings.h"

namespace kvr {

int g_monthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void SetMonthDays(int schoolYear) {
    // February falls in the second calendar year: for school year 2023 the test is on 2024, giving
    // 29.
    g_monthDays[2] = IsLeapYear(schoolYear + 1) ? 29 : 28;
}

int DaysInMonth(int month, int year) {
    if (month < 1 || month > 12) return 0;
    if (month == 2) return IsLeapYear(year) ? 29 : 28;
    static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month];
}

int DayOfWeek(int month, int day) {
    if (month < 1 || month > 12) month = 4;
    const int y = g_schoolYear;
    // Days since a fixed Sunday, counted to 1 April of the school year.
    const int base = y / 4 + g_monthStartDay[month] + y / 400 + 365 * y - y / 100 - 727833;
    // C++ remainders keep the sign, so 7 is added first: a base of -3 becomes 4.
    const int r = ((base % 7 + 7) % 7 + day - 1) % 7;
    return (r + 7) % 7;
}

}  // namespace kvr
