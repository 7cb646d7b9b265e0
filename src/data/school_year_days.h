// Days of the school year: 1 April is day 0. The first day of each month
// depends on whether the February of the school year has 29 days.
#pragma once

namespace kvr {

// Index 1 to 12 by calendar month; index 0 unused.
extern int g_monthStartDay[13];

// Divisible by 400, or by 4 and not by 100.
bool IsLeapYear(int year);
// Sets the month starts for the school year that begins in April of year.
void SetMonthStartDays(int year);
// The day number of month and day; the month and day of a day number.
int SchoolYearDay(int month, int day);
void MonthAndDayOf(int dayNumber, int* month, int* day);

}  // namespace kvr
