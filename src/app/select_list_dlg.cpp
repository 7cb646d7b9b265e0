#include "app/select_list_dlg.h"

#include <vector>

#include "app/display_fonts.h"
#include "app/sort_items_dlg.h"
#include "app/window_layout.h"
#include "app_rules/pick_list_rows.h"
#include "app_rules/row_flags.h"
#include "construction/sheet_change_files.h"
#include "data/span_sync.h"
#include "data/work_areas.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/message_box.h"
#include "pickers_ids.h"

namespace kvr::app {

namespace {

std::string CaptionOf(int kind) {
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

// The pick list's kind of the same entities, for the group members.
int PickKindOf(int kind) {
    return kind == 3 ? kPickStudents : kind;
}

}  // namespace

CSelectListDlg::CSelectListDlg(int kind, int flagKind, HWND /*parent*/)
    : fw::Dialog(IDD_SELECT_LIST), kind_(kind), flagKind_(flagKind) {
    session_.kind = kind;
    session_.flagKind = flagKind;
}

bool CSelectListDlg::HasGroupList() const {
    return noGroupList != 1 && (kind_ == 0 || kind_ == 1 || kind_ == 3);
}

void CSelectListDlg::ResetMainList() {
    main_.SetMode(kind_ == 3 ? CODELIST_STUDENT : kind_);
    main_.SelectFlagArray(flagKind_);
    main_.SetAttr(LIST_ATTR_FLAG_MODE, 1);
}

void CSelectListDlg::Layout() {
    RECT client{};
    GetClientRect(hwnd(), &client);
    fw::ClientDC dc(hwnd());
    fw::SelectGuard font(dc.get(), g_smallFont);
    fw::GdiCanvas canvas(dc.get());
    main_.LayoutForModeFixed(canvas, 18, 12, client.right, client.bottom - 12, mainBar_);
    if (HasGroupList())
        group_.LayoutFixed(canvas, 138, 12, client.right, client.bottom - 48, groupBar_);
}

void CSelectListDlg::ShowButtons(bool fixed) {
    const SelectListButtons b = session_.Buttons();
    const struct {
        int id;
        bool shown;
    } buttons[] = {{IDC_SELECT_CLOSE, b.close},   {IDC_CLEAR_ALL, b.clearAll},
                   {IDC_SELECT_ALL, b.selectAll}, {IDC_SELECT_SORT, b.sort},
                   {IDC_SELECT_MOVE, b.move},     {IDC_SELECT_END_MOVE, b.endMove}};
    int count = 0;
    for (const auto& button : buttons) count += button.shown ? 1 : 0;
    auto place = fixed ? PlaceBottomButtonFixed : PlaceBottomButton;
    int slot = 0;
    for (const auto& button : buttons) {
        ShowWindow(Item(button.id), button.shown ? SW_SHOW : SW_HIDE);
        if (button.shown) place(hwnd(), Item(button.id), slot++, count, 0);
    }
}

bool CSelectListDlg::OnInitDialog() {
    SetText(CaptionOf(kind_));
    session_.toggleAllowed = toggleAllowed;
    session_.noGroupList = noGroupList;
    session_.sheetIndex = SheetIndexOfScreenType(g_currentScreenType);
    session_.orderChanged = 0;
    mainBar_.Attach(Item(IDC_SELECT_LIST_BAR));
    groupBar_.Attach(Item(IDC_SELECT_GROUP_BAR));
    ResetMainList();
    main_.SetAttr(LIST_ATTR_TOP, 12);
    main_.SetAttr(LIST_ATTR_LEFT, 18);
    if (HasGroupList()) {
        group_.SetAttr(LIST_ATTR_COLUMNS, 1);
        group_.SetAttr(LIST_ATTR_COLUMN_WIDTH, 10, 0);
        group_.SetHeadings(kind_ == 0 ? "学  年@" : kind_ == 1 ? "教  科@" : "クラス@");
        SetListTableMode(group_, kind_ == 0 ? 1 : kind_ == 1 ? 2 : 3);
        group_.SetAttr(LIST_ATTR_ROWS, group_.RowCountForMode());
        group_.SetAttr(LIST_ATTR_TOP, 12);
        group_.SetAttr(LIST_ATTR_LEFT, 138);
    } else {
        ShowWindow(groupBar_.hwnd(), SW_HIDE);
    }
    Layout();
    ShowButtons(true);
    return true;
}

void CSelectListDlg::Redraw() {
    InvalidateRect(hwnd(), nullptr, FALSE);
}

bool CSelectListDlg::OnPaint() {
    fw::PaintDC paint(hwnd());
    fw::SelectGuard font(paint.get(), g_smallFont);
    fw::GdiCanvas canvas(paint.get());
    main_.DrawHeaderFixed(canvas);
    main_.DrawRows(canvas);
    main_.FillEmptyRows(canvas);
    if (HasGroupList()) {
        group_.DrawHeaderFixed(canvas);
        group_.DrawRows(canvas);
    }
    return true;
}

bool CSelectListDlg::OnSize(UINT, int, int) {
    if (main_.lineHeight == 0) return false;
    Layout();
    ShowButtons(false);
    InvalidateRect(hwnd(), nullptr, TRUE);
    return false;
}

bool CSelectListDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_VSCROLL) return false;
    const int code = LOWORD(wParam);
    const int position = static_cast<short>(HIWORD(wParam));
    int changed = main_.OnVScroll(code, position, mainBar_.FromMessage(lParam), mainBar_);
    if (HasGroupList())
        changed |= group_.OnVScroll(code, position, groupBar_.FromMessage(lParam), groupBar_);
    if (changed) Redraw();
    result = 0;
    return true;
}

bool CSelectListDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    if (HasGroupList()) {
        const int group = group_.HitTest(x, y);
        if (group >= 0) {
            if (message == WM_LBUTTONDBLCLK && session_.moveState == 0) {
                const int length =
                    flagKind_ >= 0 && flagKind_ < kRowFlagKinds ? g_rowFlagLengths[flagKind_] : 0;
                TickGroupMembers(PickKindOf(kind_), group,
                                 length > 0 ? g_rowFlagArrays[flagKind_] : nullptr, length);
            }
            Redraw();
            return true;
        }
    }
    if (message != WM_LBUTTONDOWN) return true;
    const int row = main_.HitTest(x, y);
    if (row < 0) return true;
    const int before = session_.moveState;
    if (session_.ClickRow(row) == 1) {
        if (before == 2) ResetMainList();
        if (session_.moveState == 2) main_.SetCurrentRow(session_.source - 1);
        Redraw();
    }
    return true;
}

void CSelectListDlg::OnSort() {
    int key = -1;
    bool roomsConfirmed = false;
    if (kind_ == 0 || kind_ == 1) {
        CSortItemsDlg dialog(kind_ == 0 ? 206 : 208, hwnd());
        if (dialog.DoModal(hwnd()) == IDOK) key = dialog.result;
    } else if (kind_ == 2) {
        roomsConfirmed = fw::MessageBoxSjis(hwnd(), "ソートしてよろしいですか。", "順序",
                                            MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    session_.Sort(key, roomsConfirmed);
    ResetMainList();
    Redraw();
}

void CSelectListDlg::OnClose() {
    session_.Close();
    EndDialog(IDOK);
}

bool CSelectListDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_SELECT_ALL:
            FillRowFlags(flagKind_, 0);
            Redraw();
            return true;
        case IDC_CLEAR_ALL:
            ClearRowFlags(flagKind_);
            Redraw();
            return true;
        case IDC_SELECT_MOVE:
            session_.BeginMove();
            ShowButtons(true);
            return true;
        case IDC_SELECT_END_MOVE:
            session_.EndMove();
            ShowButtons(true);
            ResetMainList();
            Redraw();
            return true;
        case IDC_SELECT_SORT:
            OnSort();
            return true;
        case IDC_SELECT_CLOSE:
            OnClose();
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

}  // namespace kvr::app
