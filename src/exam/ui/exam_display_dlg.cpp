/*
 * Edits a set of display options that the caller places in options before DoModal and takes back
 * after OK. Spin clicks change the widths in options at once and rewrite the shown numbers, while
 * the abbreviation check boxes are read only in Confirm. After a cancel options may therefore hold
 * changed widths, and the caller has to ignore it.
 */
#include "exam/ui/exam_display_dlg.h"

#include <commctrl.h>

#include <cstdio>

#include "exam/ui/item_checks.h"
#include "exam_ids.h"

namespace kvr::exam_ui {

CExamDisplayDlg::CExamDisplayDlg() : CExamDialog(IDD_EXAM_DISPLAY, IDC_EXAM_CONFIRM) {}

bool CExamDisplayDlg::Init() {
    SetItemChecked(hwnd(), IDC_EXAM_DISP_CLASS_ABBREV, options.classAbbrev != 0);
    SetItemChecked(hwnd(), IDC_EXAM_DISP_TEACHER_ABBREV, options.teacherAbbrev != 0);
    SetItemChecked(hwnd(), IDC_EXAM_DISP_SUBJECT_ABBREV, options.subjectAbbrev != 0);
    ShowWidths();
    return true;
}

void CExamDisplayDlg::ShowWidths() {
    // The two arrays are paired by index, so their order must stay the same.
    const int widths[] = {options.classWidth, options.teacherWidth, options.subjectWidth};
    const int ids[] = {IDC_EXAM_DISP_CLASS_WIDTH, IDC_EXAM_DISP_TEACHER_WIDTH,
                       IDC_EXAM_DISP_SUBJECT_WIDTH};
    for (int i = 0; i < 3; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, " %d", widths[i]);
        SetItemText(ids[i], text);
    }
}

bool CExamDisplayDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS) return false;
    // The cast holds only for UDN_DELTAPOS, whose NMUPDOWN begins with the NMHDR; the code check
    // must come first.
    const int delta = reinterpret_cast<const NMUPDOWN&>(header).iDelta;
    switch (header.idFrom) {
        case IDC_EXAM_DISP_CLASS_SPIN:
            options.classWidth = exam::SpinValue(options.classWidth, delta, 2, 8);
            break;
        case IDC_EXAM_DISP_TEACHER_SPIN:
            options.teacherWidth = exam::SpinValue(options.teacherWidth, delta, 2, 8);
            break;
        case IDC_EXAM_DISP_SUBJECT_SPIN:
            options.subjectWidth = exam::SpinValue(options.subjectWidth, delta, 2, 20);
            break;
        default:
            return false;
    }
    ShowWidths();
    // A nonzero result makes the up-down control refuse its own change.
    result = 1;  // the control's own position means nothing here
    return true;
}

bool CExamDisplayDlg::Confirm() {
    options.classAbbrev = IsItemChecked(hwnd(), IDC_EXAM_DISP_CLASS_ABBREV) ? 1 : 0;
    options.teacherAbbrev = IsItemChecked(hwnd(), IDC_EXAM_DISP_TEACHER_ABBREV) ? 1 : 0;
    options.subjectAbbrev = IsItemChecked(hwnd(), IDC_EXAM_DISP_SUBJECT_ABBREV) ? 1 : 0;
    return true;
}

}  // namespace kvr::exam_ui
