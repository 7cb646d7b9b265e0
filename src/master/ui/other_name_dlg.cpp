/*
 * Edits a name and its abbreviation in two painted fields that take turns with one edit control.
 * current_ is the field that holds the edit, or -1 when none does; BeginEdit and EndEdit keep it
 * so. The text returns to a field when its edit ends, so EndEdit has to run before the fields are
 * read. Registering stores both texts, closes the dialog and then calls m_changed.
 */
#include "master/ui/other_name_dlg.h"

#include "app/view_canvas.h"
#include "framework/centre_window.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/input_method.h"
#include "framework/keyboard_state.h"
#include "framework/window_ops.h"
#include "kvr2014_ids.h"
#include "master/other_names.h"
#include "master/ui/setup_metrics.h"

namespace kvr::master_ui {

namespace {

constexpr Colour kBlue = MakeColour(0, 0, 255);

}  // namespace

COtherNameDlg::COtherNameDlg() : fw::Dialog(IDD_OTHER_NAME) {}

bool COtherNameDlg::OnInitDialog() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    SizeClientArea(hwnd(), m.charWidth * 20, m.rowHeight * 6);
    const char* texts[2] = {"名称", "略号"};
    // The whole field is offered, so that 登 録 on what is shown keeps it.
    const int limits[2] = {10, 5};
    const std::string values[2] = {m_name, m_abbreviation};
    for (int n = 0; n < 2; ++n) {
        // Whole-number division puts the fields on adjoining rows: n = 0 gives row 1, and n = 1
        // gives 1 + 3 / 2 = 2.
        const int y = m.rowHeight * (1 + n * 3 / 2);
        labels_[n].SetRect(m.charWidth * 2, y, m.charWidth * 6 - 1, y + m.rowHeight - 1);
        labels_[n].SetText(texts[n]);
        labels_[n].look = 9;
        labels_[n].border = 0;
        labels_[n].transparent = 1;
        fields_[n].SetRect(m.charWidth * 7, y, m.charWidth * 17 - 1, y + m.rowHeight - 1);
        fields_[n].SetAttr(FIELD_ATTR_MAX_CHARS, limits[n]);
        fields_[n].textColour = kBlue;
        fields_[n].SetText(values[n]);
    }
    PlaceBottomButtons(hwnd(), m, {IDCANCEL, IDC_OTHER_NAME_REGISTER});
    edit_.Create(hwnd(), IDC_OTHER_NAME_EDIT, SetupFont(hwnd()), SetupFont(hwnd()));
    fw::CentreOnOwner(hwnd());
    // Comes last because it needs the fields laid out and the shared edit created.
    BeginEdit(0);
    return false;
}

bool COtherNameDlg::OnPaint() {
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        for (int n = 0; n < 2; ++n) {
            labels_[n].Draw(canvas);
            // The field being edited is left out, as the edit control stands in its place.
            if (n != current_) fields_[n].Draw(canvas);
        }
    });
    return true;
}

void COtherNameDlg::BeginEdit(int field) {
    // The edit is shared, so the field that had it must take its text back first.
    EndEdit();
    current_ = field;
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { fields_[field].BeginEdit(edit_, canvas); });
    fw::SetInputMode(edit_.hwnd(), fw::InputMode::kJapanese);
}

void COtherNameDlg::EndEdit() {
    if (current_ < 0) return;
    const int field = current_;
    // Reset before the edit is put away: losing the focus can bring EN_KILLFOCUS back into this
    // method, which then returns at once.
    current_ = -1;
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { fields_[field].EndEdit(edit_, canvas); });
}

bool COtherNameDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    // Only the abbreviation opens by a click; the name opens with the dialog.
    if (fields_[1].HitTest(x, y) == 1) BeginEdit(1);
    return true;
}

void COtherNameDlg::OnRegister() {
    EndEdit();
    m_name = fields_[0].GetText();
    m_abbreviation = fields_[1].GetText();
    RenameOtherName(m_entryIndex, m_name, m_abbreviation);
    EndDialog(IDOK);
    // The dialog object still exists here, since DoModal has not yet returned to the opener.
    if (m_changed) m_changed();
}

void COtherNameDlg::OnOK() {
    // Enter takes the typed text; the dialog stays.
    EndEdit();
    Focus();
}

bool COtherNameDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_OTHER_NAME_EDIT && code == EN_KILLFOCUS) {
        const bool tab = fw::IsKeyHeld(VK_TAB);
        // Read before EndEdit, which sets current_ to -1. Tab leads from the abbreviation back to
        // the name; leaving the name by Tab opens no field.
        const bool wasAbbreviation = current_ == 1;
        EndEdit();
        if (tab && wasAbbreviation) BeginEdit(0);
        return true;
    }
    if (id == IDC_OTHER_NAME_REGISTER && code == BN_CLICKED) {
        OnRegister();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

void COtherNameDlg::OnDestroy() {
    if (edit_.hwnd() != nullptr) fw::SetInputMode(edit_.hwnd(), fw::InputMode::kAlphanumeric);
}

}  // namespace kvr::master_ui
