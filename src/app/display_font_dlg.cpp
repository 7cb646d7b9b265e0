#include "app/display_font_dlg.h"

#include <commdlg.h>

#include <cstring>
#include <string>

#include "app/display_fonts.h"
#include "app/main_frame.h"
#include "app_rules/environment_file.h"
#include "base/mark_colours.h"
#include "framework/gdi.h"
#include "framework/sjis_text.h"
#include "kvr2014_ids.h"

namespace kvr::app {

namespace {

constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 16;
constexpr int kStandardSize = 9;

struct ColourButton {
    int id;
    int mark;
};
constexpr ColourButton kColourButtons[] = {
    {IDC_COLOUR_RED, kMarkRed}, {IDC_COLOUR_BLUE, kMarkBlue}, {IDC_COLOUR_YELLOW, kMarkYellow}};

void AddText(HWND combo, const std::string& text) {
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fw::ToWide(text).c_str()));
}

}  // namespace

CDisplayFontDlg::CDisplayFontDlg() : fw::Dialog(IDD_DISPLAY_FONT) {}

bool CDisplayFontDlg::OnInitDialog() {
    std::memcpy(colours_, g_markColors, sizeof(colours_));
    HWND face = Item(IDC_FONT_FACE);
    for (const char* name : g_fontFaceNames) AddText(face, name);
    HWND size = Item(IDC_FONT_SIZE);
    for (int points = kSmallestSize; points <= kLargestSize; ++points)
        AddText(size, std::to_string(points));
    const bool chosen = g_dispFontMode == 1;
    CheckRadioButton(hwnd(), IDC_FONT_CHOSEN, IDC_FONT_STANDARD,
                     chosen ? IDC_FONT_CHOSEN : IDC_FONT_STANDARD);
    if (chosen) {
        const std::string gothic = g_fontFaceNames[0];
        const bool isGothic = g_fontNameChg.compare(0, gothic.size(), gothic) == 0;
        SendMessageW(face, CB_SETCURSEL, isGothic ? 0 : 1, 0);
        const int index = g_fontSizeChg - kSmallestSize;
        SendMessageW(size, CB_SETCURSEL,
                     index >= 0 && index <= kLargestSize - kSmallestSize ? index : 0, 0);
    } else {
        SendMessageW(face, CB_SETCURSEL, 0, 0);
        SendMessageW(size, CB_SETCURSEL, 0, 0);
    }
    EnableChoice(chosen);
    return true;
}

void CDisplayFontDlg::EnableChoice(bool chosen) {
    EnableWindow(Item(IDC_FONT_FACE), chosen);
    EnableWindow(Item(IDC_FONT_SIZE), chosen);
}

RECT CDisplayFontDlg::SampleRect(int buttonId) const {
    RECT rect;
    GetWindowRect(Item(buttonId), &rect);
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&rect), 2);
    const int height = rect.bottom - rect.top;
    return {rect.right + 4, rect.top, rect.right + 4 + height, rect.bottom};
}

bool CDisplayFontDlg::OnPaint() {
    fw::PaintDC dc(hwnd());
    for (const ColourButton& button : kColourButtons) {
        const RECT rect = SampleRect(button.id);
        fw::Brush brush(CreateSolidBrush(MarkColour(colours_, button.mark)));
        FillRect(dc.get(), &rect, brush.get());
        FrameRect(dc.get(), &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    return true;
}

void CDisplayFontDlg::ChooseColour(int mark) {
    static COLORREF custom[16] = {};
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof(choose);
    choose.hwndOwner = hwnd();
    choose.rgbResult = MarkColour(colours_, mark);
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&choose)) return;
    SetMarkColour(colours_, mark, choose.rgbResult);
    InvalidateRect(hwnd(), nullptr, TRUE);
}

bool CDisplayFontDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_FONT_STANDARD:
            case IDC_FONT_CHOSEN:
                EnableChoice(id == IDC_FONT_CHOSEN);
                return true;
            case IDC_COLOUR_DEFAULTS:
                ResetMarkColours(colours_);
                InvalidateRect(hwnd(), nullptr, TRUE);
                return true;
            default:
                for (const ColourButton& button : kColourButtons) {
                    if (button.id == id) {
                        ChooseColour(button.mark);
                        return true;
                    }
                }
                break;
        }
    }
    return fw::Dialog::OnCommand(id, code, control);
}

void CDisplayFontDlg::OnOK() {
    std::memcpy(g_markColors, colours_, sizeof(colours_));
    HWND frame = g_mainFrame != nullptr ? g_mainFrame->hwnd() : hwnd();
    LOGFONTW description{};
    if (IsDlgButtonChecked(hwnd(), IDC_FONT_CHOSEN) == BST_CHECKED) {
        int face = static_cast<int>(SendMessageW(Item(IDC_FONT_FACE), CB_GETCURSEL, 0, 0));
        if (face < 0 || face > 1) face = 0;
        int size = static_cast<int>(SendMessageW(Item(IDC_FONT_SIZE), CB_GETCURSEL, 0, 0));
        size = (size < 0 ? 0 : size) + kSmallestSize;
        g_dispFontMode = 1;
        ReplaceDisplayFont(CreatePointFont(frame, description, g_fontFaceNames[face], size), frame);
        g_fontSizeChg = size;
        g_fontNameChg = g_fontFaceNames[face];
    } else {
        g_dispFontMode = 0;
        ReplaceDisplayFont(CreatePointFont(frame, description, g_fontFaceNames[0], kStandardSize),
                           frame);
        g_fontSizeChg = kStandardSize;
    }
    EndDialog(IDOK);
}

}  // namespace kvr::app
