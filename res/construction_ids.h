// Resource and command numbers of the timetable construction screens.
#pragma once

// The creation console and its dialogs.
#define IDD_CREATION_CONSOLE 119
#define IDD_AUTO_CREATE 289
#define IDD_OPTIMISE 290
#define IDD_INIT_PIECES 189
#define IDD_CONFIRM_PIECES 187
#define IDD_ABNORMAL_LIST 164

// The console's menu (its toolbar is 239).
#define IDR_CREATION_CONSOLE_MENU 142

// Console commands (menu and toolbar).
#define ID_CONSOLE_MANUAL 32886
#define ID_CONSOLE_AUTO_CREATE 179
#define ID_CONSOLE_OPTIMISE 32887
#define ID_CONSOLE_MANUAL_SWAP 32888
#define ID_CONSOLE_ASSIGN 206
#define ID_CONSOLE_ABNORMAL 32885
#define ID_CONSOLE_CONFIRM 32889
#define ID_CONSOLE_INITIALISE 32890
#define ID_CONSOLE_LOAD 388
#define ID_CONSOLE_SAVE 387
#define ID_CONSOLE_DELETE 32873
#define ID_CONSOLE_EXIT 108
#define ID_CONSOLE_RUN 215
#define ID_CONSOLE_RESET 216
// The screens the console hands over to.
#define ID_MANUAL 410
#define ID_SWAP_BOARD 409
#define ID_ASSIGN 407
#define ID_PARTIAL_CONFIRM 408

// Console form.
#define IDC_CONSOLE_LABEL 1123

// Automatic-creation dialog.
#define IDC_AC_STOP_COUNT 1000
#define IDC_AC_CREATE_YES 1001
#define IDC_AC_CREATE_SATURDAY 1002
#define IDC_AC_CREATE_NO 1003
#define IDC_AC_SWAP_REPEATED 1004
#define IDC_AC_SWAP_NO 1005
#define IDC_AC_WEEK_TWO 1006
#define IDC_AC_SWAP_ONCE 1008
#define IDC_AC_WEEK_ONE 1009
#define IDC_AC_WEEK_GROUP 1010
#define IDC_AC_CANCEL 1016
#define IDC_AC_SPIN 201
#define IDC_AC_RUN 215
#define IDC_AC_STOP 216

// Optimisation dialog.
#define IDC_OPT_RUNNING 1009
#define IDC_OPT_QUESTION 1010
#define IDC_OPT_YES 215
#define IDC_OPT_NO 216
#define IDC_OPT_STOP 525

// Initialise and confirm dialogs.
#define IDC_PIECES_WEEK_ONE 1001
#define IDC_PIECES_WEEK_TWO 1002
#define IDC_PIECES_WEEK_BOTH 1033
#define IDC_PIECES_WEEK_GROUP 1034
#define IDC_INIT_ALL 514
#define IDC_INIT_UNCONFIRMED 515
#define IDC_CONFIRM_RELEASE 511
#define IDC_CONFIRM_ALL 510
#define IDC_CONFIRM_PARTIAL 512

// Abnormal-piece list.
#define IDC_ABN_RED_YELLOW 533
#define IDC_ABN_RED_ONLY 534
#define IDC_ABN_KIND_GROUP 463
#define IDC_ABN_LIST 418
#define IDC_ABN_PRINT 107
#define IDC_ABN_EXIT 108
