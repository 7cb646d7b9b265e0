/*
 * Answers two questions that depend on g_weekMode: which week-2 cell repeats a week-1 cell, and
 * how many days to save as the shown count.
 */
#include "construction/week_cells.h"

#include "construction/board_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"

namespace kvr {

// The outputs are written only on success, and either pointer may be null.
int MirrorCellOfFixedWeeks(int day, int period, int* mirrorDay, int* mirrorPeriod) {
    if (g_weekMode != 2 || !IsPeriodOfDay(period) || day < 1) return -1;
    int toDay = 0;
    int toPeriod = 0;
    if (day <= 5 && day <= g_firstWeekDays) {
        // Week 2 begins after the days of week 1; with a Saturday in week 1
        // that is the day + 6 of the cycle.
        toDay = day + g_firstWeekDays;
        toPeriod = period;
    } else if (day == 6 && g_firstWeekDays == 6) {
        // The table value packs day and period as tens and units: 73 means day 7, period 3. A day
        // still inside week 1 is refused.
        const int value = g_periodWeekValues[period - 1];
        if (value < 1) return -1;
        toDay = value / 10;
        toPeriod = value % 10;
        if (toDay <= g_firstWeekDays) return -1;
    } else {
        return -1;
    }
    if (!IsDayOfCycle(toDay) || !IsPeriodOfDay(toPeriod)) return -1;
    if (mirrorDay != nullptr) *mirrorDay = toDay;
    if (mirrorPeriod != nullptr) *mirrorPeriod = toPeriod;
    return 0;
}

int SetShownDayCount(int fiveDays) {
    if (g_weekMode == 0) {
        g_daysPerCycleSaved = g_daysPerCycle;
    } else if (g_weekMode == 1) {
        g_daysPerCycleSaved = g_sixDayWeeks != 0 ? 11 : 10;
    } else {
        g_daysPerCycleSaved = fiveDays != 0 ? 5 : g_firstWeekDays;
    }
    return 0;
}

}  // namespace kvr
