/*
 * Lets the user pick one of two separators; type decides which radio starts checked and follows
 * the clicks from then on through OnCommand.
 */
#include "layout/ui/filing_type_dlg.h"

#include "framework/buttons.h"
#include "timetable_files_ids.h"

namespace kvr::layout_ui {

CFilingTypeDlg::CFilingTypeDlg(int type) : fw::Dialog(IDD_FILING_TYPE), type(type) {}

bool CFilingTypeDlg::OnInitDialog() {
    // A type other than 1 checks the comma button.
    fw::RadioGroup(hwnd(), IDC_FILING_CSV, IDC_FILING_TEXT).Check(type == 1 ? 1 : 0);
    return true;
}

bool CFilingTypeDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_FILING_CSV || id == IDC_FILING_TEXT) {
        type = id == IDC_FILING_TEXT ? 1 : 0;
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::layout_ui
