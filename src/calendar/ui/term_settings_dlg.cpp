/*
 * Shows the six term dates in edits that take no typing and changes them through a pop-up
 * calendar. A button maps to a slot from 0 to 5, Pick hands the chosen day to terms_, and
 * ShowDates rewrites the edits from the shared g_termDates. The dialog closes with IDOK only when
 * Register returns true.
 */
#include "calendar/ui/term_settings_dlg.h"

#include "app/popup_calendar_dlg.h"
#include "app/win_host.h"
#include "app_rules/calendar_data.h"
#include "calendar_ids.h"
#include "framework/window_ops.h"

namespace kvr::calendar_ui {

namespace {

// The edits in the order of the six dates.
constexpr int kDateEdits[6] = {IDC_TERM1_START, IDC_TERM1_END,   IDC_TERM2_START,
                               IDC_TERM2_END,   IDC_TERM3_START, IDC_TERM3_END};

struct PickButton {
    int id;
    int slot;
};
// Slots 0 and 5 have no entry, so the start of the first term and the end of the third cannot be
// picked here.
constexpr PickButton kPickButtons[] = {
    {IDC_PICK_TERM2_START, 2},
    {IDC_PICK_TERM3_START, 4},
    {IDC_PICK_TERM1_END, 1},
    {IDC_PICK_TERM2_END, 3},
};

}  // namespace

CTermSettingsDlg::CTermSettingsDlg() : fw::Dialog(IDD_TERM_SETTINGS) {}

bool CTermSettingsDlg::OnInitDialog() {
    terms_.Open();
    ShowDates();
    return true;
}

void CTermSettingsDlg::ShowDates() {
    for (int slot = 0; slot < 6; ++slot)
        SetItemText(kDateEdits[slot], TermDateText(g_termDates, slot));
}

void CTermSettingsDlg::Pick(int slot) {
    // The edit's place on screen anchors the calendar, which opens 65 pixels to its left and 5
    // below it, on the month and day the slot now holds.
    const RECT edit = fw::WindowRef(Item(kDateEdits[slot])).BoundsOnScreen();
    app::CPopupCalendarDlg calendar(edit.left - 65, edit.bottom + 5, terms_.Month(slot),
                                    terms_.Day(slot), hwnd());
    calendar.DoModal(hwnd());
    // Closing the calendar without a day leaves the dates untouched.
    if (!calendar.Picked()) return;
    app::WinHost host;
    terms_.Pick(slot, calendar.Month(), calendar.Day(), host);
    // All six are read again, so the edits show what terms_.Pick left in g_termDates, not simply
    // the day that was clicked.
    ShowDates();
}

bool CTermSettingsDlg::OnCommand(int id, int code, HWND control) {
    for (int edit : kDateEdits) {
        // The dates are not typed: the focus goes back to the dialog.
        if (id == edit && code == EN_SETFOCUS) {
            fw::WindowRef(hwnd()).Focus();
            return true;
        }
    }
    if (code == BN_CLICKED) {
        for (const PickButton& button : kPickButtons) {
            if (id == button.id) {
                Pick(button.slot);
                return true;
            }
        }
        if (id == IDC_TERM_REGISTER) {
            app::WinHost host;
            if (terms_.Register(host)) EndDialog(IDOK);
            return true;
        }
    }
    return fw::Dialog::OnCommand(id, code, control);
}

// Tells terms_ of the cancel before the dialog ends, as Register is asked before an IDOK.
void CTermSettingsDlg::OnCancel() {
    terms_.Cancel();
    EndDialog(IDCANCEL);
}

}  // namespace kvr::calendar_ui
