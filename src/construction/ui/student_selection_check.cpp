/*
 * Shows the student clash list in a modal window for reading only. The list is set up and laid out
 * once when the dialog opens. After that, painting and scrolling work on the same list and scroll
 * bar, and no row can be chosen.
 */
#include "construction/ui/student_selection_check.h"

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "construction/ui/screen_metrics.h"
#include "controls/list_scroll_message.h"
#include "piece_prep_ids.h"

namespace kvr::ui {

CStudentSelectionCheckDlg::CStudentSelectionCheckDlg() : fw::Dialog(IDD_STUDENT_SELECTION_CHECK) {}

bool CStudentSelectionCheckDlg::OnInitDialog() {
    // The size is set first, because the centring and the client area read below depend on it.
    // SWP_NOMOVE makes the two zeros irrelevant.
    SetPosition(nullptr, 0, 0, 560, 360, SWP_NOMOVE | SWP_NOZORDER);
    SetText("生徒選択状況チェック");
    app::CenterWindowOnScreen(hwnd());
    app::PlaceBottomButton(hwnd(), Item(IDOK), 0, 1, 0);
    bar_.Attach(Item(IDC_SELECTION_CHECK_BAR));
    list_.SetKind(MASTER_LIST_STUDENT_CLASH);
    list_.SetAttr(LIST_ATTR_TOP, RowHeight());
    list_.SetAttr(LIST_ATTR_LEFT, 2 * CharWidth());
    list_.SetAttr(LIST_ATTR_CURSOR_MODE, 0);
    const RECT client = ClientRect();
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        // The list stops short of the bottom to leave room for the button: 8 + 32 = 40 pixels with
        // 8 by 16 metrics.
        list_.Layout(canvas, client.left, client.top, client.right,
                     client.bottom - (RowHeight() / 2 + 4 * CharWidth()), bar_);
    });
    return true;
}

bool CStudentSelectionCheckDlg::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        // No row has the index -1, so none is drawn as the current one. It is set again at each
        // paint in case the list has changed it since.
        list_.currentRow = -1;
        list_.DrawHeader(canvas);
        list_.DrawRows(canvas);
        list_.FillEmptyRows(canvas);
    });
    return true;
}

bool CStudentSelectionCheckDlg::OnVScroll(int code, int position, HWND control) {
    // The range update and the repaint are needed only when the list reports that it scrolled.
    if (controls::ScrollByHook(list_, bar_, code, position, control)) {
        list_.UpdateScrollRange(bar_);
        Invalidate(false);
    }
    return true;
}

bool CStudentSelectionCheckDlg::OnCommand(int id, int code, HWND control) {
    // Both ways of closing give the same result, as there is nothing to confirm or discard.
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(IDOK);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

void OpenStudentSelectionCheck(HWND owner) {
    CStudentSelectionCheckDlg dialog;
    // DoModal returns once the dialog has closed, so a local object lives long enough.
    dialog.DoModal(owner);
}

}  // namespace kvr::ui
