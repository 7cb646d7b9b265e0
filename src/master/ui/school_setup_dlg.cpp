/*
 * Edits the school set-up in a dialog whose labels, boxes, ranges and frames are painted, while
 * the spins, mode radios and buttons are real controls. setup_ holds the working values and the
 * boxes mirror them; a typed number reaches setup_ only when EndEdit runs, so actions that use the
 * values call it first. LayoutFields places everything on a character grid, and items without a
 * place are neither painted nor given a visible spin. Running the set-up passes setup_ to
 * ExecuteSchoolSetup, and the dialog closes only if that returns no refusal.
 */
#include "master/ui/school_setup_dlg.h"

#include <commctrl.h>

#include <string>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "data/basic_settings.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "datasets/ui/data_set_choice_dlg.h"
#include "framework/buttons.h"
#include "framework/centre_window.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/keyboard_state.h"
#include "framework/message_box.h"
#include "framework/window_ops.h"
#include "kvr2014_ids.h"
#include "master/ui/piece_count_dlg.h"
#include "master/ui/setup_metrics.h"

namespace kvr::master_ui {

namespace {

// Comes right after the value items, so it has an entry in labels_ but none in boxes_ or ranges_;
// code that loops up to it must skip those two arrays.
constexpr int kModeItem = kSetupItems;  // the label of the mode radios
constexpr int kClientColumns = 54;
constexpr int kClientRows = 20;

const char* const kLabels[kSetupItems + 1] = {
    "先  生  数",     "学  年  数",     "全クラス数",     "教　室　数",     "科  目  数",
    "校  務  数",     "会  議  数",     "特別科目数",     "行  事  数",     "名称ｺｰﾄﾞ数",
    "科目ｺｰﾄﾞ数",     "科目条件数",     "コ ー ス数",     "生  徒  数",     " 選択群 数",
    "年  度　(西暦)", "１サイクル日数", "１ 日 時 限 数", "午前中の時限数", "先生１日時限数",
    "先生連続時限数", "先生持ち時限数", "時間割作成ﾓｰﾄﾞ",
};

// The column (0 left, 1 right) and row of an item; false for the items that
// take no room (19-21).
bool ItemPlace(int item, int& column, int& row) {
    column = item >= kSetupYear ? 1 : 0;
    // The growing offset leaves a blank row between groups: items 8 and 9 go to rows 8 and 10,
    // items 11 and 12 to rows 12 and 14.
    if (item <= 8) {
        row = item;
    } else if (item <= 11) {
        row = item + 1;
    } else if (item <= 14) {
        row = item + 2;
    } else if (item == kSetupYear) {
        row = 0;
    } else if (item <= kSetupMorning) {
        // Items 16 to 18 take rows 2 to 4, leaving row 1 blank below the year.
        row = item - 14;
    } else if (item == kModeItem) {
        row = 6;
    } else {
        return false;
    }
    return true;
}

// The groups as first and last item.
struct Group {
    int first;
    int last;
};
// Entry g describes frames_[g], so both must have the same number of elements.
constexpr Group kGroups[7] = {{0, 8}, {9, 11}, {12, 14}, {15, 15}, {16, 18}, {19, 21}, {22, 22}};

// The mode item is not a value item, so it is answered here without asking IsSetupItemShown.
bool Shown(int item) {
    return item == kModeItem || IsSetupItemShown(item);
}

}  // namespace

CSchoolInfoSetupDlg::CSchoolInfoSetupDlg() : fw::Dialog(IDD_SCHOOL_SETUP) {}

bool CSchoolInfoSetupDlg::OnInitDialog() {
    if (app::g_displayFont != nullptr) {
        for (int mode = 0; mode < 4; ++mode)
            app::SetControlDisplayFont(hwnd(), IDC_SETUP_MODE_FIRST + mode);
    }
    // Outside the start-up, quitting only drops the changes, so the button is renamed to say
    // cancel.
    if (m_openedAtStartup != 1) SetItemText(IDC_SETUP_QUIT, "取り消し(&X)");
    setup_ = OpenSchoolSetup();
    LayoutFields();
    SetItemText(IDC_SETUP_MODE_FIRST + 1, CycleModeCaption(setup_));
    for (int mode = 0; mode < 4; ++mode)
        fw::WindowRef(Item(IDC_SETUP_MODE_FIRST + mode)).Enable(IsSetupModeEnabled(setup_, mode));
    edit_.Create(hwnd(), IDC_SETUP_EDIT, SetupFont(hwnd()), SetupFont(hwnd()));
    for (int item = 0; item < kSetupItems; ++item) SetFieldValue(item, setup_.items[item]);
    SetFieldValue(kModeItem, setup_.weekMode);
    // Has to follow LayoutFields, which blanks every range text it places.
    for (int item = kSetupYear; item <= kSetupMorning; ++item) UpdateRangeLabel(item);
    // Centring waits until LayoutFields has given the window its final size.
    fw::CentreOnOwner(hwnd());
    return false;
}

void CSchoolInfoSetupDlg::LayoutFields() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    charWidth_ = m.charWidth;
    rowHeight_ = m.rowHeight;
    const int cw = charWidth_;
    const int rh = rowHeight_;
    SizeClientArea(hwnd(), cw * kClientColumns, rh * kClientRows);
    // Half a row is left free at the top: with a row height of 16, row 0 starts at 8 and row 2 at
    // 40.
    const auto rowTop = [&](int row) { return rh / 2 + row * rh; };
    // Label, box and spin start at these columns (in characters).
    const int labelAt[2] = {2, 21};
    const int boxAt[2] = {12, 35};
    for (int item = 0; item <= kModeItem; ++item) {
        CPaintedButton& label = labels_[static_cast<std::size_t>(item)];
        label.look = 9;
        label.border = 0;
        label.transparent = 1;
        int column = 0;
        int row = 0;
        const bool placed = ItemPlace(item, column, row) && Shown(item);
        if (item != kModeItem) {
            const fw::WindowRef spin = Item(IDC_SETUP_SPIN_FIRST + item);
            // The spin is a real control and must be hidden by itself; the painted parts simply
            // get no rectangle, and OnPaint passes over a label without width.
            if (!placed) {
                spin.SetPosition(nullptr, 0, 0, 0, 0, SWP_NOZORDER);
                spin.Hide();
            }
        }
        if (!placed) continue;
        const int y = rowTop(row);
        const int x = labelAt[column] * cw;
        label.SetRect(x, y, x + (boxAt[column] - labelAt[column]) * cw - 1, y + rh - 1);
        label.SetText(kLabels[item]);
        if (item == kModeItem) continue;
        CFieldBox& box = boxes_[static_cast<std::size_t>(item)];
        // With a character width of 8, a left-column label runs from 16 to 95, its box from 96 to
        // 135, the spin from 136 for 16 pixels, and the range text starts at 152.
        const int bx = boxAt[column] * cw;
        box.SetRect(bx, y + 1, bx + 5 * cw - 1, y + rh - 2);
        box.SetAttr(FIELD_ATTR_NUMERIC, 1);
        box.SetAttr(FIELD_ATTR_MAX_CHARS, 4);
        box.SetAttr(FIELD_ATTR_MIN, 0);
        // Item 13, the number of students, gets a higher maximum than the other items.
        box.SetAttr(FIELD_ATTR_MAX, item == 13 ? 2000 : 999);
        fw::WindowRef(Item(IDC_SETUP_SPIN_FIRST + item)).Move(bx + 5 * cw, y + 1, 2 * cw, rh - 2);
        CPaintedButton& range = ranges_[static_cast<std::size_t>(item)];
        // Copying the label takes over its look, border and transparency; text and rectangle are
        // then replaced. The text stays empty until UpdateRangeLabel fills it, and OnPaint skips
        // empty ones.
        range = label;
        range.SetText("");
        range.SetRect(bx + 7 * cw, y, bx + 16 * cw - 1, y + rh - 1);
    }
    // The modes two by two under their label.
    for (int mode = 0; mode < 4; ++mode) {
        // Modes 0 and 1 share row 7 at columns 23 and 37, modes 2 and 3 take row 8 at the same
        // columns.
        const int x = (labelAt[1] + 2 + (mode % 2) * 14) * cw;
        fw::WindowRef(Item(IDC_SETUP_MODE_FIRST + mode)).Move(x, rowTop(7 + mode / 2), 12 * cw, rh);
    }
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        int column = 0;
        int first = 0;
        int last = 0;
        CPaintedGroupFrame& frame = frames_[g];
        if (!ItemPlace(kGroups[g].first, column, first) || !Shown(kGroups[g].first)) {
            // A right edge before the left one leaves the frame no width, which is what OnPaint
            // tests.
            frame.SetRect(0, 0, -1, -1);
            continue;
        }
        ItemPlace(kGroups[g].last, column, last);
        // The frame of the mode item must also take in the two rows of radios below its label, so
        // it ends at row 8 instead of 6.
        if (kGroups[g].first == kModeItem) last += 2;
        const int left = column == 0 ? cw : 20 * cw;
        const int right = column == 0 ? 19 * cw : (kClientColumns - 1) * cw;
        // Frames reach a quarter row beyond their items at both ends, so the blank row between two
        // groups still leaves about half a row between their frames.
        frame.SetRect(left, rowTop(first) - rh / 4, right, rowTop(last) + rh + rh / 4);
    }
    PlaceBottomButtons(hwnd(), m, {IDC_SETUP_QUIT, IDC_SETUP_PIECE_COUNT, IDC_SETUP_RUN});
}

// Writes a value to setup_ and its box together so that the two cannot drift apart. For the mode
// item it only checks the radio; setup_.weekMode is set by OnCommand.
void CSchoolInfoSetupDlg::SetFieldValue(int item, int value) {
    if (item == kModeItem) {
        fw::RadioGroup(hwnd(), IDC_SETUP_MODE_FIRST, IDC_SETUP_MODE_FIRST + 3).Check(value);
        return;
    }
    setup_.items[static_cast<std::size_t>(item)] = value;
    boxes_[static_cast<std::size_t>(item)].SetAttr(FIELD_ATTR_VALUE, value);
}

void CSchoolInfoSetupDlg::UpdateRangeLabel(int item) {
    const std::string text = SetupRangeLabel(setup_, item);
    ranges_[static_cast<std::size_t>(item)].SetText(text);
    // The box is refreshed from setup_ after the label is built, so it shows the value that setup_
    // holds by then.
    SetFieldValue(item, setup_.items[static_cast<std::size_t>(item)]);
}

void CSchoolInfoSetupDlg::RedrawItem(int item) {
    int column = 0;
    int row = 0;
    if (!ItemPlace(item, column, row)) return;
    const CPaintedButton& range = ranges_[static_cast<std::size_t>(item)];
    const CFieldBox& box = boxes_[static_cast<std::size_t>(item)];
    // One rectangle from the box to the end of the range text, so both are repainted together.
    RECT area{box.left, box.top, range.left + range.width, box.top + box.height};
    InvalidateArea(area);
}

void CSchoolInfoSetupDlg::StepField(int item, bool up) {
    // Takes over a number still being typed, so the step starts from it and not from the older
    // value in setup_.
    EndEdit();
    StepSetupItem(setup_, item, up);
    SetFieldValue(item, setup_.items[static_cast<std::size_t>(item)]);
    RedrawItem(item);
    // The range shown for the morning periods is built again whenever the periods per day are
    // stepped.
    if (item == kSetupPeriods) {
        UpdateRangeLabel(kSetupMorning);
        RedrawItem(kSetupMorning);
    }
}

void CSchoolInfoSetupDlg::BeginEdit(int item) {
    // There is a single shared edit, so the box using it must give it up before another takes it.
    EndEdit();
    editing_ = item;
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) {
        boxes_[static_cast<std::size_t>(item)].BeginEdit(edit_, canvas);
    });
}

void CSchoolInfoSetupDlg::EndEdit() {
    if (editing_ < 0) return;
    const int item = editing_;
    // Cleared before the box releases the edit: if that raises EN_KILLFOCUS, OnCommand finds no
    // item being edited and does not end the edit a second time.
    editing_ = -1;
    CFieldBox& box = boxes_[static_cast<std::size_t>(item)];
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) { box.EndEdit(edit_, canvas); });
    // This is where typed input enters setup_; until then only the edit control has it.
    setup_.items[static_cast<std::size_t>(item)] = box.GetValue(FIELD_ATTR_VALUE);
    RedrawItem(item);
}

bool CSchoolInfoSetupDlg::OnPaint() {
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        for (CPaintedGroupFrame& frame : frames_) {
            if (frame.width > 0) frame.Draw(canvas);
        }
        for (int item = 0; item <= kModeItem; ++item) {
            CPaintedButton& label = labels_[static_cast<std::size_t>(item)];
            if (label.width <= 0) continue;
            label.Draw(canvas);
            if (item == kModeItem) continue;
            boxes_[static_cast<std::size_t>(item)].Draw(canvas);
            CPaintedButton& range = ranges_[static_cast<std::size_t>(item)];
            if (range.textLength > 0) range.Draw(canvas);
        }
    });
    return true;
}

bool CSchoolInfoSetupDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    // A click anywhere in the dialog ends the current edit, even one that hits no box.
    EndEdit();
    for (int item = 0; item < kSetupItems; ++item) {
        if (!IsSetupItemEditable(item)) continue;
        if (boxes_[static_cast<std::size_t>(item)].HitTest(x, y) != 1) continue;
        BeginEdit(item);
        break;
    }
    return true;
}

bool CSchoolInfoSetupDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    // The spin ids run in item order, so the distance from the first id is the item; ids outside
    // the value items are left to others.
    const int item = static_cast<int>(header.idFrom) - IDC_SETUP_SPIN_FIRST;
    if (header.code != UDN_DELTAPOS || item < 0 || item >= kSetupItems) return false;
    // A negative or zero delta counts as a step up, a positive one as a step down.
    StepField(item, reinterpret_cast<const NMUPDOWN&>(header).iDelta <= 0);
    result = 1;  // the spins keep no position of their own
    return true;
}

// Expects setup_.weekMode to be set already, since the ranges of days and periods are built again
// from setup_.
void CSchoolInfoSetupDlg::OnModeRadio() {
    UpdateRangeLabel(kSetupDays);
    UpdateRangeLabel(kSetupPeriods);
    RedrawItem(kSetupDays);
    RedrawItem(kSetupPeriods);
}

void CSchoolInfoSetupDlg::OnOK() {
    EndEdit();
    // Not onto a button: a second Enter would press it.
    Focus();
}

// More than a check: ExecuteSchoolSetup carries the set-up out, and an empty string means it went
// through. Otherwise the returned text is shown and the dialog stays open with its values.
bool CSchoolInfoSetupDlg::Validate() {
    EndEdit();
    const std::string refusal = ExecuteSchoolSetup(setup_);
    if (refusal.empty()) return true;
    fw::MessageBoxSjis(hwnd(), refusal, "学校情報", MB_OK | MB_ICONINFORMATION);
    return false;
}

void CSchoolInfoSetupDlg::OnExecute() {
    if (Validate()) EndDialog(IDOK);
}

void CSchoolInfoSetupDlg::OnChangePieceCount() {
    // With g_prinaltoMode at 1 the button does nothing.
    if (g_prinaltoMode == 1) return;
    EndEdit();
    CPieceCountDlg pieces;
    // Accepting the piece count goes straight on to running the set-up, so this dialog closes too
    // unless the set-up is refused.
    if (pieces.DoModal(hwnd()) == IDOK) OnExecute();
}

void CSchoolInfoSetupDlg::OnQuit() {
    EndEdit();
    // Only the start-up case asks, and any answer but yes returns to the dialog.
    if (m_openedAtStartup == 1 &&
        fw::MessageBoxSjis(hwnd(), "終了してよろしいですか。", "時間割作成システム",
                           MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    EndDialog(IDCANCEL);
}

bool CSchoolInfoSetupDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_SETUP_EDIT) {
        if (code != EN_KILLFOCUS || editing_ < 0) return true;
        // Kept aside because EndEdit resets editing_, and the Tab step needs to know which item
        // was left.
        const int item = editing_;
        EndEdit();
        // Focus lost while Tab is held means the user tabbed out of the box, so editing moves on
        // to the next item.
        if (fw::IsKeyHeld(VK_TAB)) BeginEdit(NextSetupItem(item));
        return true;
    }
    if (code != BN_CLICKED) return fw::Dialog::OnCommand(id, code, control);
    if (id >= IDC_SETUP_MODE_FIRST && id < IDC_SETUP_MODE_FIRST + 4) {
        // The mode must be stored before OnModeRadio, which builds the range labels from it.
        setup_.weekMode = id - IDC_SETUP_MODE_FIRST;
        OnModeRadio();
        return true;
    }
    switch (id) {
        case IDC_SETUP_RUN:
            OnExecute();
            return true;
        case IDC_SETUP_PIECE_COUNT:
            OnChangePieceCount();
            return true;
        case IDC_SETUP_QUIT:
            OnQuit();
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

void RegisterSchoolSetup() {
    datasets::DataSetHooks().schoolInfo = [](HWND owner) {
        // The basic settings are read before the dialog is made, so its OnInitDialog opens the
        // set-up on the values of this data set.
        ReadBasicSettingsFile(g_baseDir, g_basicSettingsName);
        CSchoolInfoSetupDlg dialog;
        dialog.m_openedAtStartup = 0;
        dialog.DoModal(owner);
    };
    // A data set just made: 実行 writes its first basic settings; quitting
    // ends the start-up.
    datasets::DataSetHooks().newSchoolInfo = [](HWND owner) {
        CSchoolInfoSetupDlg dialog;
        // Must be set before DoModal, because OnInitDialog picks the caption of the quit button by
        // it.
        dialog.m_openedAtStartup = 1;
        return dialog.DoModal(owner) == IDOK;
    };
}

}  // namespace kvr::master_ui
