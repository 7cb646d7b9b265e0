#include "exam/ui/exam_pick_dlg.h"

#include "app/window_layout.h"
#include "exam/exam_board.h"
#include "exam_ids.h"

namespace kvr::exam_ui {

CExamPickDlg::CExamPickDlg(int pickKind) : fw::Dialog(IDD_EXAM_PICK), kind(pickKind) {}

bool CExamPickDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    SetText(exam::PickCaption(kind));
    list_.Attach(hwnd(), IDC_EXAM_PICK_LIST);
    for (const std::string& row : exam::PickRows(kind)) list_.AddItem(row);
    if (list_.Count() > 0) list_.Select(0);
    return true;
}

bool CExamPickDlg::OnCommand(int id, int code, HWND control) {
    const bool chosen = id == IDC_EXAM_CONFIRM || (id == IDC_EXAM_PICK_LIST && code == LBN_DBLCLK);
    if (chosen) {
        // An empty list has nothing to pick.
        if (list_.Selected() < 0) return true;
        picked = list_.Selected();
        EndDialog(IDOK);
        return true;
    }
    if (id == IDC_EXAM_CANCEL) {
        EndDialog(IDCANCEL);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::exam_ui
