#include "exam/ui/supervision_count_dlg.h"

#include <cstdio>

#include "app/window_layout.h"
#include "exam_ids.h"

namespace kvr::exam_ui {

namespace {

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d", value);
    return text;
}

}  // namespace

CSupervisionCountDlg::CSupervisionCountDlg(int resultsCount, int annualCount)
    : fw::Dialog(IDD_EXAM_COUNTERS),
      results(TwoDigits(resultsCount)),
      annual(TwoDigits(annualCount)) {}

bool CSupervisionCountDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    resultsBox_.Attach(hwnd(), IDC_EXAM_RESULTS);
    annualBox_.Attach(hwnd(), IDC_EXAM_ANNUAL);
    for (fw::EditBox* box : {&resultsBox_, &annualBox_}) box->SetByteLimit(2);
    resultsBox_.SetTextCut(results);
    annualBox_.SetTextCut(annual);
    resultsBox_.SelectAll();
    resultsBox_.Focus();
    return false;
}

bool CSupervisionCountDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_EXAM_CONFIRM || id == IDOK) {
        results = resultsBox_.Text();
        annual = annualBox_.Text();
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
