// School days of a week and of the timetable's cycle.
#pragma once

namespace kvr {

// 6 when Saturday is a school day (saturday != 0), else 5.
int WeekDayCount(int saturday);

// Days of one timetable cycle: week mode 0 the basic settings' days per week;
// mode 1 (a cycle of 10 or 11 days) 11 with Saturday, else 10; the two-week
// modes 5 when flag asks for the second week's five days, else a week's days.
int CycleDayCount(int weekMode, int days, int saturday, int flag);

}  // namespace kvr
