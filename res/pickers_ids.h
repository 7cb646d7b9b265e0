// Templates and controls of the calendar pickers and the pick, select and
// sort-key dialogs.
#pragma once

#define IDD_POPUP_CALENDAR 221
#define IDD_CALENDAR 264
#define IDC_CALENDAR_CHOOSE 215
#define IDC_CALENDAR_CANCEL 1108

#define IDD_PICK_LIST 230
#define IDC_PICK_LIST_ITEMS 1052
#define IDC_PICK_LIST_GROUPS 1051
#define IDC_SELECT_ALL 527
#define IDC_CLEAR_ALL 528
