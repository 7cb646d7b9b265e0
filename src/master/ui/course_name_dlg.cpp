/*
 * Shows the course name in a painted field and lets it be typed over through the shared edit.
 * BeginField starts the typing and EndField closes it; editing_ tells which state holds, so a
 * repeated call of either does nothing. Enter, loss of focus and the register button all run
 * EndField. The name is stored in OnRegister alone, which reads field_ once the typing has ended.
 */
#include "master/ui/course_name_dlg.h"

#include <utility>

#include "app/view_canvas.h"
#include "framework/centre_window.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "kvr2014_ids.h"
#include "master/course_detail.h"
#include "master/ui/setup_metrics.h"

namespace kvr::master_ui {

CCourseNameDlg::CCourseNameDlg(std::string name)
    : fw::Dialog(IDD_COURSE_NAME), name_(std::move(name)) {}

bool CCourseNameDlg::OnInitDialog() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    SizeClientArea(hwnd(), m.charWidth * 35, m.rowHeight * 9);
    label_.SetRect(m.charWidth * 2, m.rowHeight, m.charWidth * 8, m.rowHeight * 5 / 2);
    label_.SetText("コース名");
    label_.look = 9;
    label_.transparent = 1;
    label_.effect = 1;
    // With a row height of 16 the field runs from 16 + (8 - 2) / 2 = 19 down to 19 + 14 = 33.
    const int top = m.rowHeight + (m.rowHeight / 2 - 2) / 2;
    field_.SetRect(m.charWidth * 10, top, m.charWidth * 30 + 2, top + m.rowHeight - 2);
    field_.SetAttr(FIELD_ATTR_MAX_CHARS, 20);
    field_.textColour = 0xFF0000;
    field_.SetText(name_);
    PlaceBottomButtons(hwnd(), m, {IDC_COURSE_NAME_REGISTER, IDCANCEL});
    edit_.Create(hwnd(), IDC_COURSE_NAME_EDIT, SetupFont(hwnd()), SetupFont(hwnd()));
    fw::CentreOnOwner(hwnd());
    BeginField();
    return false;
}

void CCourseNameDlg::BeginField() {
    if (editing_) return;
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { field_.BeginEdit(edit_, canvas); });
    editing_ = true;
}

void CCourseNameDlg::EndField() {
    if (!editing_) return;
    // Cleared before EndEdit, so an EN_KILLFOCUS arriving while the edit is put away finds nothing
    // left to end.
    editing_ = false;
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { field_.EndEdit(edit_, canvas); });
    Invalidate();
}

bool CCourseNameDlg::OnPaint() {
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        label_.Draw(canvas);
        field_.Draw(canvas);
    });
    return true;
}

// Enter ends the typing; the dialog stays.
void CCourseNameDlg::OnOK() {
    EndField();
    Focus();
}

void CCourseNameDlg::OnRegister() {
    // Must come before GetText, which reads field_ and not the edit.
    EndField();
    RenameShownCourse(field_.GetText());
    EndDialog(IDOK);
}

bool CCourseNameDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_COURSE_NAME_EDIT && code == EN_KILLFOCUS) {
        EndField();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_COURSE_NAME_REGISTER) {
        OnRegister();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::master_ui
