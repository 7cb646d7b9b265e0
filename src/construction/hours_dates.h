// The date range of the hours list: the months of one school year (April
// to March), days wrapped within their month, and the day numbers the
// hours tables are indexed by (1 April = 0).
#pragma once

namespace kvr {

// Days of month in the school year that begins in April of schoolYear:
// February has 29 when the following calendar year is a leap year.
int HoursMonthDays(int month, int schoolYear);

// One step of a month box: up raises the month unless it is March, down
// lowers it unless it is April; the months run through April ... March.
int StepHoursMonth(int month, bool up);

// One step of a day box (up +1, down -1), then the day wrapped: past the
// end of its month it becomes 1, at 0 it becomes the month's last day.
int StepHoursDay(int day, int month, bool up, int schoolYear);
// The wrap alone (the month box may have moved under a day).
int WrapHoursDay(int day, int month, int schoolYear);

// Whether month and day name a day of the school year.
bool IsValidHoursDate(int month, int day, int schoolYear);

// The check of 計算: 0 when both dates are valid, else the string-table
// number of the message to show (126 the start date, 101 the end date).
int CheckHoursDates(int startMonth, int startDay, int endMonth, int endDay, int schoolYear);

// Day number of month and day in the school year, 0 ... 365; -1 for a
// date that is not one.
int HoursDayNumber(int month, int day, int schoolYear);

// The day number of an MMDD text (four digits); -1 when it is no date.
int HoursDayNumberOf(const char* mmdd, int schoolYear);

}  // namespace kvr
