/*
 * Maps the clicked day to a cycle day, then leaves the toggle to TogglePieceConfirmed.
 */
#include "construction/partial_confirm.h"

#include "construction/partner_placement.h"
#include "data/grids.h"
#include "data/settings.h"

namespace kvr {

namespace {

// The school-wide code of a cell without lessons.
constexpr int kNoLessonCell = -90;

}  // namespace

int PartialConfirmDay(int shownWeek, int shownDay) {
    // With g_firstWeekDays 6, shown day 2 of the second week is cycle day 8; other cases pass
    // through unchanged.
    return g_weekMode == 3 && shownWeek == 1 ? g_firstWeekDays + shownDay : shownDay;
}

int ToggleConfirmedOnBoard(int cls, int shownWeek, int shownDay, int period) {
    const int day = PartialConfirmDay(shownWeek, shownDay);
    if (g_weekMode == 2 && GetSchoolCellAttr(day, period) == kNoLessonCell) return 0;
    return TogglePieceConfirmed(cls, day, period);
}

}  // namespace kvr
