/*
 * Lets the user edit a set of supervision conditions held in the public member conditions. Init
 * shows its four flags as check marks and its two limits as text. A spin press changes a limit in
 * conditions at once and redraws the text, while the check marks are read back only in Confirm.
 */
#include "exam/ui/supervision_condition_dlg.h"

#include <commctrl.h>

#include <cstdio>

#include "exam/exam_board.h"
#include "exam/ui/item_checks.h"
#include "exam_ids.h"

namespace kvr::exam_ui {

namespace {

// The order must match the array in Flag, since the loops in Init and Confirm use one index for
// both.
constexpr int kChecks[] = {IDC_EXAM_COND_SAME_CLASS, IDC_EXAM_COND_HOMEROOM, IDC_EXAM_COND_ANNUAL,
                           IDC_EXAM_COND_OWN_CLASSES};

// Returns a pointer into the caller's object, so one lookup serves for reading and writing. The
// index is not checked and must be 0 to 3.
bool* Flag(exam::SupervisionConditions& c, int index) {
    bool* flags[] = {&c.sameClass, &c.homeroom, &c.annualCount, &c.ownClassesOnly};
    return flags[index];
}

}  // namespace

CSupervisionConditionDlg::CSupervisionConditionDlg()
    : CExamDialog(IDD_EXAM_CONDITIONS, IDC_EXAM_CONFIRM) {}

bool CSupervisionConditionDlg::Init() {
    for (int i = 0; i < 4; ++i) {
        SetItemChecked(hwnd(), kChecks[i], *Flag(conditions, i));
    }
    ShowNumbers();
    return true;
}

void CSupervisionConditionDlg::ShowNumbers() {
    char text[16];
    std::snprintf(text, sizeof text, "%2d", conditions.sameClassLimit);
    SetItemText(IDC_EXAM_COND_N1, text);
    std::snprintf(text, sizeof text, "%2d", conditions.homeroomSlot);
    SetItemText(IDC_EXAM_COND_N2, text);
}

bool CSupervisionConditionDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS ||
        (header.idFrom != IDC_EXAM_COND_N1_SPIN && header.idFrom != IDC_EXAM_COND_N2_SPIN))
        return false;
    // The cast holds only because the code was checked above: UDN_DELTAPOS arrives with an
    // NMUPDOWN, whose first member is the header.
    const auto& spin = reinterpret_cast<const NMUPDOWN&>(header);
    int& value = header.idFrom == IDC_EXAM_COND_N1_SPIN ? conditions.sameClassLimit
                                                        : conditions.homeroomSlot;
    value = exam::SpinValue(value, spin.iDelta, 1, 10);
    ShowNumbers();
    result = 1;  // the control's own position means nothing here
    return true;
}

bool CSupervisionConditionDlg::Confirm() {
    for (int i = 0; i < 4; ++i) *Flag(conditions, i) = IsItemChecked(hwnd(), kChecks[i]);
    return true;
}

}  // namespace kvr::exam_ui
