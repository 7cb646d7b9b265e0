/*
 * Keeps an array of int flags and the marks of the item list in step. A click on an item writes
 * the marks into the flags, while a double click on a group and the select-all and clear-all
 * commands change the flags directly. Each of these paths ends in ShowFlags, which sets the marks
 * again from the array, so the array decides and the list only shows it.
 */
#include "app/pick_list_dlg.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_rules/pick_list_rows.h"
#include "data/work_areas.h"
#include "framework/window_ops.h"
#include "pickers_ids.h"

namespace kvr::app {

namespace {

// A COLORREF holds blue, green and red from the high byte down, so 0xE0FFFF is a pale yellow and
// 0xFF0000 a pure blue.
constexpr COLORREF kListBack = 0xE0FFFF;
constexpr COLORREF kListText = 0xFF0000;

}  // namespace

CPickListDlg::CPickListDlg(int kind, int flagKind, HWND /*parent*/)
    : fw::Dialog(IDD_PICK_LIST), kind_(kind), flagKind_(flagKind) {}

// Null when flagKind_ lies outside the table of arrays; FlagCount is then 0, so the loops here
// that index the array do not run.
int* CPickListDlg::Flags() const {
    if (flagKind_ < 0 || flagKind_ >= kRowFlagKinds) return nullptr;
    return g_rowFlagArrays[flagKind_];
}

// The smaller of rows and array length: 40 names against 30 flags give 30, and rows 30 to 39 have
// no flag behind them.
int CPickListDlg::FlagCount() const {
    if (Flags() == nullptr) return 0;
    return std::min(itemCount_, g_rowFlagLengths[flagKind_]);
}

bool CPickListDlg::OnInitDialog() {
    const std::string caption = PickListCaption(kind_);
    SetText(caption);
    items_.Attach(hwnd(), IDC_PICK_LIST_ITEMS);
    groups_.Attach(hwnd(), IDC_PICK_LIST_GROUPS);
    items_.SetColours(kListBack, kListText);
    groups_.SetColours(kListBack, kListText);
    const fw::ReportList::Column itemColumn[] = {{caption, 130, LVCFMT_LEFT}};
    items_.SetColumns(itemColumn);
    const fw::ReportList::Column groupColumn[] = {{PickGroupHeading(kind_), 130, LVCFMT_LEFT}};
    groups_.SetColumns(groupColumn);
    fw::WindowRef(Item(IDCANCEL)).Hide();

    const std::vector<std::string> names = PickItemNames(kind_);
    itemCount_ = static_cast<int>(names.size());
    items_.SetRedraw(false);
    for (const std::string& name : names) items_.AddRow(std::span<const std::string>(&name, 1));
    items_.SetRedraw(true);
    ShowFlags();

    if (kind_ == kPickRooms) {
        fw::WindowRef(groups_.hwnd()).Hide();
    } else {
        const std::vector<std::string> groups = PickGroupNames(kind_);
        for (const std::string& name : groups)
            groups_.AddRow(std::span<const std::string>(&name, 1));
        if (!groups.empty()) groups_.SetMarked(0, true);
    }
    return true;
}

// Only a flag of exactly 1 marks its row; rows past the end of the array are unmarked.
void CPickListDlg::ShowFlags() {
    const int* flags = Flags();
    const int count = FlagCount();
    for (int i = 0; i < itemCount_; ++i) items_.SetMarked(i, i < count && flags[i] == 1);
}

// Reads every row's mark, not just the clicked one, since one click can change several. ShowFlags
// then unmarks rows that have no flag.
void CPickListDlg::OnClickList1() {
    int* flags = Flags();
    const int count = FlagCount();
    for (int i = 0; i < count; ++i) flags[i] = items_.IsMarked(i) ? 1 : 0;
    ShowFlags();
}

// Leaves the focused group as the single marked one; without a focused row the index matches none
// and all marks go.
void CPickListDlg::OnClickList2() {
    const int focused = groups_.FocusedRow();
    for (int i = 0; i < groups_.RowCount(); ++i) groups_.SetMarked(i, i == focused);
}

void CPickListDlg::OnDblClkList2() {
    const int group = groups_.FocusedRow();
    if (group < 0) return;
    TickGroupMembers(kind_, group, Flags(), FlagCount());
    ShowFlags();
}

void CPickListDlg::MarkAll(bool on) {
    int* flags = Flags();
    const int count = FlagCount();
    for (int i = 0; i < count; ++i) flags[i] = on ? 1 : 0;
    ShowFlags();
}

bool CPickListDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_SELECT_ALL:
            MarkAll(true);
            return true;
        case IDC_CLEAR_ALL:
            MarkAll(false);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

bool CPickListDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    result = 0;
    if (header.idFrom == IDC_PICK_LIST_ITEMS && header.code == NM_CLICK) {
        OnClickList1();
        return true;
    }
    if (header.idFrom == IDC_PICK_LIST_GROUPS && header.code == NM_CLICK) {
        OnClickList2();
        return true;
    }
    if (header.idFrom == IDC_PICK_LIST_GROUPS && header.code == NM_DBLCLK) {
        OnDblClkList2();
        return true;
    }
    return false;
}

}  // namespace kvr::app
