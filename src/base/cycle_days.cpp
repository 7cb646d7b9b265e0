/*
 * Counts school days purely from the settings passed in; week modes other than 0 and 1 may fall
 * back on WeekDayCount.
 */
#include "base/cycle_days.h"

namespace kvr {

int WeekDayCount(int saturday) { return saturday != 0 ? 6 : 5; }

int CycleDayCount(int weekMode, int days, int saturday, int flag) {
    switch (weekMode) {
        case 0:
            return days;
        case 1:
            return saturday != 0 ? 11 : 10;
        default:
            return flag != 0 ? 5 : WeekDayCount(saturday);
    }
}

}  // namespace kvr
