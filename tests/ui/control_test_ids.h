// Identifiers of the framework tests' dialog of controls (control_test_resources.rc).
#pragma once

// Numbers the dialog and its controls for the resource script and the tests alike. The three radio
// buttons have to stay consecutive, because the tests name the group by its first and last number
// only.
inline constexpr int IDD_CONTROLS = 9101;
inline constexpr int IDC_CT_EDIT = 9102;
inline constexpr int IDC_CT_COMBO = 9103;
inline constexpr int IDC_CT_LIST = 9104;
inline constexpr int IDC_CT_REPORT = 9105;
inline constexpr int IDC_CT_TREE = 9106;
inline constexpr int IDC_CT_TAB = 9107;
inline constexpr int IDC_CT_NUMBER = 9108;
inline constexpr int IDC_CT_SPIN = 9109;
inline constexpr int IDC_CT_CHECK = 9110;
inline constexpr int IDC_CT_RADIO1 = 9111;
inline constexpr int IDC_CT_RADIO2 = 9112;
inline constexpr int IDC_CT_RADIO3 = 9113;
inline constexpr int IDC_CT_NAME = 9114;
inline constexpr char kControlsCaption[] = "部品の確認 ソ表";
