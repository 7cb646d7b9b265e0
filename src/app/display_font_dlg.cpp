/*
 * Edits the display font and the mark colours on copies and puts them into the program's globals
 * only in OnOK. OnInitDialog fills the controls from the current settings, and the colour buttons
 * change colours_, which OnPaint shows as small squares beside them. OnOK then stores the colours,
 * makes the font and hands it to ReplaceDisplayFont, which also measures it again.
 */
#include "app/display_font_dlg.h"

#include <cstring>
#include <optional>
#include <string>

#include "app/display_fonts.h"
#include "app/main_frame.h"
#include "app_rules/environment_file.h"
#include "base/mark_colours.h"
#include "framework/colour_dialog.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "kvr2014_ids.h"

namespace kvr::app {

namespace {

// The size list holds these points in order, so a list index is the size less kSmallestSize: 9
// points is index 5. Filling, selecting and reading the list all rely on this.
constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 16;
constexpr int kStandardSize = 9;

struct ColourButton {
    int id;
    int mark;
};
// Painting and clicking both walk this table, so a further colour needs a button and a mark here.
constexpr ColourButton kColourButtons[] = {
    {IDC_COLOUR_RED, kMarkRed}, {IDC_COLOUR_BLUE, kMarkBlue}, {IDC_COLOUR_YELLOW, kMarkYellow}};

}  // namespace

CDisplayFontDlg::CDisplayFontDlg() : fw::Dialog(IDD_DISPLAY_FONT) {}

bool CDisplayFontDlg::OnInitDialog() {
    // A working copy: leaving without OK keeps g_markColors as it was.
    std::memcpy(colours_, g_markColors, sizeof(colours_));
    face_.Attach(hwnd(), IDC_FONT_FACE);
    for (const char* name : g_fontFaceNames) face_.AddItem(name);
    size_.Attach(hwnd(), IDC_FONT_SIZE);
    for (int points = kSmallestSize; points <= kLargestSize; ++points)
        size_.AddItem(std::to_string(points));
    const bool chosen = g_dispFontMode == 1;
    chosen_.Attach(hwnd(), IDC_FONT_CHOSEN);
    standard_.Attach(hwnd(), IDC_FONT_STANDARD);
    chosen_.SetChecked(chosen);
    standard_.SetChecked(!chosen);
    if (chosen) {
        const std::string gothic = g_fontFaceNames[0];
        // Only the beginning of the stored name is compared; a name that does not start with the
        // first face selects the second.
        const bool isGothic = g_fontNameChg.compare(0, gothic.size(), gothic) == 0;
        face_.Select(isGothic ? 0 : 1);
        const int index = g_fontSizeChg - kSmallestSize;
        // A stored size outside the list falls back to its first entry: 20 points gives index 16,
        // above the last index 12, so 4 points is selected.
        size_.Select(index >= 0 && index <= kLargestSize - kSmallestSize ? index : 0);
    } else {
        face_.Select(0);
        size_.Select(0);
    }
    EnableChoice(chosen);
    return true;
}

void CDisplayFontDlg::EnableChoice(bool chosen) {
    face_.Enable(chosen);
    size_.Enable(chosen);
}

// A square as high as the button, four pixels to its right: a button from (10, 20) to (85, 43)
// gets a sample from (89, 20) to (112, 43).
RECT CDisplayFontDlg::SampleRect(int buttonId) const {
    const RECT rect = fw::WindowRef(Item(buttonId)).RectInParent();
    const int height = rect.bottom - rect.top;
    return {rect.right + 4, rect.top, rect.right + 4 + height, rect.bottom};
}

bool CDisplayFontDlg::OnPaint() {
    fw::PaintDC dc(hwnd());
    for (const ColourButton& button : kColourButtons) {
        const RECT rect = SampleRect(button.id);
        const fw::DcOps ops(dc.get());
        ops.FillSolid(rect, MarkColour(colours_, button.mark));
        ops.FrameStock(rect, BLACK_BRUSH);
    }
    return true;
}

void CDisplayFontDlg::ChooseColour(int mark) {
    const std::optional<COLORREF> chosen = fw::ChooseColour(hwnd(), MarkColour(colours_, mark));
    // No colour comes back when the colour dialog is left without a choice; the copy then stays as
    // it was.
    if (!chosen) return;
    SetMarkColour(colours_, mark, *chosen);
    Invalidate();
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
                Invalidate();
                return true;
            default:
                // An id that is not a colour button leaves the loop and goes on to the base class,
                // which still has to see the other commands.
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
    // Font making and measuring need a window's device context; without a main frame the dialog's
    // own window serves.
    HWND frame = g_mainFrame != nullptr ? g_mainFrame->hwnd() : hwnd();
    LOGFONTW description{};
    if (chosen_.IsChecked()) {
        int face = face_.Selected();
        if (face < 0 || face > 1) face = 0;
        int size = size_.Selected();
        // With no selection the index is negative and counts as 0, which gives 4 points; index 5
        // gives 9.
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
