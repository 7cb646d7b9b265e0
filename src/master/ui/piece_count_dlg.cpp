/*
 * Holds one proposed number, the capacity for the piece table, and has it checked and carried out
 * when the run button is pressed. The number lives in box_ and is mirrored in g_newPieceCount.
 * Typing goes through the shared edit_, opened over the box by a mouse press, so the spin, Enter
 * and the run button end that edit before they read the box. The quit button closes with IDCANCEL
 * and leaves the table alone.
 */
#include "master/ui/piece_count_dlg.h"

#include <commctrl.h>

#include <algorithm>

#include "app/view_canvas.h"
#include "data/data_model.h"
#include "data/tables.h"
#include "framework/centre_window.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/message_box.h"
#include "framework/window_ops.h"
#include "kvr2014_ids.h"
#include "master/school_setup.h"
#include "master/ui/setup_metrics.h"

namespace kvr::master_ui {

CPieceCountDlg::CPieceCountDlg() : fw::Dialog(IDD_PIECE_COUNT) {}

bool CPieceCountDlg::OnInitDialog() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    SizeClientArea(hwnd(), m.charWidth * 30, m.rowHeight * 5);
    const int y = m.rowHeight;
    label_.SetRect(m.charWidth, y, m.charWidth * 10 - 1, y + m.rowHeight - 1);
    label_.SetText("コ マ 数");
    label_.look = 9;
    label_.border = 0;
    label_.transparent = 1;
    box_.SetRect(m.charWidth * 10, y, m.charWidth * 16 - 1, y + m.rowHeight - 1);
    box_.SetAttr(FIELD_ATTR_NUMERIC, 1);
    box_.SetAttr(FIELD_ATTR_MAX_CHARS, 4);
    box_.SetAttr(FIELD_ATTR_MIN, 0);
    box_.SetAttr(FIELD_ATTR_MAX, 9999);
    // Copied after the look, border and transparency are set, so that just the place and the text
    // differ from label_.
    range_ = label_;
    range_.SetRect(m.charWidth * 19, y, m.charWidth * 28 - 1, y + m.rowHeight - 1);
    range_.SetText("(1～?)");
    fw::WindowRef(Item(IDC_PIECE_COUNT_SPIN))
        .Move(m.charWidth * 16, y, m.charWidth * 2, m.rowHeight);
    PlaceBottomButtons(hwnd(), m, {IDC_SETUP_QUIT, IDC_SETUP_RUN});
    edit_.Create(hwnd(), IDC_SETUP_EDIT, SetupFont(hwnd()), SetupFont(hwnd()));
    g_newPieceCount = 1000;
    box_.SetAttr(FIELD_ATTR_VALUE, g_newPieceCount);
    fw::CentreOnOwner(hwnd());
    return true;
}

bool CPieceCountDlg::OnPaint() {
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        label_.Draw(canvas);
        range_.Draw(canvas);
        box_.Draw(canvas);
    });
    return true;
}

bool CPieceCountDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    // A press outside the box also ends the edit, so what was typed is taken over before the hit
    // test.
    EndEdit();
    if (box_.HitTest(x, y) == 1) {
        WithSetupCanvas(hwnd(), [&](Canvas& canvas) { box_.BeginEdit(edit_, canvas); });
        editing_ = true;
    }
    return true;
}

void CPieceCountDlg::EndEdit() {
    if (!editing_) return;
    // Cleared before the box closes its edit: a kill-focus notice arriving meanwhile calls this
    // method again and must find nothing left to end.
    editing_ = false;
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { box_.EndEdit(edit_, canvas); });
    g_newPieceCount = box_.GetValue(FIELD_ATTR_VALUE);
}

void CPieceCountDlg::OnOK() {
    EndEdit();
    g_newPieceCount = box_.GetValue(FIELD_ATTR_VALUE);
    // Not onto a button: a second Enter would press it.
    if (edit_.HasFocus()) Focus();
}

bool CPieceCountDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.idFrom != IDC_PIECE_COUNT_SPIN || header.code != UDN_DELTAPOS) return false;
    EndEdit();
    const auto& spin = reinterpret_cast<const NMUPDOWN&>(header);
    int value = box_.GetValue(FIELD_ATTR_VALUE);
    // A delta of zero or below counts up, and the step is one whatever the delta's size: 1000
    // becomes 1001, 9999 stays. Downwards the floor is g_pieceCount: with 250 pieces, 251 becomes
    // 250 and 250 stays.
    if (spin.iDelta <= 0) {
        value = std::min(value + 1, 9999);
    } else if (value - 1 >= g_pieceCount) {
        --value;
    }
    g_newPieceCount = value;
    box_.SetAttr(FIELD_ATTR_VALUE, value);
    Invalidate();
    result = 1;  // the control's own position means nothing here
    return true;
}

void CPieceCountDlg::OnExecute() {
    OnOK();
    // A non-empty text is the reason for refusing. The dialog then stays open with the number
    // still in the box, so the user can change it and run again.
    const std::string refusal = CheckPieceCount(g_newPieceCount);
    if (!refusal.empty()) {
        fw::MessageBoxSjis(hwnd(), refusal, "学校情報", MB_OK | MB_ICONINFORMATION);
        return;
    }
    ExecutePieceCount(g_newPieceCount);
    EndDialog(IDOK);
}

bool CPieceCountDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_SETUP_EDIT && code == EN_KILLFOCUS) {
        EndEdit();
        return true;
    }
    if (code != BN_CLICKED) return fw::Dialog::OnCommand(id, code, control);
    switch (id) {
        case IDC_SETUP_RUN:
            OnExecute();
            return true;
        case IDC_SETUP_QUIT:
            EndDialog(IDCANCEL);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

}  // namespace kvr::master_ui
