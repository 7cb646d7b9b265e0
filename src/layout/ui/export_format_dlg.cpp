#include "layout/ui/export_format_dlg.h"

#include "framework/buttons.h"
#include "timetable_files_ids.h"

namespace kvr::layout_ui {

CExportFormatDlg::CExportFormatDlg() : fw::Dialog(IDD_EXPORT_FORMAT) {}

bool CExportFormatDlg::OnInitDialog() {
    fw::RadioGroup(hwnd(), IDC_EXPORT_CSV, IDC_EXPORT_XML).Check(format == 1 ? 1 : 0);
    return true;
}

void CExportFormatDlg::OnOK() {
    format = fw::RadioGroup(hwnd(), IDC_EXPORT_CSV, IDC_EXPORT_XML).Checked();
    fw::Dialog::OnOK();
}

}  // namespace kvr::layout_ui
