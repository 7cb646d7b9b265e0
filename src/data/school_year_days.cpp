#include "data/school_year_days.h"

namespace kvr {

int g_monthStartDay[13] = {0, 275, 306, 334, 0, 30, 61, 91, 122, 153, 183, 214, 244};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

void SetMonthStartDays(int year) {
    g_monthStartDay[3] = IsLeapYear(year + 1) ? 335 : 334;
}

int SchoolYearDay(int month, int day) {
    if (month < 1 || month > 12) return day - 1;
    return g_monthStartDay[month] + day - 1;
}

void MonthAndDayOf(int dayNumber, int* month, int* day) {
    // Months counted from April: the one with the largest start not above
    // the day.
    static constexpr int kOrder[12] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3};
    int found = 4;
    for (int m : kOrder) {
        if (g_monthStartDay[m] <= dayNumber) found = m;
    }
    *month = found;
    *day = dayNumber - g_monthStartDay[found] + 1;
}

}  // namespace kvr
