// Which week a day belongs to, the week-2 mirror cells of the fixed
// two-week mode, and the copies of a piece still to place per week.
#pragma once

#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"

namespace kvr {

// The day and period questions below are asked in every evaluation, put
// and take of the engine: they are inline so that a question costs its
// comparisons, not a call.

// 1 when the day counts as week 2 (week modes 2 and 3, days after
// g_firstWeekDays), else 0.
inline int WeekOfDay(int day) {
    return (g_weekMode == 2 || g_weekMode == 3) && day > g_firstWeekDays ? 1 : 0;
}
// The last day of the day's week: the cycle's last day in week modes 0 and
// 1, g_firstWeekDays in mode 2 and for week 1 of mode 3, five days later for
// week 2 of mode 3.
inline int LastDayOfWeek(int day) {
    if (g_weekMode == 2) return g_firstWeekDays;
    if (g_weekMode == 3) return day > g_firstWeekDays ? g_firstWeekDays + 5 : g_firstWeekDays;
    return g_daysPerCycle;
}
// First day of the day's week (the same weeks as LastDayOfWeek).
inline int FirstDayOfWeek(int day) {
    return g_weekMode == 3 && day > g_firstWeekDays ? g_firstWeekDays + 1 : 1;
}
// Last day of week 1 that the engine builds: days after it in week mode 2
// are mirrors, never built on their own.
inline int LastBuiltDay() {
    return g_weekMode == 2 ? g_firstWeekDays : g_daysPerCycle;
}

// Week mode 2 only: the week-2 cell that mirrors (day, period). 0 with the
// cell, -1 when there is none (another mode, a day of week 2, no table
// value, or a table value that names no cell of the cycle).
int MirrorCellOfFixedWeeks(int day, int period, int* mirrorDay, int* mirrorPeriod);
inline int GetMirrorCell(int day, int period, int* mirrorDay, int* mirrorPeriod) {
    if (g_weekMode != 2) return -1;
    return MirrorCellOfFixedWeeks(day, period, mirrorDay, mirrorPeriod);
}

// Copies of the piece still to place in the day's week.
inline int GetRemainingCopies(int piece, int day) {
    if (g_remainingCounts == nullptr || piece < 1 || piece > g_pieceCount) return 0;
    const int word = g_remainingCounts[piece - 1];
    return WeekOfDay(day) == 1 ? (word >> 8) & 0xFF : word & 0xFF;
}
// One copy more (-1) or less (+1) in the day's week.
inline void AdjustRemainingCopies(int piece, int day, int delta) {
    if (g_remainingCounts == nullptr || piece < 1 || piece > g_pieceCount) return;
    int& word = g_remainingCounts[piece - 1];
    const int shift = WeekOfDay(day) == 1 ? 8 : 0;
    int copies = ((word >> shift) & 0xFF) + delta;
    if (copies < 0) copies = 0;
    if (copies > 0xFF) copies = 0xFF;
    word = (word & ~(0xFF << shift)) | (copies << shift);
}

// Sets g_daysPerCycleSaved for the week mode (fiveDays asks for the five
// days of a second week in the two-week modes); 0.
int SetShownDayCount(int fiveDays);

inline bool IsDayOfCycle(int day) {
    return day >= 1 && day <= g_daysPerCycle;
}
// A day the engine places on: every day of the cycle but the mirrored week 2
// of the fixed two-week mode.
inline bool IsBuiltDay(int day) {
    return day >= 1 && day <= LastBuiltDay();
}
inline bool IsPeriodOfDay(int period) {
    return period >= 1 && period <= g_periodsPerDay;
}

}  // namespace kvr
