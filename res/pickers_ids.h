// Templates and controls of the calendar pickers and the pick, select and
// sort-key dialogs.
#pragma once

#define IDD_POPUP_CALENDAR 221
#define IDD_CALENDAR 264
#define IDC_CALENDAR_CHOOSE 215
#define IDC_CALENDAR_CANCEL 1108
