// The master-data list screens.
#pragma once

#define IDD_MASTER_LIST 3910
#define IDC_MASTER_LIST 1114
#define ID_RECORD_NEW 32879
#define ID_RECORD_DELETE 32880
#define ID_RECORD_MOVE_UP 32935
#define ID_RECORD_MOVE_DOWN 32936
#define ID_NAMES_IMPORT 32933
#define ID_NAMES_EXPORT 32956

// The time-attribute dialog.
#define IDD_TIMETABLE_ATTR 3911
#define IDC_ATTR_CLOSE 108
#define IDC_ATTR_REGISTER 415

// The subject-attribute dialog.
#define IDD_SUBJECT_ATTR 3912
#define IDC_SUBJECT_ATTR_BAR 418
#define IDC_SUBJECT_ATTR_ABSOLUTE 480
#define IDC_SUBJECT_ATTR_CONSIDER 482

// The school information set-up and its piece-count dialog.
#define IDD_SCHOOL_SETUP 3913
#define IDD_PIECE_COUNT 3914
#define IDC_SETUP_SPIN_FIRST 201
#define IDC_SETUP_MODE_FIRST 531
#define IDC_SETUP_EDIT 539
#define IDC_SETUP_RUN 240
#define IDC_SETUP_QUIT 386
#define IDC_SETUP_PIECE_COUNT 1010
#define IDC_PIECE_COUNT_SPIN 1008

// 学校情報設定: a painted form.
#define IDD_SCHOOL_INFO 3915
// その他名称 and its dialog.
#define IDD_OTHER_NAMES 3916
#define IDD_OTHER_NAME 3917
#define IDC_OTHER_NAME_EDIT 1000
#define IDC_OTHER_NAME_REGISTER 415

// The templates of the master lists (their menus and keys) and the lists'
// screen toolbars.
#define IDR_MASTER_SIMPLE 160
#define IDR_MASTER_LINKED 134
#define IDR_MASTER_SIMPLE_BAR 253
#define IDR_MASTER_LINKED_BAR 128
// The menus of 科目名称 and of the name and school-information screens.
#define IDR_SUBJECT_NAMES 132
#define IDR_NAME_SCREENS 133
#define ID_FILE_PRINT_PREVIEW 57609
