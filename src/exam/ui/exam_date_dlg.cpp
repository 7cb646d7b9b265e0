#include "exam/ui/exam_date_dlg.h"

#include "app/window_layout.h"
#include "exam_ids.h"

namespace kvr::exam_ui {

CExamDateDlg::CExamDateDlg() : fw::Dialog(IDD_EXAM_DATE) {}

bool CExamDateDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    edit_.Attach(hwnd(), IDC_EXAM_DATE_EDIT);
    edit_.SetByteLimit(8);
    edit_.SetTextCut(label);
    edit_.SelectAll();
    edit_.Focus();
    return false;
}

bool CExamDateDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_EXAM_DATE_REGISTER || id == IDOK) {
        label = edit_.Text();
        EndDialog(IDOK);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::exam_ui
