/*
 * Runs the dialog that sets the name widths and abbreviations of the hours list. The settings are
 * read as the dialog opens, so they must be filled before that. The arrows then change the lengths
 * in them directly, while the check boxes are copied back only on closing with IDC_HD_EXIT or
 * IDOK.
 */
#include "construction/ui/hours_display_mode_dlg.h"

#include <commctrl.h>

#include <cstdio>

#include "app/window_layout.h"
#include "framework/button_state.h"
#include "hours_ids.h"

namespace kvr::ui {

namespace {

// Pads to two digits so that the number keeps its place: 8 gives "  8 " and 12 gives " 12 ".
std::string Length(int value) {
    char text[8];
    std::snprintf(text, sizeof text, " %2d ", value);
    return text;
}

}  // namespace

CHoursDisplayModeDlg::CHoursDisplayModeDlg() : fw::Dialog(IDD_HOURS_DISPLAY_MODE) {}

bool CHoursDisplayModeDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    ShowLengths();
    fw::SetButtonChecked(hwnd(), IDC_HD_SUBJECT_ABBREVIATION, settings.subjectAbbreviation == 1);
    fw::SetButtonChecked(hwnd(), IDC_HD_CLASS_ABBREVIATION, settings.classAbbreviation == 1);
    return true;
}

void CHoursDisplayModeDlg::ShowLengths() {
    SetItemText(IDC_HD_SUBJECT_LENGTH, Length(settings.subjectNameLength));
    SetItemText(IDC_HD_CLASS_LENGTH, Length(settings.classNameLength));
}

bool CHoursDisplayModeDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_HD_EXIT || id == IDOK) {
        // The lengths need no copying here, since OnNotify has already stored them.
        settings.subjectAbbreviation =
            fw::IsButtonChecked(hwnd(), IDC_HD_SUBJECT_ABBREVIATION) ? 1 : 0;
        settings.classAbbreviation = fw::IsButtonChecked(hwnd(), IDC_HD_CLASS_ABBREVIATION) ? 1 : 0;
        EndDialog(IDOK);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

bool CHoursDisplayModeDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS ||
        (header.idFrom != IDC_HD_SUBJECT_SPIN && header.idFrom != IDC_HD_CLASS_SPIN))
        return false;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    // The arrows step the lengths the dialog holds; the control's own
    // position means nothing.
    if (header.idFrom == IDC_HD_SUBJECT_SPIN)
        settings.subjectNameLength = StepHoursLength(settings.subjectNameLength, change.iDelta, 20);
    else
        settings.classNameLength = StepHoursLength(settings.classNameLength, change.iDelta, 8);
    ShowLengths();
    // A nonzero answer to UDN_DELTAPOS keeps the control from moving its own position, so the
    // lengths in settings stay the only count.
    result = TRUE;
    return true;
}

}  // namespace kvr::ui
