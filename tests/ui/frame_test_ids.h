// Identifiers of the tests' own dialog (frame_test_resources.rc).
#pragma once

inline constexpr int IDD_TEST_DIALOG = 9001;
inline constexpr int IDC_TEST_EDIT = 9002;
inline constexpr int IDC_TEST_LABEL = 9003;
inline constexpr int IDC_TEST_LINK = 9004;
inline constexpr int IDC_TEST_RIGHT_LABEL = 9005;
inline constexpr char kTestDialogCaption[] = "入力確認 ソ表";

// Commands of the tests' own screen menus (templates 132 and 133).
inline constexpr int ID_TEST_SCREEN_RUN = 9101;
inline constexpr int ID_TEST_SCREEN_OFF = 9102;
inline constexpr int ID_TEST_SCREEN_MARK = 9103;
inline constexpr int ID_TEST_OTHER_RUN = 9104;

// The form with a painted board.
inline constexpr int IDD_TEST_BOARD_FORM = 9200;
inline constexpr int IDC_TEST_BOARD_EDIT = 9201;
inline constexpr int IDC_TEST_BOARD = 9202;
inline constexpr int IDC_TEST_BOARD_LIST = 9203;
inline constexpr int IDC_TEST_BOARD_NEXT = 9204;
