/*
 * Carries two counts through the dialog as text. The constructor formats the numbers, Init fills
 * the edit boxes, and Confirm copies the boxes back into the same strings without checking them,
 * so a caller may receive an empty text.
 */
#include "exam/ui/supervision_count_dlg.h"

#include <cstdio>

#include "exam_ids.h"

namespace kvr::exam_ui {

namespace {

// Pads with a space on the left: 5 becomes " 5" and 12 stays "12".
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d", value);
    return text;
}

}  // namespace

CSupervisionCountDlg::CSupervisionCountDlg(int resultsCount, int annualCount)
    : CExamDialog(IDD_EXAM_COUNTERS, IDC_EXAM_CONFIRM),
      results(TwoDigits(resultsCount)),
      annual(TwoDigits(annualCount)) {}

bool CSupervisionCountDlg::Init() {
    resultsBox_.Attach(hwnd(), IDC_EXAM_RESULTS);
    annualBox_.Attach(hwnd(), IDC_EXAM_ANNUAL);
    for (fw::EditBox* box : {&resultsBox_, &annualBox_}) box->SetByteLimit(2);
    resultsBox_.SetTextCut(results);
    annualBox_.SetTextCut(annual);
    resultsBox_.SelectAll();
    resultsBox_.Focus();
    // The focus was set by hand above; in the dialog convention false keeps the system from moving
    // it.
    return false;
}

bool CSupervisionCountDlg::Confirm() {
    results = resultsBox_.Text();
    annual = annualBox_.Text();
    return true;
}

}  // namespace kvr::exam_ui
