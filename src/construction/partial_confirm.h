// The partial confirmation board's click: the lesson under the pointer is
// confirmed, or a confirmed one gets its penalty back.
#pragma once

namespace kvr {

// The cycle day of a shown day: the second week shown alone in week mode 3
// starts after g_firstWeekDays.
int PartialConfirmDay(int shownWeek, int shownDay);
// Toggles the lesson of the class cell under the pointer; 0 when nothing
// changed (an empty cell, or a no-lesson cell of the school in week mode 2).
int ToggleConfirmedOnBoard(int cls, int shownWeek, int shownDay, int period);

}  // namespace kvr
