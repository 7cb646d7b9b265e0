/*
 * Shows the border style radios with one of the two bulk boxes, and on OK turns the choice into
 * the values that Style() and Bulk() give the caller.
 */
#include "layout/ui/cell_rule_line_dlg.h"

#include "framework/button_state.h"
#include "framework/buttons.h"
#include "framework/window_ops.h"
#include "print_content_ids.h"

namespace kvr::layout_ui {

CCellRuleLineDlg::CCellRuleLineDlg(bool horizontal)
    : fw::Dialog(IDD_CELL_RULE_LINE), horizontal_(horizontal) {}

bool CCellRuleLineDlg::OnInitDialog() {
    fw::RadioGroup(hwnd(), IDC_CRL_LAYOUT, IDC_CRL_DOUBLE).Check(0);
    // One bulk box, for the direction of the border clicked.
    fw::WindowRef(Item(horizontal_ ? IDC_CRL_BULK_V : IDC_CRL_BULK_H)).Hide();
    return true;
}

void CCellRuleLineDlg::OnOK() {
    const int checked = fw::RadioGroup(hwnd(), IDC_CRL_LAYOUT, IDC_CRL_DOUBLE).Checked();
    // No radio checked counts as style 1; otherwise the index moves up by one, so the first radio
    // (0) gives 1.
    style_ = checked < 0 ? 1 : checked + 1;
    bulk_ = fw::IsButtonChecked(hwnd(), horizontal_ ? IDC_CRL_BULK_H : IDC_CRL_BULK_V);
    EndDialog(IDOK);
}

}  // namespace kvr::layout_ui
