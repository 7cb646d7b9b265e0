/*
 * Shows the spans as a numbered list and passes the buttons on to the functions that add, change,
 * delete or run one. The rows follow the linked list at g_spanList in order, so selected_ is both
 * a row and the position given to SpanAt, ChangeSpan, DeleteSpan and RunSpan. Row 0 is the whole
 * year, whose cycle is changed through a dialog of its own. A nonzero result from a change or
 * deletion leads to Fill, which builds the rows anew.
 */
#include "datasets/ui/span_list_dlg.h"

#include <string>
#include <vector>

#include "app/win_host.h"
#include "base/host.h"
#include "data/data_paths.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "datasets/span_dates.h"
#include "datasets/span_list_edit.h"
#include "datasets/span_list_file.h"
#include "datasets/span_select.h"
#include "datasets/ui/span_entry_dlg.h"
#include "datasets/ui/timetable_file_dlg.h"
#include "datasets_ids.h"

namespace kvr::datasets {

namespace {

// The system's standard small images: new, delete, properties, open.
const fw::ToolButton kButtons[] = {
    {IDC_SPAN_NEW, 6, "新規"},
    {IDC_SPAN_DELETE, 5, "削除"},
    {IDC_SPAN_CHANGE, 10, "変更"},
    {IDC_SPAN_TIMETABLE, 7, "時間割"},
};

const fw::ReportList::Column kColumns[] = {{"No.", 30}, {"対象期間", 130}};

// Both fields are read as exactly four characters, with no terminator relied on: 0901 and 1231
// give 09011231, the form the entry dialog starts from.
std::string SpanDates(const SpanNode& node) {
    return std::string(node.start, 4) + std::string(node.end, 4);
}

}  // namespace

CSpanListDlg::CSpanListDlg() : fw::Dialog(IDD_SPAN_LIST) {}

bool CSpanListDlg::OnInitDialog() {
    toolBar_.CreateAcrossTop(hwnd(), IDC_SPAN_TOOLBAR, kButtons);
    list_.Attach(hwnd(), IDC_SPAN_LIST);
    list_.SetColumns(kColumns);
    list_.SetColours(RGB(255, 255, 224), RGB(0, 0, 255));
    list_.onRowClicked = [this](int row) { selected_ = row; };
    list_.onRowSelected = [this](int row) { selected_ = row; };
    Fill();
    return true;
}

// An add or a deletion can shift the positions, so an index from before could mean another span;
// the selection therefore goes back to row 0.
void CSpanListDlg::Fill() {
    list_.Clear();
    int row = 0;
    for (const SpanNode* node = g_spanList; node != nullptr; node = node->next, ++row) {
        const std::string cells[] = {std::string(node->number, 2), SpanRowText(*node)};
        list_.AddRow(cells, row);
    }
    selected_ = 0;
    list_.SelectRow(0);
}

void CSpanListDlg::Add() {
    if (MayAddSpan(m_sharedEntry) == 0) return;
    // Eight blanks stand for a start and an end not yet given, in the layout SpanDates makes.
    CSpanEntryDlg entry(std::string(8, ' '));
    if (entry.DoModal(hwnd()) != IDOK) return;
    AddSpan(entry.m_dates, entry.m_result);
    Fill();
}

void CSpanListDlg::Change() {
    if (selected_ < 0) return;
    const int changed =
        selected_ == 0 ? ChangeWholeYearCycle(hwnd()) : ChangeSpan(selected_, hwnd(), true);
    if (changed != 0) Fill();
}

void CSpanListDlg::Timetable() {
    SpanNode* node = SpanAt(selected_);
    if (selected_ < 0 || node == nullptr) return;
    // The file dialog reads and names the timetable of g_currentSpan, so the chosen span takes
    // that place for the modal run only. Without the restore, opening this dialog would switch the
    // current span. The whole year gets mode 9; other spans get mode 10, where the mark can be
    // taken off again.
    SpanNode* current = g_currentSpan;
    g_currentSpan = node;
    CTimetableFileDlg manager(node == g_spanList ? 9 : 10);
    manager.DoModal(hwnd());
    g_currentSpan = current;
}

void CSpanListDlg::Run() {
    if (g_currentScreenType != -1) {
        CurrentHost().ShowText("すべての画面を閉じてください", "期間変更",
                               MessageIcon::kInformation);
        return;
    }
    // A run that returns 0 leaves the dialog open, so another span can be chosen.
    if (RunSpan(selected_) != 0) EndDialog(IDOK);
}

bool CSpanListDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_SPAN_NEW:
                Add();
                return true;
            case IDC_SPAN_DELETE:
                if (DeleteSpan(selected_) != 0) Fill();
                return true;
            case IDC_SPAN_CHANGE:
                Change();
                return true;
            case IDC_SPAN_TIMETABLE:
                Timetable();
                return true;
            case IDC_SPAN_RUN:
                Run();
                return true;
            case IDC_SPAN_CLOSE:
                EndDialog(IDCANCEL);
                return true;
            default:
                break;
        }
    }
    return fw::Dialog::OnCommand(id, code, control);
}

bool CSpanListDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    return toolBar_.AnswerTip(header, result) || fw::Dialog::OnNotify(header, result);
}

void CSpanListDlg::OnDestroy() {
    // However the dialog ends, the list on disk follows the list in memory.
    WriteSpanListFile(JoinFolder(SpanFolderPath(g_spanList), kSpanListFileName));
    if (g_spanTitleChanged != nullptr) g_spanTitleChanged();
    fw::Dialog::OnDestroy();
}

int ChangeWholeYearCycle(HWND parent) {
    CSpanEditDlg edit;
    if (edit.DoModal(parent) != IDOK) return 0;
    return ChangeWholeYearCycleTo(edit.m_result);
}

int ChangeSpan(int n, HWND parent, bool fromList) {
    const SpanNode* node = SpanAt(n);
    // Position 0 is refused because the whole year has no dates to edit here; Change sends it to
    // ChangeWholeYearCycle instead.
    if (node == nullptr || node == g_spanList) return 0;
    CSpanEntryDlg entry(SpanDates(*node));
    if (entry.DoModal(parent) != IDOK) return 0;
    return ChangeSpanTo(n, entry.m_dates, entry.m_result, fromList);
}

void RunSpanList(HWND frame, bool sharedEntry) {
    // The host is declared before the scope that installs it, so it is destroyed after that scope
    // has ended.
    app::WinHost host;
    ScopedHost scoped(host);
    CSpanListDlg dialog;
    dialog.m_sharedEntry = sharedEntry;
    dialog.DoModal(frame);
}

}  // namespace kvr::datasets
