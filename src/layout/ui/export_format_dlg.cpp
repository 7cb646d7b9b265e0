/*
 * Keeps format in step with the two radios: it is read once to check a button and written as soon
 * as one is clicked.
 */
#include "layout/ui/export_format_dlg.h"

#include "framework/buttons.h"
#include "timetable_files_ids.h"

namespace kvr::layout_ui {

CExportFormatDlg::CExportFormatDlg() : fw::Dialog(IDD_EXPORT_FORMAT) {}

bool CExportFormatDlg::OnInitDialog() {
    // A value other than 1 checks the CSV button.
    fw::RadioGroup(hwnd(), IDC_EXPORT_CSV, IDC_EXPORT_XML).Check(format == 1 ? 1 : 0);
    return true;
}

bool CExportFormatDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_EXPORT_CSV || id == IDC_EXPORT_XML) {
        format = id == IDC_EXPORT_XML ? 1 : 0;
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::layout_ui
