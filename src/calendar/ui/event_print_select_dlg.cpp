/*
 * Lets the user pick one of three forms; a radio's position in kRadios is its kind number.
 */
#include "calendar/ui/event_print_select_dlg.h"

#include "calendar_ids.h"

namespace kvr::calendar_ui {

namespace {

constexpr int kRadios[3] = {IDC_EVENT_KIND_ANNUAL, IDC_EVENT_KIND_MONTHLY, IDC_EVENT_KIND_TABLE};

}  // namespace

// A kind outside 0 to 2 becomes 0, so that OnInitDialog has a radio to check.
CEventPrintSelectDlg::CEventPrintSelectDlg(bool preview, int kind)
    : fw::Dialog(preview ? IDD_EVENT_PREVIEW_SELECT : IDD_EVENT_PRINT_SELECT),
      kind_(kind >= 0 && kind < 3 ? kind : 0) {}

bool CEventPrintSelectDlg::OnInitDialog() {
    for (int i = 0; i < 3; ++i) {
        radios_[i].Attach(hwnd(), kRadios[i]);
        radios_[i].SetChecked(i == kind_);
    }
    return true;
}

void CEventPrintSelectDlg::OnOK() {
    for (int i = 0; i < 3; ++i)
        if (radios_[i].IsChecked()) kind_ = i;
    EndDialog(IDOK);
}

}  // namespace kvr::calendar_ui
