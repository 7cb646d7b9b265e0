// Resource and command numbers of the piece order and piece check screens.
#pragma once

// Forms, menu and dialogs.
#define IDD_PIECE_ORDER 203
#define IDR_PIECE_ORDER_MENU 141
#define IDD_PIECE_ORDER_CRITERIA 295
#define IDD_PIECE_CHECK 137
#define IDD_PIECE_CONSISTENCY 191
#define IDD_TEACHER_HOURS_CHECK 193
#define IDD_PERIOD_TEACHER_COUNT 195
#define IDD_CLASS_DAY_COUNT 197

// The order screen's commands (menu, toolbar 240 and its hidden buttons).
#define ID_ORDER_SELECT 518
#define ID_ORDER_MOVE 519
#define ID_ORDER_RELEASE 520
#define IDC_ORDER_RUN 240
#define IDC_ORDER_TO_FRONT 522
#define IDC_ORDER_EXIT 108
#define IDC_ORDER_LIST_BAR 418
#define IDC_ORDER_SIDE_BAR 419

// The criteria dialog.
#define IDC_CRITERIA_BAR 418
#define IDC_CRITERIA_RUN 415
#define IDC_CRITERIA_EXIT 108
#define IDC_CRITERIA_TO_FRONT 522

// The check screen: a static, a status cell and a button per row.
#define IDC_CHECK_LABEL_0 392
#define IDC_CHECK_LABEL_1 393
#define IDC_CHECK_LABEL_2 394
#define IDC_CHECK_LABEL_3 395
#define IDC_CHECK_LABEL_4 396
#define IDC_CHECK_SHOW_0 399
#define IDC_CHECK_SHOW_1 400
#define IDC_CHECK_SHOW_2 401
#define IDC_CHECK_SHOW_3 402
#define IDC_CHECK_SHOW_4 403
#define IDC_CHECK_EXIT 1

// The check dialogs.
#define IDC_CHECK_LIST_BAR 418
#define IDC_CHECK_DIALOG_EXIT 108
#define IDC_CONSISTENCY_DELETE 32880
#define IDC_PERIOD_NOTE 109
#define IDC_PERIOD_DAY_BAR 391

// The students' selection check (dialog 206).
#define IDD_STUDENT_SELECTION_CHECK 206
#define IDC_SELECTION_CHECK_BAR 1019
