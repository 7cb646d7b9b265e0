// Which week a day belongs to, the week-2 mirror cells of the fixed
// two-week mode, and the copies of a piece still to place per week.
#pragma once

namespace kvr {

// 1 when the day counts as week 2 (week modes 2 and 3, days after
// g_firstWeekDays), else 0.
int WeekOfDay(int day);
// The last day of the day's week: the cycle's last day in week modes 0 and
// 1, g_firstWeekDays in mode 2 and for week 1 of mode 3, five days later for
// week 2 of mode 3.
int LastDayOfWeek(int day);
// First day of the day's week (the same weeks as LastDayOfWeek).
int FirstDayOfWeek(int day);
// Last day of week 1 that the engine builds: days after it in week mode 2
// are mirrors, never built on their own.
int LastBuiltDay();

// Week mode 2 only: the week-2 cell that mirrors (day, period). 0 with the
// cell, -1 when there is none (another mode, a day of week 2, no table
// value, or a table value that names no cell of the cycle).
int GetMirrorCell(int day, int period, int* mirrorDay, int* mirrorPeriod);

// Copies of the piece still to place in the day's week.
int GetRemainingCopies(int piece, int day);
// One copy more (-1) or less (+1) in the day's week.
void AdjustRemainingCopies(int piece, int day, int delta);

// Sets g_daysPerCycleSaved for the week mode (fiveDays asks for the five
// days of a second week in the two-week modes); 0.
int SetShownDayCount(int fiveDays);

bool IsDayOfCycle(int day);
// A day the engine places on: every day of the cycle but the mirrored week 2
// of the fixed two-week mode.
bool IsBuiltDay(int day);
bool IsPeriodOfDay(int period);

}  // namespace kvr
