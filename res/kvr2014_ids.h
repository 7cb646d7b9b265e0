// Resource identifiers of kvr2014, shared by the resource script and the code.
#pragma once

#define IDS_APP_TITLE 1
#define IDS_FONT_GOTHIC 2

// Numbered messages: message n is string n + 4 (see app/show_message.h).
#define IDS_MESSAGE_BASE 4

#define IDS_EDITION_HIGH 1019
#define IDS_EDITION_JUNIOR 1020
#define IDS_EDITION_PRINALTO 1021
#define IDS_PROGRESS_CAPTION_DEFAULT 2000
#define IDS_VERSION_JUNIOR 61473
#define IDS_VERSION_HIGH 61474

// Dialogs and their controls.
#define IDD_VERSION_INFO 100
#define IDC_VERSION_LINE 110
#define IDC_VERSION_LINK 1089
#define IDD_PROGRESS 116
#define IDC_PROGRESS_BAR 1003
#define IDC_PROGRESS_PERCENT 1004
#define IDC_PROGRESS_STATUS 1005
#define IDD_FILE_PROGRESS 126
#define IDC_FILE_PROGRESS_PHASE 109
#define IDD_UNIT_NAME_POPUP 151

// Pictures and cursors.
#define IDB_SPLASH_HIGH 131
#define IDB_SPLASH_JUNIOR 258
#define IDB_ABOUT_HIGH 305
#define IDB_ABOUT_JUNIOR 306
#define IDB_PROGRESS_HIGH 158
#define IDB_PROGRESS_JUNIOR 159
#define IDC_CURSOR_PEN 139
#define IDC_CURSOR_LINK 201

// Commands.
#define ID_APP_VERSION_INFO 57664

// The main frame: menu, accelerators and icon share one id.
#define IDR_MAINFRAME 128

// Commands of the main menu and the main toolbar.
#define ID_FILE_PRINT_SETUP 57606
#define ID_APP_EXIT 57665
#define ID_VIEW_ENVIRONMENT 32875
#define ID_VIEW_WIZARD 32910
#define ID_VIEW_DETAIL_MODE 32959
#define ID_VIEW_NAVIGATION_BAR 32859
#define ID_VIEW_SPAN_BAR 32928
#define ID_SHOW_WIZARD 32964
#define ID_CLOSE_SCREEN 32914
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_SAVE 57603
#define ID_FILE_PRINT 57607
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_PASTE 57637
#define ID_EDIT_UNDO 57643
#define ID_EDIT_REDO 57644
#define ID_NEXT_PANE 57680
#define ID_PREV_PANE 57681

// The empty form every screen shows until its own is made.
#define IDD_EMPTY_SCREEN 3900

// Dialog bars: template and control id are one.
#define IDD_BAR_MANUAL 228
#define IDD_BAR_SWAP 302
#define IDD_BAR_ASSIGN 301
#define IDD_BAR_DISPLAY 303
#define IDD_BAR_HOURS 304
#define IDD_BAR_EXAM 306
#define IDD_BAR_MESSAGE 3899
#define IDC_MESSAGE_LINE 1123

// Environment settings dialog.
#define IDD_ENVIRONMENT 288
#define IDC_ENV_PRINT_FONT 1010
#define IDC_ENV_PRINT_SIZE 1011
#define IDC_ENV_COLOR_BLACK 1001
#define IDC_ENV_COLOR_COLOR 1002
#define IDC_ENV_NAME_LENGTH 1009
#define IDC_ENV_NAME_LENGTH_SPIN 1014
#define IDC_ENV_SEX_MALE 1012
#define IDC_ENV_SEX_FEMALE 1013
#define IDC_ENV_SEX_GROUP 1015

// Display-font dialog.
#define IDD_DISPLAY_FONT 296
#define IDC_FONT_STANDARD 1001
#define IDC_FONT_CHOSEN 441
#define IDC_FONT_FACE 1016
#define IDC_FONT_SIZE 1017
#define IDC_COLOUR_RED 3
#define IDC_COLOUR_BLUE 4
#define IDC_COLOUR_YELLOW 5
#define IDC_COLOUR_DEFAULTS 6
#include "course_student_detail_ids.h"
#include "master_ids.h"
#include "special_subjects_ids.h"
