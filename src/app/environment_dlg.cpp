/*
 * Copies the global print and student settings into the controls when the dialog opens and copies
 * them back only when OK accepts the name length. The spin control and OK both hold that length to
 * 8 through 20, but the spin corrects a value silently while OK refuses it. Cancelling leaves the
 * globals as they were. Writing them to the environment file is left to the code that ran the
 * dialog and saw IDOK.
 */
#include "app/environment_dlg.h"

#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "app/app_message_box.h"
#include "app/display_fonts.h"
#include "app/edition.h"
#include "app_rules/environment_file.h"
#include "data/students.h"
#include "kvr2014_ids.h"

namespace kvr::app {

int g_nameLengthChanged = 0;

namespace {

constexpr int kMinNameLength = 8;
constexpr int kMaxNameLength = 20;

// Falls back to the first entry, not the nearest one: with count 7, both -1 and 7 give 0.
int ClampIndex(int index, int count) {
    return index >= 0 && index < count ? index : 0;
}

}  // namespace

CEnvironmentDlg::CEnvironmentDlg() : fw::Dialog(IDD_ENVIRONMENT) {}

bool CEnvironmentDlg::OnInitDialog() {
    face_.Attach(hwnd(), IDC_ENV_PRINT_FONT);
    for (const char* name : g_fontFaceNames) face_.AddItem(name);
    face_.Select(ClampIndex(g_printFontIndex, 2));
    size_.Attach(hwnd(), IDC_ENV_PRINT_SIZE);
    for (int points : g_fontSizes) size_.AddItem(std::to_string(points));
    size_.Select(ClampIndex(g_printFontSizeIndex, 7));
    fw::RadioGroup(hwnd(), IDC_ENV_COLOR_BLACK, IDC_ENV_COLOR_COLOR)
        .Check(g_printColorMode == 1 ? 1 : 0);
    nameLength_.Attach(hwnd(), IDC_ENV_NAME_LENGTH);
    nameLength_.SetText(std::to_string(g_nameDisplayLength));
    nameLengthSpin_.Attach(hwnd(), IDC_ENV_NAME_LENGTH_SPIN);
    nameLengthSpin_.SetRange(kMinNameLength, kMaxNameLength);
    fw::RadioGroup(hwnd(), IDC_ENV_SEX_MALE, IDC_ENV_SEX_FEMALE)
        .Check(g_defaultStudentSex == 1 ? 1 : 0);
    // The hidden buttons keep their check, so OK still reads them and carries the stored default
    // sex through unchanged.
    if (IsJuniorHighEdition()) {
        for (int id : {IDC_ENV_SEX_GROUP, IDC_ENV_SEX_MALE, IDC_ENV_SEX_FEMALE})
            fw::WindowRef(Item(id)).Hide();
    }
    return true;
}

bool CEnvironmentDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.idFrom != IDC_ENV_NAME_LENGTH_SPIN || header.code != UDN_DELTAPOS) return false;
    // The spin steps the typed length by one within its range and selects the text.
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    // Text that is not a number counts as 0, so one step up gives 1, which is raised to 8. From
    // 20, a step up gives 21 and is cut back to 20.
    int length = std::atoi(nameLength_.Text().c_str()) + change.iDelta;
    if (length < kMinNameLength) length = kMinNameLength;
    if (length > kMaxNameLength) length = kMaxNameLength;
    nameLength_.SetText(std::to_string(length));
    nameLength_.SelectAll();
    result = 1;  // the position is ours
    return true;
}

void CEnvironmentDlg::OnOK() {
    const std::string text = nameLength_.Text();
    char* end = nullptr;
    const long length = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "12a" stops at the "a" and is refused, as is 21. Returning
    // here leaves the dialog open with no global changed.
    if (text.empty() || *end != '\0' || length < kMinNameLength || length > kMaxNameLength) {
        AppMessageBox("8 から 20 までの整数を入力してください。", MB_OK | MB_ICONEXCLAMATION);
        nameLength_.Focus();
        nameLength_.SelectAll();
        return;
    }
    // Clamped again because both values index the font tables below.
    const int face = ClampIndex(face_.Selected(), 2);
    const int size = ClampIndex(size_.Selected(), 7);
    // The description of the chosen print font; the font itself is made where it prints.
    CreatePointFont(hwnd(), g_logFont, g_fontFaceNames[face], g_fontSizes[size]);
    g_printFontIndex = face;
    g_printFontSizeIndex = size;
    g_printColorMode =
        fw::RadioGroup(hwnd(), IDC_ENV_COLOR_BLACK, IDC_ENV_COLOR_COLOR).Checked() == 1 ? 1 : 0;
    g_nameDisplayLength = static_cast<int>(length);
    g_defaultStudentSex =
        fw::RadioGroup(hwnd(), IDC_ENV_SEX_MALE, IDC_ENV_SEX_FEMALE).Checked() == 1 ? 1 : 0;
    EndDialog(IDOK);
}

}  // namespace kvr::app
