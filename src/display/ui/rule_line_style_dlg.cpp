#include "display/ui/rule_line_style_dlg.h"

#include <utility>

#include "base/paint_globals.h"
#include "construction_ids.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/window_ops.h"

namespace kvr::ui {

namespace {

constexpr COLORREF kSampleColour = RGB(0, 0, 255);

// With the pen of the sample (see DrawSample).
void Line(HDC dc, int left, int right, int y) {
    MoveToEx(dc, left, y, nullptr);
    LineTo(dc, right, y);
}

}  // namespace

CRuleLineStyleDlg::CRuleLineStyleDlg(RuleLineStyles& styles, int mode,
                                     std::function<void()> changed)
    : fw::Dialog(IDD_RULE_LINE_STYLE), styles_(styles), mode_(mode), changed_(std::move(changed)) {}

bool CRuleLineStyleDlg::OnInitDialog() {
    // Sheets without item lines, or without an item kind, get no buttons
    // for them; their styles stay as they were.
    if (mode_ == 1 || mode_ == 2) {
        fw::WindowRef(Item(IDC_RULE_ITEM_KIND)).Hide();
        fw::WindowRef(Item(IDC_RULE_ITEM_KIND_LABEL)).Hide();
    }
    if (mode_ == 1) {
        for (int id : {IDC_RULE_ITEM, IDC_RULE_ITEM_HEADING, IDC_RULE_ITEM_LABEL,
                       IDC_RULE_ITEM_HEADING_LABEL})
            fw::WindowRef(Item(id)).Hide();
    }
    return true;
}

int CRuleLineStyleDlg::KeiOf(int buttonId) const {
    for (const RuleStyleRow& row : RuleStyleRows(mode_))
        if (row.buttonId == buttonId) return row.keiIndex;
    return -1;
}

bool CRuleLineStyleDlg::OnCommand(int id, int code, HWND control) {
    const int kei = KeiOf(id);
    if (kei >= 0 && (code == BN_CLICKED || code == BN_DOUBLECLICKED)) {
        styles_.Advance(kei);
        fw::WindowRef(Item(id)).Invalidate();
        if (changed_) changed_();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

// The sample buttons are owner-drawn by the dialog itself: they have no
// object of their own for the drawing to be reflected to.
bool CRuleLineStyleDlg::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_DRAWITEM) return false;
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item == nullptr || item->CtlType != ODT_BUTTON || KeiOf(item->CtlID) < 0) return false;
    DrawSample(*item);
    result = TRUE;
    return true;
}

// Raw drawing: the sample copies the classic owner-drawn button, an edge and
// a line of the dialog's pen, which the portable canvas does not draw.
void CRuleLineStyleDlg::DrawSample(const DRAWITEMSTRUCT& item) const {
    HDC dc = item.hDC;
    const RECT& rect = item.rcItem;
    fw::Brush face(CreateSolidBrush(g_btnFaceColour));
    FillRect(dc, &rect, face.get());
    RECT edge = rect;
    DrawEdge(dc, &edge, (item.itemState & ODS_SELECTED) != 0 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    const int style = styles_.Style(KeiOf(static_cast<int>(item.CtlID)));
    // A dotted line in the face's own colour would not show: solid then.
    const bool dotted = style == 2 && g_btnFaceColour != kSampleColour;
    fw::Pen pen(CreatePen(dotted ? PS_DOT : PS_SOLID, 1, kSampleColour));
    fw::SelectGuard chosen(dc, pen.get());
    fw::DcOps(dc).SetTransparent();
    const int left = rect.left + 5;
    const int right = rect.left + 75 < rect.right - 4 ? rect.left + 75 : rect.right - 4;
    const int y = rect.top + 10;
    switch (style) {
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
