/*
 * Shows the subjects in a code list and turns the chosen row into one half of an inter-subject
 * condition. Double click, enter button and OnOK all lead to PickRow, which hands the subject's
 * code to picker_; that object remembers whether A or B is due. The picked_ callback then lets the
 * owner refresh its own list while this dialog stays open.
 */
#include "construction/ui/subject_pick_dlg.h"

#include <utility>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "conditions_ids.h"
#include "construction/ui/screen_metrics.h"
#include "controls/list_scroll_message.h"
#include "framework/message_box.h"
#include "framework/window_ops.h"

namespace kvr::ui {

CSubjectPickDlg::CSubjectPickDlg(std::function<void()> picked)
    : fw::Dialog(IDD_SUBJECT_PICK), picked_(std::move(picked)) {}

bool CSubjectPickDlg::OnInitDialog() {
    // The bar, the mode and the table's top and left come before LayOut, which uses them all.
    bar_.Attach(Item(IDC_PICK_BAR));
    list_.SetMode(CODELIST_SUBJECT);
    list_.cursorMode = 1;
    list_.top = RowHeight();
    list_.left = CharWidth();
    LayOut();
    PlaceButtons();
    app::CenterWindowOnScreen(hwnd());
    return true;
}

// With a client height of 400 and rows of 20, the bottom passed is 440; less the three rows kept
// free, the list ends at 380.
void CSubjectPickDlg::LayOut() {
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        const RECT client = ClientRect();
        const int rh = RowHeight();
        // The mode's layout keeps three rows free below; the list ends one row up.
        list_.LayoutForMode(canvas, client.left, client.top, client.right, client.bottom + 2 * rh,
                            bar_, rh);
    });
}

void CSubjectPickDlg::PlaceButtons() {
    app::PlaceBottomButton(hwnd(), Item(IDC_PICK_ENTER), 1, 2, 0);
    app::PlaceBottomButton(hwnd(), Item(IDCANCEL), 0, 2, 0);
}

bool CSubjectPickDlg::OnSize(UINT, int, int) {
    // Sizing can start before OnInitDialog has laid the list out; a line height of 0 tells that,
    // and nothing is placed yet.
    if (Item(IDCANCEL) == nullptr || list_.lineHeight == 0) return false;
    LayOut();
    PlaceButtons();
    Invalidate();
    return false;
}

bool CSubjectPickDlg::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        list_.DrawHeader(canvas);
        list_.DrawRows(canvas);
        list_.FillEmptyRows(canvas);
    });
    return true;
}

bool CSubjectPickDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    const int row = list_.HitTest(x, y);
    // A press outside the rows counts as handled but neither repaints nor picks.
    if (row < 0) return true;
    Invalidate(false);
    if (message == WM_LBUTTONDBLCLK) PickRow(row);
    return true;
}

bool CSubjectPickDlg::OnVScroll(int code, int position, HWND control) {
    if (controls::ScrollByHook(list_, bar_, code, position, control)) Invalidate(false);
    return true;
}

bool CSubjectPickDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_PICK_ENTER) {
        PickRow(list_.currentRow);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

// The range test lets callers pass currentRow unchecked, even when no row is chosen. A full table
// brings a message, and kNoSubject passes silently; in both cases picked_ is not called. An empty
// picked_ is allowed.
void CSubjectPickDlg::PickRow(int row) {
    if (row < 0 || row >= list_.rowCount) return;
    const PairPick result = picker_.Pick(PickRowSubjectCode(row));
    if (result == PairPick::kTableFull) {
        fw::MessageBoxSjis(hwnd(), "科目間条件はこれ以上登録できません。", "科目間条件設定",
                           MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    } else if (result != PairPick::kNoSubject && picked_) {
        picked_();
    }
    Focus();
}

}  // namespace kvr::ui
