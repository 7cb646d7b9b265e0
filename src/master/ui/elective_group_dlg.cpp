/*
 * Edits the name, units and target classes of one elective group. Both fields are typed into
 * through a single shared edit, and editing_ holds the index of the field in use, or -1 for none.
 * EndField closes the typing and takes over the units when they are in range, so Spin and
 * OnRegister call it before they use the values. chosen_ runs parallel to g_classes, one flag per
 * row. OnRegister checks the input, then stores it, and closes the dialog only when both steps
 * return 0.
 */
#include "master/ui/elective_group_dlg.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/show_message.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "base/fixed_field.h"
#include "base/host.h"
#include "controls/list_scroll_message.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "elective_groups_ids.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/spin_acceleration.h"
#include "framework/window_ops.h"
#include "labels/cell_labels.h"
#include "master/elective_group_detail.h"
#include "master/ui/pick_subject_dlg.h"
#include "master/ui/setup_metrics.h"

namespace kvr::master_ui {

namespace {

constexpr int kName = 0;
constexpr int kUnits = 1;
constexpr const char* kElectiveGroupCaption = "選択情報群設定";

// Right-aligns to the three bytes the units field takes: 5 becomes two blanks and "5".
std::string UnitsText(int units) {
    char text[8];
    std::snprintf(text, sizeof text, "%3d", units);
    return text;
}

}  // namespace

CElectiveGroupDlg::CElectiveGroupDlg(int group) : fw::Dialog(IDD_ELECTIVE_GROUP), group_(group) {}

bool CElectiveGroupDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    ElectiveGroupRec head{};
    GetNthElectiveGroup(group_, &head);
    // Built with the full field length, as a fixed-size name need not end in a NUL.
    std::string name(head.name, sizeof head.name);
    // Trailing blanks go; a blank first character stays.
    while (name.size() > 1 && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
    units_ = head.frames;
    const SetupMetrics m = MeasureSetupFont(hwnd());
    const int w = m.charWidth;
    const int h = m.rowHeight;
    const char* labels[2] = {"名　称　　", "合計単位数"};
    const int lines[2] = {1, 4};
    const int lefts[2] = {10, 14};
    const int widths[2] = {21, 4};
    const int bytes[2] = {20, 3};
    const std::string values[2] = {name, UnitsText(units_)};
    for (int k = 0; k < 2; ++k) {
        const int y = h * lines[k];
        CPaintedButton& label = labels_[static_cast<std::size_t>(k)];
        label.SetRect(2 * w + 10, y, 8 * w + 10, y + h * 3 / 2);
        label.SetText(labels[k]);
        label.border = 0;
        label.look = 9;
        label.transparent = 1;
        label.effect = 1;
        CFieldBox& box = Field(k);
        // With a row height of 16 the name box starts at 16 + (8 - 2) / 2 = 19 and ends at 19 + 18
        // = 37.
        const int top = y + (h / 2 - 2) / 2;
        box.SetRect(lefts[k] * w, top, (lefts[k] + widths[k]) * w, top + h + 2);
        box.SetAttr(FIELD_ATTR_MAX_CHARS, bytes[k]);
        if (k == kName) box.textColour = 0xFF0000;
        box.SetText(values[k]);
    }
    const fw::WindowRef spin = Item(IDC_GROUP_SPIN);
    // Placed flush against the units box, which ends at 14 + 4 = 18 character widths; top and
    // height follow the same sums as the box.
    spin.SetPosition(nullptr, 18 * w, h * 4 + (h / 2 - 2) / 2, w * 2, h + 2, SWP_NOZORDER);
    // Each pair is the seconds held and the step from then on: 1 at first, 10 after two seconds,
    // 40 after three.
    fw::SetSpinAcceleration(spin.hwnd(), {{0, 1}, {2, 10}, {3, 40}});

    // A negative class count gives an empty array, and the loop below then does not run.
    chosen_.assign(static_cast<std::size_t>(std::max(g_classCount, 0)), 0);
    for (int c = 0; c < g_classCount; ++c) {
        chosen_[static_cast<std::size_t>(c)] =
            ClassInElectiveGroup(g_classes[c].code, head.code) > 0 ? 1 : 0;
    }
    bar_.Attach(Item(IDC_GROUP_CLASS_BAR));
    classes_.SetAttr(LIST_ATTR_COLUMNS, 1);
    classes_.SetAttr(LIST_ATTR_COLUMN_WIDTH, 20, 0);
    classes_.SetHeadings("  対象クラス  @");
    classes_.SetAttr(LIST_ATTR_ROWS, g_classCount);
    classes_.SetAttr(LIST_ATTR_TOP, 7 * h);
    classes_.SetAttr(LIST_ATTR_LEFT, 2 * w);
    classes_.SetAttr(LIST_ATTR_CURSOR_MODE, 0);
    // The chosen classes are the list's flagged rows, in the flag colours;
    // the cursor keeps its own, so the row under it never looks chosen.
    classes_.SetAttr(LIST_ATTR_FLAG_MODE, 1);
    // The list reads this array in place: OnMouseButton flips a flag and merely repaints. chosen_
    // must therefore not be resized while the dialog is open, as that could move its storage.
    classes_.SelectOwnFlagArray(chosen_.data(), static_cast<int>(chosen_.size()));
    RECT client = ClientRect();
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) {
        classes_.Layout(canvas, 0, 0, client.right, client.bottom - 3 * h, bar_);
    });
    PlaceBottomButtons(hwnd(), m, {IDCANCEL, IDC_GROUP_REGISTER});
    edit_.Create(hwnd(), IDC_GROUP_EDIT, SetupFont(hwnd()), SetupFont(hwnd()));
    BeginField(kName);
    return false;
}

bool CElectiveGroupDlg::BeginField(int k) {
    if (k != kName && k != kUnits) return false;
    // The field in use is closed first, so its text is taken before the one edit moves to the
    // other field. This also restarts a field that is already being typed into.
    EndField();
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { Field(k).BeginEdit(edit_, canvas); });
    editing_ = k;
    return true;
}

void CElectiveGroupDlg::EndField() {
    if (editing_ < 0) return;
    const int k = editing_;
    // Reset before EndEdit, so a kill-focus message sent meanwhile returns at once; k keeps the
    // index for the units check below.
    editing_ = -1;
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { Field(k).EndEdit(edit_, canvas); });
    if (k == kUnits) {
        const std::string text = Field(kUnits).GetText();
        const int value = ParseFixedInt(text, static_cast<int>(text.size()));
        // Units outside 1 to 32 are not taken over, though the typed text stays in the field for
        // OnRegister to check. After typing 40 over 5, units_ is still 5 and the next spin step
        // starts from there.
        if (value >= 1 && value <= 32) units_ = value;
    }
    Invalidate();
}

void CElectiveGroupDlg::Spin(int delta) {
    if (editing_ != kUnits) BeginField(kUnits);
    // Typing has to end before the step, so that units just typed count as its starting point, and
    // before SetText, so that the edit reopens on the new number.
    EndField();
    // The spin reports upward steps as negative, so a delta of -10 is passed on as 10.
    units_ = StepElectiveGroupUnits(units_, -delta);
    Field(kUnits).SetText(UnitsText(units_));
    BeginField(kUnits);
    Invalidate();
}

bool CElectiveGroupDlg::OnPaint() {
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        for (auto& label : labels_) label.Draw(canvas);
        classes_.DrawHeader(canvas);
        for (int row = std::max(classes_.firstRow, 0);
             row < g_classCount && classes_.IsRowVisible(row); ++row)
            classes_.DrawCell(canvas, 0, row, ToField(NameOfCode(g_classes[row].code, false), 8));
        classes_.FillEmptyRows(canvas);
        for (auto& field : fields_) field.Draw(canvas);
    });
    return true;
}

bool CElectiveGroupDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    for (int k = 0; k < 2; ++k) {
        if (Field(k).HitTest(x, y) == 1) {
            BeginField(k);
            return true;
        }
    }
    const int row = classes_.HitTest(x, y);
    if (row >= 0 && row < static_cast<int>(chosen_.size())) {
        // Flags are only ever 0 or 1, so the exclusive or turns a class on and off.
        chosen_[static_cast<std::size_t>(row)] ^= 1;
        Invalidate(false);
    }
    return true;
}

bool CElectiveGroupDlg::OnVScroll(int code, int position, HWND control) {
    // The units spin scrolls too; only the class list's bar is ours.
    const auto* from = bar_.FromControl(control);
    if (from == nullptr) return false;
    if (classes_.OnVScroll(code, controls::ThumbPosition(position), from, bar_) != 0)
        Invalidate(false);
    return true;
}

bool CElectiveGroupDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.idFrom != IDC_GROUP_SPIN || header.code != UDN_DELTAPOS) return false;
    // The check above makes this cast valid: UDN_DELTAPOS comes with an NMUPDOWN, whose first
    // member is the NMHDR.
    Spin(reinterpret_cast<const NMUPDOWN&>(header).iDelta);
    result = 1;  // the control's own position means nothing here
    return true;
}

// Enter stores, as 登 録 does.
void CElectiveGroupDlg::OnOK() {
    OnRegister();
}

void CElectiveGroupDlg::OnRegister() {
    // Kept before EndField resets it, so that typing can resume in the same field after a refusal.
    const int was = editing_;
    EndField();
    int units = 0;
    std::vector<std::string> codes;
    for (int c = 0; c < g_classCount; ++c) {
        if (ClassChosen(c)) codes.emplace_back(g_classes[c].code, sizeof g_classes[c].code);
    }
    // The check works on the field texts, not on units_, and fills in the units that are then
    // stored.
    const int refusal = CheckElectiveGroupEdit(Field(kName).GetText(), Field(kUnits).GetText(),
                                               static_cast<int>(codes.size()), &units);
    // Nothing is stored after a refusal; stored stays 0 and the message is chosen by the refusal
    // code.
    int stored =
        refusal == 0 ? StoreElectiveGroupEdit(group_, Field(kName).GetText(), units, codes) : 0;
    if (refusal == 0 && stored == 0) {
        EndDialog(IDOK);
        return;
    }
    CurrentHost().ShowText(ElectiveGroupEditMessage(refusal != 0 ? refusal : stored),
                           kElectiveGroupCaption, MessageIcon::kInformation);
    // Refusal 2 goes to the units field, others to the field that was in use. If the edit had
    // already lost the focus, was is -1 and the name field opens.
    BeginField(refusal == 2 ? kUnits : (was >= 0 ? was : kName));
}

bool CElectiveGroupDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_GROUP_EDIT && code == EN_KILLFOCUS) {
        EndField();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_GROUP_REGISTER) {
        OnRegister();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::master_ui
