/*
 * Offers the rows of one kind in a list box and hands back the chosen index. Button, Enter and
 * double-click all pass through Confirm.
 */
#include "exam/ui/exam_pick_dlg.h"

#include "exam/exam_board.h"
#include "exam_ids.h"

namespace kvr::exam_ui {

CExamPickDlg::CExamPickDlg(int pickKind)
    : CExamDialog(IDD_EXAM_PICK, IDC_EXAM_CONFIRM), kind(pickKind) {}

bool CExamPickDlg::Init() {
    SetText(exam::PickCaption(kind));
    list_.Attach(hwnd(), IDC_EXAM_PICK_LIST);
    // The list index is later taken as the table position, so the list box must keep the order of
    // PickRows.
    for (const std::string& row : exam::PickRows(kind)) list_.AddItem(row);
    if (list_.Count() > 0) list_.Select(0);
    return true;
}

bool CExamPickDlg::Confirm() {
    // An empty list has nothing to pick.
    if (list_.Selected() < 0) return false;
    picked = list_.Selected();
    return true;
}

bool CExamPickDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_EXAM_PICK_LIST && code == LBN_DBLCLK) {
        if (Confirm()) EndDialog(IDOK);
        return true;
    }
    return CExamDialog::OnCommand(id, code, control);
}

}  // namespace kvr::exam_ui
