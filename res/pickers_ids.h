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

#define IDD_SORT_ITEMS 160
#define IDC_SORT_ITEMS_BAR 418
#define IDD_SELECT_LIST 207
#define IDC_SELECT_LIST_BAR 456
#define IDC_SELECT_GROUP_BAR 526
#define IDC_SELECT_SORT 32881
#define IDC_SELECT_END_MOVE 530
#define IDC_SELECT_MOVE 529
#define IDC_SELECT_CLOSE 108
