#include "app/environment_dlg.h"

#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "app/app_message_box.h"
#include "app/display_fonts.h"
#include "app/edition.h"
#include "app_rules/environment_file.h"
#include "data/students.h"
#include "framework/sjis_text.h"
#include "kvr2014_ids.h"

namespace kvr::app {

int g_nameLengthChanged = 0;

namespace {

constexpr int kPrintSizes[] = {8, 9, 10, 11, 12, 14, 16};
constexpr int kMinNameLength = 8;
constexpr int kMaxNameLength = 20;

void AddComboText(HWND combo, const std::string& text) {
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fw::ToWide(text).c_str()));
}

int ClampIndex(int index, int count) {
    return index >= 0 && index < count ? index : 0;
}

}  // namespace

CEnvironmentDlg::CEnvironmentDlg() : fw::Dialog(IDD_ENVIRONMENT) {}

bool CEnvironmentDlg::OnInitDialog() {
    HWND face = Item(IDC_ENV_PRINT_FONT);
    for (const char* name : g_fontFaceNames) AddComboText(face, name);
    SendMessageW(face, CB_SETCURSEL, ClampIndex(g_printFontIndex, 2), 0);
    HWND size = Item(IDC_ENV_PRINT_SIZE);
    for (int points : kPrintSizes) AddComboText(size, std::to_string(points));
    SendMessageW(size, CB_SETCURSEL, ClampIndex(g_printFontSizeIndex, 7), 0);
    CheckRadioButton(hwnd(), IDC_ENV_COLOR_BLACK, IDC_ENV_COLOR_COLOR,
                     g_printColorMode == 1 ? IDC_ENV_COLOR_COLOR : IDC_ENV_COLOR_BLACK);
    SetItemText(IDC_ENV_NAME_LENGTH, std::to_string(g_nameDisplayLength));
    SendMessageW(Item(IDC_ENV_NAME_LENGTH_SPIN), UDM_SETRANGE32, kMinNameLength, kMaxNameLength);
    CheckRadioButton(hwnd(), IDC_ENV_SEX_MALE, IDC_ENV_SEX_FEMALE,
                     g_defaultStudentSex == 1 ? IDC_ENV_SEX_FEMALE : IDC_ENV_SEX_MALE);
    if (IsJuniorHighEdition()) {
        for (int id : {IDC_ENV_SEX_GROUP, IDC_ENV_SEX_MALE, IDC_ENV_SEX_FEMALE})
            ShowWindow(Item(id), SW_HIDE);
    }
    return true;
}

bool CEnvironmentDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.idFrom != IDC_ENV_NAME_LENGTH_SPIN || header.code != UDN_DELTAPOS) return false;
    // The spin steps the typed length by one within its range and selects the text.
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    int length = std::atoi(ItemText(IDC_ENV_NAME_LENGTH).c_str()) + change.iDelta;
    if (length < kMinNameLength) length = kMinNameLength;
    if (length > kMaxNameLength) length = kMaxNameLength;
    SetItemText(IDC_ENV_NAME_LENGTH, std::to_string(length));
    SendMessageW(Item(IDC_ENV_NAME_LENGTH), EM_SETSEL, 0, -1);
    result = 1;  // the position is ours
    return true;
}

void CEnvironmentDlg::OnOK() {
    const std::string text = ItemText(IDC_ENV_NAME_LENGTH);
    char* end = nullptr;
    const long length = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || length < kMinNameLength || length > kMaxNameLength) {
        AppMessageBox("8 から 20 までの整数を入力してください。", MB_OK | MB_ICONEXCLAMATION);
        SetFocus(Item(IDC_ENV_NAME_LENGTH));
        SendMessageW(Item(IDC_ENV_NAME_LENGTH), EM_SETSEL, 0, -1);
        return;
    }
    const int face =
        ClampIndex(static_cast<int>(SendMessageW(Item(IDC_ENV_PRINT_FONT), CB_GETCURSEL, 0, 0)), 2);
    const int size =
        ClampIndex(static_cast<int>(SendMessageW(Item(IDC_ENV_PRINT_SIZE), CB_GETCURSEL, 0, 0)), 7);
    // The description of the chosen print font; the font itself is made where it prints.
    CreatePointFont(hwnd(), g_logFont, g_fontFaceNames[face], kPrintSizes[size]);
    g_printFontIndex = face;
    g_printFontSizeIndex = size;
    g_printColorMode = IsDlgButtonChecked(hwnd(), IDC_ENV_COLOR_COLOR) == BST_CHECKED ? 1 : 0;
    g_nameDisplayLength = static_cast<int>(length);
    g_defaultStudentSex = IsDlgButtonChecked(hwnd(), IDC_ENV_SEX_FEMALE) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}

}  // namespace kvr::app
