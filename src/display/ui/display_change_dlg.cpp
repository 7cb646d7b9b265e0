/*
 * Runs the dialog that edits a name width and an abbreviation choice. The controls are filled from
 * values when the dialog opens, the spin button rewrites only the edit's text, and OnOK alone
 * writes back to values, after the width has passed its check. On the exam timetable screen the
 * abbreviation box is hidden and its value is left alone.
 */
#include "display/ui/display_change_dlg.h"

#include <commctrl.h>

#include <string>

#include "base/screen_types.h"
#include "data/span_sync.h"
#include "display_change_ids.h"
#include "framework/message_box.h"

namespace kvr::display_ui {
namespace {

// The exam timetable changes only the width.
constexpr int kExamTimetableScreen = SCREEN_EXAM_TIMETABLE;

}  // namespace

CDisplayChangeDlg::CDisplayChangeDlg() : fw::Dialog(IDD_DISPLAY_CHANGE) {}

bool CDisplayChangeDlg::AbbreviationShown() const {
    return g_currentScreenType != kExamTimetableScreen;
}

bool CDisplayChangeDlg::OnInitDialog() {
    abbreviation_.Attach(hwnd(), IDC_DISPLAY_CHANGE_ABBREV);
    if (!AbbreviationShown()) {
        abbreviation_.Hide();
    } else {
        // The order of the items matters: index 1 is taken as on here and in OnOK, and a stored
        // value other than 1 shows as off.
        for (const char* choice : {"しない", "する"}) abbreviation_.AddItem(choice);
        abbreviation_.Select(values.abbreviation == 1 ? 1 : 0);
    }
    SetItemText(IDC_DISPLAY_CHANGE_WIDTH, std::to_string(values.width));
    return true;
}

void CDisplayChangeDlg::ShowWidth(int width) {
    SetItemText(IDC_DISPLAY_CHANGE_WIDTH, std::to_string(width));
    // Selecting the whole text lets the next typed digit replace the number instead of adding to
    // it.
    fw::WindowRef(Item(IDC_DISPLAY_CHANGE_WIDTH)).Send(EM_SETSEL, 0, -1);
}

bool CDisplayChangeDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.idFrom != IDC_DISPLAY_CHANGE_SPIN || header.code != UDN_DELTAPOS) return false;
    const auto& spin = reinterpret_cast<const NMUPDOWN&>(header);
    // The step starts from what the edit shows; a text that is no number
    // steps from the caller's value.
    int width = ParseDisplayWidth(ItemText(IDC_DISPLAY_CHANGE_WIDTH));
    // The parser reports unreadable text as a negative number.
    if (width < 0) width = values.width;
    ShowWidth(StepDisplayWidth(width, spin.iDelta));
    result = 1;  // the control's own position means nothing here
    return true;
}

void CDisplayChangeDlg::OnOK() {
    const int width = ParseDisplayWidth(ItemText(IDC_DISPLAY_CHANGE_WIDTH));
    // An empty refusal means the width is accepted. Otherwise the dialog stays open with values
    // unchanged and the text selected for retyping.
    const std::string refusal = CheckDisplayWidth(width);
    if (!refusal.empty()) {
        fw::MessageBoxSjis(hwnd(), refusal, "表示変更", MB_OK | MB_ICONEXCLAMATION);
        const fw::WindowRef widthEdit(Item(IDC_DISPLAY_CHANGE_WIDTH));
        widthEdit.Focus();
        widthEdit.Send(EM_SETSEL, 0, -1);
        return;
    }
    values.width = width;
    // The hidden box was never given items, so reading its selection would overwrite the caller's
    // setting with 0.
    if (AbbreviationShown()) {
        values.abbreviation = abbreviation_.Selected() == 1 ? 1 : 0;
    }
    EndDialog(IDOK);
}

bool CDisplayChangeDlg::OnCommand(int id, int code, HWND control) {
    // The two buttons have ids of their own, not IDOK and IDCANCEL, so they are led to the same
    // handlers here.
    if (code == BN_CLICKED && id == IDC_DISPLAY_CHANGE_RUN) {
        OnOK();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_DISPLAY_CHANGE_CANCEL) {
        OnCancel();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::display_ui
