/*
 * Edits one special subject through painted fields that share a single edit control, with editing_
 * naming the field that has it, or -1 for none. The values are loaded as text at initialisation
 * and stay in the field boxes, the condition separately in condition_value_, until OnRegister
 * hands them all over together. Whatever leaves a field goes through EndField first, so that the
 * typed text is back in its box before anything reads it. For a subject made from an elective
 * group, restricted_ narrows which fields may be reached.
 */
#include "master/ui/special_subject_change_dlg.h"

#include "app/view_canvas.h"
#include "base/help_topics.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/special_subjects.h"
#include "framework/centre_window.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/input_method.h"
#include "framework/keyboard_state.h"
#include "kvr2014_ids.h"
#include "master/ui/setup_metrics.h"
#include "master/ui/subject_attribute_dlg.h"

namespace kvr::master_ui {

namespace {

// These tables are indexed by field number and must keep the order of the values in OnInitDialog.
// The labels have one more entry, for the condition cell, which is not a typed field and so has no
// byte limit or width.
constexpr const char* kSpecialSubjectChangeLabels[] = {"名  称", "略  号", "ｸﾗｽ 数", "連続数",
                                                       "単位数", "増減数", "条  件"};
constexpr int kFieldBytes[] = {8, 5, 3, 3, 3, 3};
constexpr int kFieldWidths[] = {10, 6, 4, 4, 4, 4};

}  // namespace

CSpecialSubjectDlg::CSpecialSubjectDlg(int head)
    : fw::Dialog(IDD_SPECIAL_SUBJECT_CHANGE), head_(head) {}

// The sixth field exists only in week mode 3. It has to stay the last one, because the callers use
// this count as an upper bound on field numbers.
int CSpecialSubjectDlg::FieldCount() const {
    return g_weekMode == 3 ? 6 : 5;
}

// Rejects numbers outside the fields of the current week mode, then, in a restricted dialog, those
// after the abbreviation.
bool CSpecialSubjectDlg::MayClick(int k) const {
    if (k < 0 || k >= FieldCount()) return false;
    return !restricted_ || k <= kFieldAbbreviation;
}

bool CSpecialSubjectDlg::OnInitDialog() {
    // Must be known before BeginField at the end, which asks MayClick.
    restricted_ = IsElectiveSpecialSubject(head_) != 0;
    const SpecialSubjectChange change = SpecialSubjectChangeOf(head_);
    const std::string values[] = {change.name,        change.abbreviation, change.classCount,
                                  change.consecutive, change.hours,        change.extra};
    condition_value_ = change.condition;
    const SetupMetrics m = MeasureSetupFont(hwnd());
    // One line per field plus one for the condition; the four further row heights leave room for
    // margins and buttons. Five fields give 6 lines and a client 10 row heights tall.
    const int lines = FieldCount() + 1;
    SizeClientArea(hwnd(), m.charWidth * 40, m.rowHeight * (lines + 4));
    // The fields above, the condition cell on the last line.
    int line = 0;
    for (int k = 0; k < kFields + 1; ++k) {
        if (k == kFieldExtra && FieldCount() < 6) continue;
        const int y = m.rowHeight * (line + 1);
        CPaintedButton& label = labels_[static_cast<std::size_t>(k)];
        label.SetRect(m.charWidth, y, m.charWidth * 9 - 1, y + m.rowHeight - 2);
        label.SetText(kSpecialSubjectChangeLabels[k]);
        label.look = 9;
        label.transparent = 1;
        if (k < kFields) {
            CFieldBox& box = Field(k);
            box.SetRect(m.charWidth * 10, y, m.charWidth * (10 + kFieldWidths[k]) - 1,
                        y + m.rowHeight - 2);
            box.SetAttr(FIELD_ATTR_MAX_CHARS, kFieldBytes[k]);
            box.textColour = 0xFF0000;
            box.SetText(values[k]);
        } else {
            condition_.SetRect(m.charWidth * 10, y, m.charWidth * 38 - 1, y + m.rowHeight - 2);
            condition_.look = 1;
            ShowCondition();
        }
        ++line;
    }
    PlaceBottomButtons(hwnd(), m, {IDCANCEL, IDC_CHANGE_REGISTER});
    // The edit has to exist before BeginField can open it on the name.
    edit_.Create(hwnd(), IDC_CHANGE_EDIT, SetupFont(hwnd()), SetupFont(hwnd()));
    fw::CentreOnOwner(hwnd());
    BeginField(kFieldName);
    // As for WM_INITDIALOG, false says the focus is already set; true would let the default
    // control take it from the name field.
    return false;
}

void CSpecialSubjectDlg::ShowCondition() {
    condition_.SetText(SpecialSubjectConditionText(condition_value_));
}

// The check comes first, so a refused field leaves the current typing undisturbed. EndField then
// stores the old text before the shared edit moves on.
bool CSpecialSubjectDlg::BeginField(int k) {
    if (!MayClick(k)) return false;
    EndField();
    EditField(k);
    return true;
}

// Neither checks the field nor closes the previous one; the caller must have ended any earlier
// typing.
void CSpecialSubjectDlg::EditField(int k) {
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { Field(k).BeginEdit(edit_, canvas); });
    editing_ = k;
    // Names are typed in Japanese, the numbers not: the teacher never has to
    // switch the input method between fields.
    fw::SetInputMode(edit_.hwnd(), k <= kFieldAbbreviation ? fw::InputMode::kJapanese
                                                           : fw::InputMode::kAlphanumeric);
}

void CSpecialSubjectDlg::EndField() {
    if (editing_ < 0) return;
    const int k = editing_;
    // Cleared before EndEdit: if closing the edit costs it the focus, the kill-focus notice comes
    // back through OnCommand, and it must find no field open, or the field would be ended twice
    // and Tab handled twice.
    editing_ = -1;
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { Field(k).EndEdit(edit_, canvas); });
    Invalidate();
}

bool CSpecialSubjectDlg::OnPaint() {
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        for (int k = 0; k < kFields + 1; ++k) {
            // The same test as in OnInitDialog; the skipped field was given no rectangle or text
            // there.
            if (k == kFieldExtra && FieldCount() < 6) continue;
            labels_[static_cast<std::size_t>(k)].Draw(canvas);
            if (k < kFields) Field(k).Draw(canvas);
        }
        condition_.Draw(canvas);
    });
    return true;
}

bool CSpecialSubjectDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    for (int k = 0; k < FieldCount(); ++k) {
        if (Field(k).HitTest(x, y) == 1) {
            // The click counts as handled even when BeginField refuses the field.
            BeginField(k);
            return true;
        }
    }
    if (!restricted_ && condition_.HitTest(x, y) == 1) OnConditionClick();
    return true;
}

void CSpecialSubjectDlg::OnConditionClick() {
    // Typing is finished before the modal dialog takes the focus. The chosen condition is held
    // only in this dialog until it is registered.
    EndField();
    CSubjectAttributeDlg dialog;
    dialog.m_attrValue = condition_value_;
    dialog.DoModal(hwnd());
    // A cancelled dialog gives back the value it was given.
    condition_value_ = dialog.m_result;
    ShowCondition();
    Invalidate();
}

// Enter ends the typing; the dialog stays.
void CSpecialSubjectDlg::OnOK() {
    EndField();
    Focus();
}

void CSpecialSubjectDlg::OnRegister() {
    EndField();
    SpecialSubjectChange change;
    change.name = Field(kFieldName).GetText();
    change.abbreviation = Field(kFieldAbbreviation).GetText();
    change.classCount = Field(kFieldClassCount).GetText();
    change.consecutive = Field(kFieldConsecutive).GetText();
    change.hours = Field(kFieldHours).GetText();
    change.extra = Field(kFieldExtra).GetText();
    change.condition = condition_value_;
    // A negative result means the change was accepted. Otherwise it is the number of the field
    // that failed, and the dialog stays open with typing put back there.
    const int failing = ApplySpecialSubjectChange(head_, change);
    if (failing < 0) {
        EndDialog(IDOK);
        return;
    }
    BeginField(failing);
}

bool CSpecialSubjectDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_CHANGE_EDIT && code == EN_KILLFOCUS) {
        // Kept because EndField resets editing_. A value of -1 means the typing had already been
        // ended elsewhere, and Tab is then ignored.
        const int left = editing_;
        // Tab held: typing moves on to the next field, after the last (or
        // the last a restricted dialog offers) back to the name.
        const bool tab = fw::IsKeyHeld(VK_TAB);
        EndField();
        if (tab && left >= 0) {
            int next = left + 1;
            // Unrestricted, Tab runs through all fields and wraps, so after field 4 comes the name
            // unless week mode 3 adds a field 5. Restricted, it alternates between name and
            // abbreviation, and in week mode 3 it jumps from the abbreviation to the extra field
            // and then back to the name.
            const int last = restricted_ ? (g_weekMode == 3 ? kFieldExtra : kFieldAbbreviation)
                                         : FieldCount() - 1;
            if (restricted_ && left == kFieldAbbreviation && g_weekMode == 3) next = kFieldExtra;
            if (next > last) next = kFieldName;
            // BeginField would refuse this field, since MayClick bars it in a restricted dialog.
            // Opening it directly is sound here because EndField has already run.
            if (restricted_ && next == kFieldExtra) {
                EditField(next);
            } else {
                BeginField(next);
            }
        }
        return true;
    }
    if (code != BN_CLICKED) return fw::Dialog::OnCommand(id, code, control);
    if (id == IDC_CHANGE_REGISTER) {
        OnRegister();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

int CSpecialSubjectDlg::HelpTopic() const {
    return DialogHelpTopic(HelpDialog::kSpecialSubject, g_currentScreenType);
}

}  // namespace kvr::master_ui
