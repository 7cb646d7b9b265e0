/*
 * Shows a sheet layout in dialog controls and turns clicks, spin steps and typed widths into
 * changes of edit_, the working copy. SetLayout has to come before the dialog opens, because
 * OnInitDialog fills the controls from edit_. Items and the line count go into edit_ at once,
 * while the two name forms and typed widths are read in Finish. Cancelling does not undo what
 * edit_ already took, so Result is meant for use after IDOK.
 */
#include "construction/ui/display_mode_dlg.h"

#include <commctrl.h>

#include <string>

#include "app/window_layout.h"
#include "construction_ids.h"
#include "framework/buttons.h"
#include "framework/message_box.h"
#include "framework/sjis_text.h"
#include "framework/window_ops.h"

namespace kvr::ui {

namespace {

// Both tables are indexed by line number minus 1.
constexpr int kItemButtons[] = {IDC_DM_ITEM1, IDC_DM_ITEM2, IDC_DM_ITEM3};
constexpr int kLineLabels[] = {IDC_DM_LINE1, IDC_DM_LINE2, IDC_DM_LINE3};

void FillModeCombo(fw::ComboBox& combo, const std::vector<std::string>& choices, int selected) {
    combo.Clear();
    for (const std::string& choice : choices) combo.AddItem(choice);
    combo.Select(selected);
}

// A number typed into an edit; -1 when it is not one.
int TypedNumber(const std::string& text) {
    // Four digits at most keep the value from overflowing: the largest is 9999. The text 120
    // builds up as 1, 12, 120, while a sign or a blank gives -1.
    if (text.empty() || text.size() > 4) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

CDisplayModeDlg::CDisplayModeDlg() : fw::Dialog(IDD_DISPLAY_MODE) {}

void CDisplayModeDlg::SetLayout(const SheetLayoutRec& layout, int mode, int skippedItem) {
    edit_.SetLayout(layout, mode, skippedItem);
}

bool CDisplayModeDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    // When the headings are locked their edit, spin, combo and labels are disabled together, and
    // Finish then uses the width held in edit_ instead of the text.
    const bool heading = edit_.headingEnabled();
    for (int id : {IDC_DM_HEADING_WIDTH, IDC_DM_HEADING_SPIN, IDC_DM_HEADING_WIDTH_LABEL,
                   IDC_DM_HEADING_FORM, IDC_DM_HEADING_FORM_LABEL})
        fw::WindowRef(Item(id)).Enable(heading);
    headingForm_.Attach(hwnd(), IDC_DM_HEADING_FORM);
    contentForm_.Attach(hwnd(), IDC_DM_CONTENT_FORM);
    FillModeCombo(headingForm_, DisplayModeEdit::HeadingFormChoices(), edit_.headingForm());
    FillModeCombo(contentForm_, DisplayModeEdit::ContentFormChoices(), edit_.contentForm());
    // The radio buttons count from 0 and the lines from 1.
    fw::RadioGroup(hwnd(), IDC_DM_LINES_ONE, IDC_DM_LINES_THREE).Check(edit_.lines() - 1);
    ShowWidths();
    ShowItems();
    return true;
}

void CDisplayModeDlg::ShowItems() {
    for (int line = 1; line <= 3; ++line) {
        const bool shown = line <= edit_.lines();
        SetItemText(kItemButtons[line - 1], DisplayModeEdit::ItemCaption(edit_.item(line)));
        fw::WindowRef(Item(kItemButtons[line - 1])).Show(shown ? SW_SHOW : SW_HIDE);
        fw::WindowRef(Item(kLineLabels[line - 1])).Show(shown ? SW_SHOW : SW_HIDE);
    }
}

void CDisplayModeDlg::ShowWidths() {
    SetItemText(IDC_DM_HEADING_WIDTH, std::to_string(edit_.headingWidth()));
    SetItemText(IDC_DM_CONTENT_WIDTH, std::to_string(edit_.contentWidth()));
}

bool CDisplayModeDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_DM_ITEM1:
        case IDC_DM_ITEM2:
        case IDC_DM_ITEM3:
            if (code != BN_CLICKED) return true;
            edit_.NextItem(id == IDC_DM_ITEM1 ? 1 : id == IDC_DM_ITEM2 ? 2 : 3);
            ShowItems();
            return true;
        case IDC_DM_LINES_ONE:
        case IDC_DM_LINES_TWO:
        case IDC_DM_LINES_THREE: {
            if (code != BN_CLICKED) return true;
            // Relies on the three radio ids being consecutive: the id of IDC_DM_LINES_THREE gives
            // 3.
            const int lines = id - IDC_DM_LINES_ONE + 1;
            if (lines != edit_.lines()) {
                edit_.SetLines(lines);
                ShowItems();
            }
            return true;
        }
        case IDC_DM_EXIT:
        // Enter in an edit arrives as IDOK, so it finishes the dialog just as the exit button
        // does.
        case IDOK:
            Finish();
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

bool CDisplayModeDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS ||
        (header.idFrom != IDC_DM_HEADING_SPIN && header.idFrom != IDC_DM_CONTENT_SPIN))
        return false;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    // The spin's arrows step the width the dialog holds; its own position
    // means nothing.
    if (header.idFrom == IDC_DM_HEADING_SPIN)
        edit_.SpinHeading(change.iDelta);
    else
        edit_.SpinContent(change.iDelta);
    ShowWidths();
    // A nonzero result to UDN_DELTAPOS keeps the control from moving its own position.
    result = TRUE;
    return true;
}

void CDisplayModeDlg::Finish() {
    const int heading =
        edit_.headingEnabled() ? TypedNumber(ItemText(IDC_DM_HEADING_WIDTH)) : edit_.headingWidth();
    const int content = TypedNumber(ItemText(IDC_DM_CONTENT_WIDTH));
    const std::string refused = edit_.SetWidths(heading, content);
    if (!refused.empty()) {
        fw::MessageBoxSjis(hwnd(), refused, "表示モード設定", MB_OK | MB_ICONEXCLAMATION);
        // The heading gets the focus when its width is out of range, otherwise the content does;
        // with both wrong the heading comes first.
        fw::WindowRef(Item(edit_.headingEnabled() && (heading < DisplayModeEdit::kHeadingMin ||
                                                      heading > DisplayModeEdit::kHeadingMax)
                               ? IDC_DM_HEADING_WIDTH
                               : IDC_DM_CONTENT_WIDTH))
            .Focus();
        return;
    }
    // The forms are taken over after the widths have passed, so a refusal leaves them unchanged in
    // edit_.
    if (edit_.headingEnabled()) edit_.SetHeadingForm(headingForm_.Selected());
    edit_.SetContentForm(contentForm_.Selected());
    EndDialog(IDOK);
}

}  // namespace kvr::ui
