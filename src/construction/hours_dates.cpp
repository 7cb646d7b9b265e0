/*
 * Does the calendar arithmetic of one school year, whose January to March fall in calendar year
 * schoolYear + 1. Day numbers come from a table of month starts after the date has passed the
 * validity check, and the text form is parsed into the same path. No state is kept between calls.
 */
#include "construction/hours_dates.h"

namespace kvr {

namespace {

bool Leap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Day number of the 1st of each month, April first.
int MonthStart(int month, int schoolYear) {
    // Indexed by month, with entry 0 unused: January starts at 275, the days from April to
    // December.
    static constexpr int kStart[13] = {0, 275, 306, 334, 0, 30, 61, 91, 122, 153, 183, 214, 244};
    // A leap day shifts March alone, the one month after February in the school year.
    if (month == 3 && Leap(schoolYear + 1)) return 335;
    return kStart[month];
}

}  // namespace

int HoursMonthDays(int month, int schoolYear) {
    switch (month) {
        case 2:
            return Leap(schoolYear + 1) ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return month >= 1 && month <= 12 ? 31 : 0;
    }
}

int StepHoursMonth(int month, bool up) {
    if (up) {
        if (month == 3) return 3;
        return month + 1 > 12 ? 1 : month + 1;
    }
    if (month == 4) return 4;
    return month - 1 < 1 ? 12 : month - 1;
}

int WrapHoursDay(int day, int month, int schoolYear) {
    const int last = HoursMonthDays(month, schoolYear);
    // A day past the end goes to 1, not to the last day: 31 becomes 1 once the month is April.
    if (day > last) return 1;
    if (day < 1) return last;
    return day;
}

int StepHoursDay(int day, int month, bool up, int schoolYear) {
    return WrapHoursDay(up ? day + 1 : day - 1, month, schoolYear);
}

bool IsValidHoursDate(int month, int day, int schoolYear) {
    return month >= 1 && month <= 12 && day >= 1 && day <= HoursMonthDays(month, schoolYear);
}

int CheckHoursDates(int startMonth, int startDay, int endMonth, int endDay, int schoolYear) {
    // The start date is tested first, so two bad dates give 126.
    if (!IsValidHoursDate(startMonth, startDay, schoolYear)) return 126;
    if (!IsValidHoursDate(endMonth, endDay, schoolYear)) return 101;
    return 0;
}

int HoursDayNumber(int month, int day, int schoolYear) {
    if (!IsValidHoursDate(month, day, schoolYear)) return -1;
    // 1 May gives 30 + 1 - 1 = 30; 31 March after a leap February gives 335 + 31 - 1 = 365.
    return MonthStart(month, schoolYear) + day - 1;
}

int HoursDayNumberOf(const char* mmdd, int schoolYear) {
    // Stops at the first character that is no digit, so a shorter text is not read past its
    // terminator.
    for (int i = 0; i < 4; ++i) {
        if (mmdd[i] < '0' || mmdd[i] > '9') return -1;
    }
    const int month = (mmdd[0] - '0') * 10 + (mmdd[1] - '0');
    const int day = (mmdd[2] - '0') * 10 + (mmdd[3] - '0');
    return HoursDayNumber(month, day, schoolYear);
}

}  // namespace kvr
