// Identifiers of the tests' own dialog (frame_test_resources.rc).
#pragma once

inline constexpr int IDD_TEST_DIALOG = 9001;
inline constexpr int IDC_TEST_EDIT = 9002;
inline constexpr int IDC_TEST_LABEL = 9003;
inline constexpr int IDC_TEST_LINK = 9004;
inline constexpr int IDC_TEST_RIGHT_LABEL = 9005;
inline constexpr char kTestDialogCaption[] = "入力確認 ソ表";
