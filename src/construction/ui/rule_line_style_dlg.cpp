/*
 * Lets the user step through the line styles of a sheet, with each button showing a sample of its
 * own style. KeiOf links the parts: it maps a button to its style index for both the click and the
 * drawing. A click advances the style, has the button redrawn and tells the owner at once, so
 * there is no separate apply step.
 */
#include "construction/ui/rule_line_style_dlg.h"

#include "base/paint_globals.h"
#include "construction_ids.h"
#include "framework/gdi.h"

namespace kvr::ui {

namespace {

constexpr COLORREF kSampleColour = RGB(0, 0, 255);

void Line(HDC dc, int left, int right, int y) {
    // LineTo leaves out its end point, so the pixel at right is not drawn.
    MoveToEx(dc, left, y, nullptr);
    LineTo(dc, right, y);
}

}  // namespace

CRuleLineStyleDlg::CRuleLineStyleDlg(HWND owner, RuleLineStyles& styles, int mode)
    : fw::Dialog(IDD_RULE_LINE_STYLE), owner_(owner), styles_(styles), mode_(mode) {}

bool CRuleLineStyleDlg::OnInitDialog() {
    // Sheets without item lines, or without an item kind, get no buttons
    // for them; their styles stay as they were.
    if (mode_ == 1 || mode_ == 2) {
        // Mode 2 loses the item kind alone. Mode 1 loses it here and the item lines in the next
        // step, and the other modes keep every button.
        ShowWindow(Item(IDC_RULE_ITEM_KIND), SW_HIDE);
        ShowWindow(Item(IDC_RULE_ITEM_KIND_LABEL), SW_HIDE);
    }
    if (mode_ == 1) {
        for (int id : {IDC_RULE_ITEM, IDC_RULE_ITEM_HEADING, IDC_RULE_ITEM_LABEL,
                       IDC_RULE_ITEM_HEADING_LABEL})
            ShowWindow(Item(id), SW_HIDE);
    }
    return true;
}

// Returns -1 for a button the mode has no row for. The callers use that to leave other controls to
// the default handling.
int CRuleLineStyleDlg::KeiOf(int buttonId) const {
    for (const RuleStyleRow& row : RuleStyleRows(mode_))
        if (row.buttonId == buttonId) return row.keiIndex;
    return -1;
}

bool CRuleLineStyleDlg::OnCommand(int id, int code, HWND control) {
    const int kei = KeiOf(id);
    // Owner-drawn buttons report the second of two quick clicks as a double click. Accepting both
    // codes makes each click advance the style.
    if (kei >= 0 && (code == BN_CLICKED || code == BN_DOUBLECLICKED)) {
        styles_.Advance(kei);
        // The button cannot know that its style changed, so it is invalidated to bring a new
        // WM_DRAWITEM.
        InvalidateRect(Item(id), nullptr, TRUE);
        if (owner_ != nullptr)
            SendMessageW(owner_,
                         mode_ == 1 ? WM_USER_ENTITY_RULES_CHANGED : WM_USER_SHEET_RULES_CHANGED, 0,
                         0);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

bool CRuleLineStyleDlg::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_DRAWITEM) return false;
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item == nullptr || item->CtlType != ODT_BUTTON || KeiOf(item->CtlID) < 0) return false;
    DrawSample(*item);
    result = TRUE;
    return true;
}

void CRuleLineStyleDlg::DrawSample(const DRAWITEMSTRUCT& item) const {
    HDC dc = item.hDC;
    const RECT& rect = item.rcItem;
    fw::Brush face(CreateSolidBrush(g_btnFaceColour));
    FillRect(dc, &rect, face.get());
    RECT edge = rect;
    // DrawEdge takes a rectangle it may write to, so it gets a copy and the sample keeps measuring
    // from the original.
    DrawEdge(dc, &edge, (item.itemState & ODS_SELECTED) != 0 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    const int style = styles_.Style(KeiOf(static_cast<int>(item.CtlID)));
    // A dotted line in the face's own colour would not show: solid then.
    const bool dotted = style == 2 && g_btnFaceColour != kSampleColour;
    fw::Pen pen(CreatePen(dotted ? PS_DOT : PS_SOLID, 1, kSampleColour));
    // Locals are destroyed in reverse order, so this has to stay below the pen: a pen must not be
    // deleted while it is selected into a device context.
    fw::SelectGuard chosen(dc, pen.get());
    // The gaps of a dotted line let the button face show through instead of being filled with the
    // background colour.
    SetBkMode(dc, TRANSPARENT);
    const int left = rect.left + 5;
    // The sample ends 75 pixels in, or 4 short of the right edge on a narrow button: a width of
    // 100 gives 75, a width of 60 gives 56.
    const int right = rect.left + 75 < rect.right - 4 ? rect.left + 75 : rect.right - 4;
    const int y = rect.top + 10;
    switch (style) {
        // Style 3 joins two rows into one thick line, while style 4 leaves a row free between them
        // for a double line. Other styles draw a single line.
        case 3:
            Line(dc, left, right, y - 1);
            Line(dc, left, right, y);
            break;
        case 4:
            Line(dc, left, right, y - 1);
            Line(dc, left, right, y + 1);
            break;
        default:
            Line(dc, left, right, y);
            break;
    }
}

}  // namespace kvr::ui
