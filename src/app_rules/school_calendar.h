// The days of the school year's months and the weekday of a month and day
// of that year (April of g_schoolYear to March of the next calendar year).
#pragma once

#include "data/school_year_days.h"

namespace kvr {

// Days of each month, index 1 to 12 (index 0 unused). February has 29 when
// the school year's second calendar year is a leap year.
extern int g_monthDays[13];

// Sets g_monthDays for the school year that begins in April of year.
void SetMonthDays(int schoolYear);
// Days of month in calendar year (29 for a leap February).
int DaysInMonth(int month, int year);
// 0 Sunday ... 6 Saturday for month 1-12 and day of g_schoolYear.
int DayOfWeek(int month, int day);

}  // namespace kvr
