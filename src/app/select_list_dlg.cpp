/*
 * Runs a modal list of entities with an optional column of their groups beside it, turning clicks
 * and buttons into calls on a session object. The session holds the kind, the flag array's number
 * and the move state, and its Buttons() says which buttons show, so starting or ending a move is
 * followed by ShowButtons. Opening sets modes and corners first, then lays out the lists, then
 * places the buttons; painting and hit tests rely on that layout. Sorting, and a click that finds
 * a move under way, set the list up afresh.
 */
#include "app/select_list_dlg.h"

#include "app/display_fonts.h"
#include "app/sort_items_dlg.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "app_rules/pick_list_rows.h"
#include "app_rules/row_flags.h"
#include "app_rules/select_list_steps.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/sheet_change_files.h"
#include "data/span_sync.h"
#include "data/work_areas.h"
#include "datasets/timetable_file_ops.h"
#include "pickers_ids.h"

namespace kvr::app {

namespace {

// Layout and painting both take their font here, so rows are measured and drawn with the same one.
HGDIOBJ ListFont(HWND dialog) {
    if (g_smallFont != nullptr) return g_smallFont;
    return fw::WindowRef(dialog).CurrentFont();
}

// The single-column list of a kind's groups: grades for classes, subject
// areas for teachers, classes for students; 0 for none.
int GroupModeOf(int kind) {
    switch (kind) {
        case kSelectClasses:
            return 1;
        case kSelectTeachers:
            return 2;
        case kSelectStudents:
            return 3;
        default:
            return 0;
    }
}

// The pick list's kind that counts the same members.
int PickKindOf(int kind) {
    // Students are numbered differently in the pick lists; the other kinds pass through unchanged.
    return kind == kSelectStudents ? kPickStudents : kind;
}

}  // namespace

const char* SelectListCaption(int kind) {
    switch (kind) {
        case 0:
            return "クラス一覧";
        case 1:
            return "先生一覧";
        case 2:
            return "教室一覧";
        case 3:
            return "生徒一覧";
        case 6:
            return "学年一覧";
        case 99:
            return "月選択";
        default:
            return "選択一覧";
    }
}

CSelectListDlg::CSelectListDlg(int kind, int flagKind, int toggleAllowed, int noGroupList)
    : fw::Dialog(IDD_SELECT_LIST) {
    session_.kind = kind;
    session_.flagKind = flagKind;
    session_.toggleAllowed = toggleAllowed;
    session_.noGroupList = noGroupList;
}

void CSelectListDlg::ResetList() {
    list_.SetMode(session_.kind == kSelectStudents ? CODELIST_STUDENT : session_.kind);
    list_.SelectFlagArray(session_.flagKind);
    list_.SetAttr(LIST_ATTR_FLAG_MODE, 1);
}

bool CSelectListDlg::OnInitDialog() {
    SetText(SelectListCaption(session_.kind));
    session_.sheetIndex = SheetIndexOfScreenType(g_currentScreenType);
    session_.savedName = g_sheetChangeName;
    session_.orderChanged = 0;
    listBar_.Attach(Item(IDC_SELECT_LIST_BAR));
    groupBar_.Attach(Item(IDC_SELECT_GROUP_BAR));
    ResetList();
    list_.top = 12;
    list_.left = 18;
    // Only the value 1 suppresses the groups; otherwise the kind decides, and rooms, grades and
    // months get none.
    groupMode_ = session_.noGroupList == 1 ? 0 : GroupModeOf(session_.kind);
    if (groupMode_ > 0) {
        SetListTableMode(groups_, groupMode_);
        groups_.top = 12;
        groups_.left = 138;
    } else {
        fw::WindowRef(groupBar_.hwnd()).Hide();
    }
    LayoutLists();
    ShowButtons(true);
    return true;
}

void CSelectListDlg::LayoutLists() {
    WithClientCanvas(hwnd(), ListFont(hwnd()), [&](Canvas& canvas) {
        const RECT client = ClientRect();
        list_.LayoutForModeFixed(canvas, client.left, client.top, client.right, client.bottom - 12,
                                 listBar_);
        // The groups are given a bottom 36 higher than the list's: with a client bottom of 400,
        // the list gets 388 and the groups 352.
        if (groupMode_ > 0) {
            // The mode gives the column, heading and rows; the lines are fixed.
            groups_.LayoutForMode(canvas, client.left, client.top, client.right, client.bottom - 48,
                                  groupBar_);
            groups_.LayoutFixed(canvas, client.left, client.top, client.right, client.bottom - 48,
                                groupBar_);
        }
    });
}

void CSelectListDlg::ShowButtons(bool fixed) {
    const SelectListButtons b = session_.Buttons();
    struct Slot {
        int id;
        bool shown;
    };
    // From the right: "終 了(&X)" first, then the buttons of the state.
    const Slot slots[] = {
        {IDC_SELECT_CLOSE, b.close}, {IDC_SELECT_END_MOVE, b.endMove},
        {IDC_CLEAR_ALL, b.clearAll}, {IDC_SELECT_ALL, b.selectAll},
        {IDC_SELECT_SORT, b.sort},   {IDC_SELECT_MOVE, b.move},
    };
    // Placement needs the total, so the shown buttons are counted first. With only close, clear
    // all and select all shown, count is 3 and they take slots 0, 1 and 2; the hidden ones between
    // them use no slot and leave no gap.
    int count = 0;
    for (const Slot& s : slots) count += s.shown ? 1 : 0;
    int slot = 0;
    for (const Slot& s : slots) {
        HWND button = Item(s.id);
        if (button == nullptr) continue;
        fw::WindowRef(button).Show(s.shown ? SW_SHOW : SW_HIDE);
        if (!s.shown) continue;
        if (fixed)
            PlaceBottomButtonFixed(hwnd(), button, slot, count, 0);
        else
            PlaceBottomButton(hwnd(), button, slot, count, 0);
        ++slot;
    }
}

void CSelectListDlg::Redraw() {
    Invalidate(false);
}

bool CSelectListDlg::OnSize(UINT, int, int) {
    // WM_SIZE can arrive while the dialog is still being created, before the buttons exist or the
    // list has its line height.
    if (Item(IDC_SELECT_CLOSE) == nullptr || list_.lineHeight == 0) return false;
    LayoutLists();
    ShowButtons(false);
    Invalidate();
    return false;
}

bool CSelectListDlg::OnPaint() {
    PaintCanvas(hwnd(), ListFont(hwnd()), [&](Canvas& canvas) {
        list_.DrawHeaderFixed(canvas);
        list_.DrawRows(canvas);
        list_.FillEmptyRows(canvas);
        if (groupMode_ > 0) {
            groups_.DrawHeaderFixed(canvas);
            groups_.DrawRows(canvas);
        }
    });
    return true;
}

bool CSelectListDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    const int group = groupMode_ > 0 ? groups_.HitTest(x, y) : -1;
    if (group >= 0) {
        const int kind = session_.flagKind;
        // Members are ticked only outside a move and only when the kind has an array. The ticks go
        // straight into that shared array, not into a copy kept until the dialog closes.
        if (message == WM_LBUTTONDBLCLK && session_.moveState == 0 && kind >= 0 &&
            kind < kRowFlagKinds && g_rowFlagArrays[kind] != nullptr)
            TickGroupMembers(PickKindOf(session_.kind), group, g_rowFlagArrays[kind],
                             g_rowFlagLengths[kind]);
        Redraw();
        return true;
    }
    // Windows sends a button-down before the double click, so the row has already had its click;
    // handling this one too would apply it twice.
    if (message != WM_LBUTTONDOWN) return true;
    const int row = list_.HitTest(x, y);
    if (row < 0) return true;
    // Read before ClickRow, so that the test below goes by the state the click found.
    const int wasMoving = session_.moveState;
    session_.ClickRow(row);
    // After a move the rows stand in their new order.
    if (wasMoving == 2) ResetList();
    Redraw();
    return true;
}

bool CSelectListDlg::OnVScroll(int code, int thumb, HWND control) {
    const int position = static_cast<short>(thumb);
    // Both tables get every scroll message, and the results are combined so that a change in
    // either one redraws.
    int changed = list_.OnVScroll(code, position, listBar_.FromControl(control), listBar_);
    if (groupMode_ > 0)
        changed |= groups_.OnVScroll(code, position, groupBar_.FromControl(control), groupBar_);
    if (changed != 0) Redraw();
    return true;
}

void CSelectListDlg::Sort() {
    // Stays -1 when the key dialog is cancelled and for kinds that have no key dialog. The
    // session's Sort is called even then, with rooms passing the user's yes or no instead of a
    // key.
    int key = -1;
    bool roomsConfirmed = false;
    if (session_.kind == kSelectClasses || session_.kind == kSelectTeachers) {
        CSortItemsDlg keys(session_.kind == kSelectClasses ? SCREEN_CLASS_INFO
                                                           : SCREEN_TEACHER_INFO);
        if (keys.DoModal(hwnd()) == IDOK) key = keys.result;
    } else if (session_.kind == kSelectRooms) {
        roomsConfirmed = CurrentHost().AskYesNo("ソートしてよろしいですか。", "順序");
    }
    session_.Sort(key, roomsConfirmed);
    ResetList();
    Redraw();
}

void CSelectListDlg::Close(INT_PTR result) {
    // The session finishes its work before the dialog ends, so the caller of DoModal finds it
    // done, whether the result is OK or Cancel.
    session_.Close();
    EndDialog(result);
}

bool CSelectListDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_SELECT_ALL:
            FillRowFlags(session_.flagKind, 0);
            Redraw();
            return true;
        case IDC_CLEAR_ALL:
            ClearRowFlags(session_.flagKind);
            Redraw();
            return true;
        case IDC_SELECT_MOVE:
            session_.BeginMove();
            ShowButtons(true);
            return true;
        case IDC_SELECT_END_MOVE:
            session_.EndMove();
            ShowButtons(true);
            Redraw();
            return true;
        case IDC_SELECT_SORT:
            Sort();
            return true;
        case IDC_SELECT_CLOSE:
            Close(IDOK);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

}  // namespace kvr::app
