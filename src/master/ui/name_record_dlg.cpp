#include "master/ui/name_record_dlg.h"

#include <string>
#include <string_view>

#include "app/view_canvas.h"
#include "base/fixed_field.h"
#include "data/name_dict_entry.h"
#include "data/tables.h"
#include "framework/centre_window.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/input_method.h"
#include "framework/keyboard_state.h"
#include "framework/window_relatives.h"
#include "master/name_record.h"
#include "master/ui/setup_metrics.h"
#include "name_record_ids.h"

namespace kvr::master_ui {
namespace {

constexpr Colour kBlue = 0xFF0000;  // BGR

}  // namespace

CNameRecordDlg::CNameRecordDlg() : fw::Dialog(IDD_NAME_RECORD) {}

bool CNameRecordDlg::OnInitDialog() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    const int w = m.charWidth;
    const int h = m.rowHeight;
    SizeClientArea(hwnd(), 25 * w, 16 * h);
    const char* const labelTexts[2] = {"生徒名", "略号"};
    const int rows[2] = {1, 4};
    const int widths[2] = {8 * w + 2, 3 * w + 2};
    const int limits[2] = {8, 3};
    // The boxes open on the entry's first 8 and 3 bytes, never half a
    // character, without the blanks that pad the stored field.
    std::string texts[2];
    if (g_nameDict != nullptr && position >= 0 && position < g_nameDictCount) {
        texts[0] = ToField(std::string_view(g_nameDict[position].name, 10), 8);
        texts[1] = ToField(std::string_view(g_nameDict[position].abbreviation, 5), 3);
    }
    for (std::string& text : texts) text.erase(text.find_last_not_of(' ') + 1);
    for (int i = 0; i < 2; ++i) {
        const int top = rows[i] * h;
        labels_[i].SetRect(2 * w, top, 8 * w - 1, top + h * 3 / 2 - 1);
        labels_[i].SetText(labelTexts[i]);
        labels_[i].border = 0;
        labels_[i].look = 9;
        labels_[i].transparent = 1;
        labels_[i].effect = 1;
        const int boxTop = top + (h / 2 - 2) / 2;
        boxes_[i].SetRect(10 * w, boxTop, 10 * w + widths[i] - 1, boxTop + h + 1);
        boxes_[i].SetAttr(FIELD_ATTR_MAX_CHARS, limits[i]);
        boxes_[i].textColour = kBlue;
        boxes_[i].SetText(texts[i]);
    }
    current_ = startBox == 1 ? 1 : 0;
    PlaceBottomButtons(hwnd(), m, {IDC_NAME_RECORD_REGISTER, IDCANCEL});
    edit_.Create(hwnd(), IDC_NAME_RECORD_EDIT, SetupFont(hwnd()), SetupFont(hwnd()));
    fw::SetInputMode(hwnd(), fw::InputMode::kJapanese);
    fw::CentreOnOwner(hwnd());
    return false;
}

bool CNameRecordDlg::OnPaint() {
    // The first paint puts the starting box into editing: the edit needs a
    // shown dialog to take the focus.
    if (firstPaint_) {
        firstPaint_ = false;
        BeginEdit();
    }
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        for (int i = 0; i < 2; ++i) {
            labels_[i].Draw(canvas);
            boxes_[i].Draw(canvas);
        }
    });
    return true;
}

void CNameRecordDlg::BeginEdit() {
    if (editing_) return;
    editing_ = true;
    fw::SetInputMode(edit_.hwnd(), fw::InputMode::kJapanese);
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { boxes_[current_].BeginEdit(edit_, canvas); });
}

void CNameRecordDlg::EndEdit() {
    if (!editing_) return;
    editing_ = false;
    // Hiding the focused edit takes its focus away: that notification is our
    // own doing and must not start an edit before the box has its text.
    ending_ = true;
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { boxes_[current_].EndEdit(edit_, canvas); });
    ending_ = false;
}

bool CNameRecordDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    for (int i = 0; i < 2; ++i) {
        if (boxes_[i].HitTest(x, y) != 1) continue;
        EndEdit();
        current_ = i;
        BeginEdit();
        Invalidate();
        break;
    }
    return false;
}

void CNameRecordDlg::OnEditKillFocus() {
    if (ending_) return;
    EndEdit();
    // Tab passes from the name to the abbreviation; the abbreviation stays.
    const bool tab = fw::IsKeyHeld(VK_TAB);
    if (tab) current_ = 1;
    // Editing starts again when the focus stays on the dialog; a button
    // being pressed or another window (a message box) keeps it.
    HWND focus = fw::FocusWindow();
    const bool onButton = fw::IsOfClass(focus, L"Button");
    const bool staysHere = focus == hwnd() || (fw::IsDescendant(hwnd(), focus) && !onButton);
    if (tab || staysHere) BeginEdit();
    Invalidate();
}

void CNameRecordDlg::OnOK() {
    EndEdit();
    BeginEdit();
}

void CNameRecordDlg::OnRegister() {
    EndEdit();
    switch (StoreNameRecord(position, boxes_[0].GetText(), boxes_[1].GetText())) {
        case NameRecordResult::kStored:
            EndDialog(IDOK);
            return;
        case NameRecordResult::kRefusedFull:
            EndDialog(IDCANCEL);
            return;
        case NameRecordResult::kRefused:
            current_ = 0;
            fw::SetInputMode(hwnd(), fw::InputMode::kJapanese);
            BeginEdit();
            Invalidate();
            return;
    }
}

bool CNameRecordDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_NAME_RECORD_EDIT) {
        if (code == EN_KILLFOCUS) OnEditKillFocus();
        return true;
    }
    if (id == IDC_NAME_RECORD_REGISTER && code == BN_CLICKED) {
        OnRegister();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::master_ui
