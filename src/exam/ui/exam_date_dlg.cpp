/*
 * Edits one slot label: Init loads it into the edit box with the text selected, and Confirm reads
 * it back without checks.
 */
#include "exam/ui/exam_date_dlg.h"

#include "exam_ids.h"

namespace kvr::exam_ui {

CExamDateDlg::CExamDateDlg() : CExamDialog(IDD_EXAM_DATE, IDC_EXAM_DATE_REGISTER) {}

bool CExamDateDlg::Init() {
    edit_.Attach(hwnd(), IDC_EXAM_DATE_EDIT);
    edit_.SetByteLimit(8);
    edit_.SetTextCut(label);
    edit_.SelectAll();
    edit_.Focus();
    return false;
}

bool CExamDateDlg::Confirm() {
    label = edit_.Text();
    return true;
}

}  // namespace kvr::exam_ui
