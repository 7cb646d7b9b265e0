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
