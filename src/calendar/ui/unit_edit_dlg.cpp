/*
 * Lets the user type a unit's name, abbreviation and hours and hands them to a callback that alone
 * decides whether they are taken. The caller sets the public strings before DoModal, OnInitDialog
 * copies them into the boxes, and RegisterUnit reads the boxes back into the same strings before
 * it calls the callback.
 */
#include "calendar/ui/unit_edit_dlg.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

#include "calendar_ids.h"
#include "framework/window_ops.h"

namespace kvr::calendar_ui {

CUnitEditDlg::CUnitEditDlg(bool newMode, Register registerUnit)
    : fw::Dialog(IDD_UNIT_EDIT), newMode_(newMode), register_(std::move(registerUnit)) {}

bool CUnitEditDlg::OnInitDialog() {
    fw::WindowRef(Item(IDC_UNIT_NAME)).Send(EM_LIMITTEXT, 30);
    fw::WindowRef(Item(IDC_UNIT_ABBREV)).Send(EM_LIMITTEXT, 2);
    fw::WindowRef(Item(IDC_UNIT_HOURS)).Send(EM_LIMITTEXT, 4);
    SetItemText(IDC_UNIT_NAME, name);
    SetItemText(IDC_UNIT_ABBREV, abbrev);
    SetItemText(IDC_UNIT_HOURS, hours);
    // The focus is set by hand, so the false below keeps the dialog manager from moving it.
    fw::WindowRef(Item(IDC_UNIT_NAME)).Focus();
    return false;
}

void CUnitEditDlg::RegisterUnit() {
    name = ItemText(IDC_UNIT_NAME);
    abbrev = ItemText(IDC_UNIT_ABBREV);
    hours = ItemText(IDC_UNIT_HOURS);
    // After a refusal the box stays open with the hours selected, so the next key typed replaces
    // them.
    if (!register_(name, abbrev, hours)) {
        fw::WindowRef(Item(IDC_UNIT_HOURS)).Focus();
        fw::WindowRef(Item(IDC_UNIT_HOURS)).Send(EM_SETSEL, 0, -1);
        return;
    }
    if (!newMode_) {
        EndDialog(IDOK);
        return;
    }
    // The boxes keep their text for the next unit.
    fw::WindowRef(Item(IDC_UNIT_NAME)).Focus();
}

bool CUnitEditDlg::OnCommand(int id, int code, HWND control) {
    // Enter in a dialog sends IDOK, so it registers as the button does.
    if (id == IDC_UNIT_REGISTER || id == IDOK) {
        RegisterUnit();
        return true;
    }
    if (id == IDC_UNIT_CLOSE) {
        EndDialog(IDCANCEL);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

bool CUnitEditDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.idFrom != IDC_UNIT_HOURS_SPIN || header.code != UDN_DELTAPOS) return false;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    // Blank text reads as 0, so either arrow then gives 1.
    int value = std::atoi(ItemText(IDC_UNIT_HOURS).c_str());
    // The upper arrow (a negative delta) raises the hours, up to 99.
    value += change.iDelta < 0 ? 1 : -1;
    if (value < 1) value = 1;
    if (value > 99) value = 99;
    char text[8];
    std::snprintf(text, sizeof text, "%3d", value);
    SetItemText(IDC_UNIT_HOURS, text);
    // A nonzero answer to UDN_DELTAPOS stops the spin control from changing its own position; the
    // text box holds the value.
    result = TRUE;
    return true;
}

}  // namespace kvr::calendar_ui
