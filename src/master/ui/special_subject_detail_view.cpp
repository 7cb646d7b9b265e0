/*
 * Shows one special subject as a painted panel of properties above a list of its member subjects.
 * head_ is taken from g_specialSubjectRow, and both the panel texts and the list's row count are
 * derived from it. Member cells are fetched during painting, but the panel and row count are
 * stored, so the code that adds or removes a member refreshes both before repainting. Members of a
 * subject made from an elective group cannot be added or removed here, while renaming stays
 * available.
 */
#include "master/ui/special_subject_detail_view.h"

#include <memory>

#include "app/main_frame.h"
#include "app/screen_opener.h"
#include "app/view_canvas.h"
#include "app_rules/environment_file.h"
#include "app_rules/screen_entry.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "data/settings.h"
#include "data/special_subjects.h"
#include "data/tables.h"
#include "kvr2014_ids.h"
#include "master/member_pick.h"
#include "master/special_subject_list.h"
#include "master/ui/pick_subject_dlg.h"
#include "master/ui/piece_pairs_view.h"
#include "master/ui/setup_metrics.h"
#include "master/ui/special_subject_change_dlg.h"

namespace kvr::master_ui {

namespace {

constexpr int kSpecialSubjectDetailScreenType = SCREEN_SPECIAL_SUBJECT_DETAIL;
constexpr int kOpenListCommand = 32781;
// The 0 is a placeholder: LayoutList gives the first column the configured name length instead.
constexpr int kMemberWidths[7] = {0, 3, 8, 8, 3, 3, 3};

// Panel cells: label column and value column of each, in character widths,
// and the line (0-2).
struct PanelCell {
    const char* label;
    int labelX;
    int valueX;
    int line;
};
// The order must match the texts from SpecialSubjectPanelValues, which are assigned by index. The
// code also treats positions 0 and 6 as wider cells and position 5 as the one drawn only in week
// mode 3.
constexpr PanelCell kPanel[7] = {
    {"特別科目名", 2, 12, 0}, {"科目数", 24, 31, 0}, {"ｸﾗｽ数", 2, 9, 1}, {"連続数", 14, 21, 1},
    {"単位数", 26, 33, 1},    {"増減数", 38, 45, 1}, {"属性", 2, 9, 2},
};

}  // namespace

CSpecialSubjectDetailView::CSpecialSubjectDetailView()
    : PaintedListView(IDD_SPECIAL_SUBJECT_DETAIL, kSpecialSubjectDetailScreenType) {
    SetReturnCommand(kOpenListCommand);
    // The enabling tests here are repeated in OnAddMember and OnDeleteMember, which are public and
    // can be called without the menu; keep the two in step.
    OnCommandId(
        ID_RECORD_NEW, [this] { OnAddMember(); },
        [this](fw::CommandState& state) { state.Enable(!IsElective()); });
    OnCommandId(
        ID_RECORD_DELETE, [this] { OnDeleteMember(); },
        [this](fw::CommandState& state) { state.Enable(!IsElective() && members_.rowCount > 0); });
    OnCommandId(ID_SPECIAL_SUBJECT_RENAME, [this] { OnRename(); });
}

bool CSpecialSubjectDetailView::IsElective() const {
    return IsElectiveSpecialSubject(head_) != 0;
}

// Takes the new row from g_specialSubjectRow rather than from the argument. The list is laid out
// again because the row count may differ.
void CSpecialSubjectDetailView::FollowRows(const RowMoves&) {
    head_ = g_specialSubjectRow;
    FillPanel();
    LayoutList();
    Invalidate();
}

void CSpecialSubjectDetailView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    // Everything below reads head_, and LayoutList passes the bar, so both are ready first.
    head_ = g_specialSubjectRow;
    bar_.Attach(Item(IDC_MEMBER_LIST_BAR));
    LayoutPanel();
    FillPanel();
    LayoutList();
}

void CSpecialSubjectDetailView::LayoutPanel() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    // Without week mode 3 the cell that starts at character 38 is not drawn, so the frame can end
    // at 37.
    const int right = g_weekMode == 3 ? 49 : 37;
    frame_.SetRect(m.charWidth, m.rowHeight / 2, m.charWidth * right, m.rowHeight * 11 / 2);
    frame_.look = 1;
    for (int k = 0; k < 7; ++k) {
        const PanelCell& cell = kPanel[k];
        const int y = m.rowHeight * (1 + cell.line * 3 / 2);
        CPaintedButton& label = labels_[static_cast<std::size_t>(k)];
        label.SetRect(m.charWidth * cell.labelX, y, m.charWidth * cell.valueX - 2,
                      y + m.rowHeight - 2);
        label.SetText(cell.label);
        label.look = 9;
        label.transparent = 1;
        CPaintedButton& value = values_[static_cast<std::size_t>(k)];
        // Widths in characters: 9 for the name, 27 for the attributes, 5 for each number.
        const int width = k == 0 ? 9 : (k == 6 ? 27 : 5);
        value.SetRect(m.charWidth * cell.valueX, y, m.charWidth * (cell.valueX + width),
                      y + m.rowHeight - 2);
        value.look = 1;
        value.textColour = 0xFF0000;
    }
}

void CSpecialSubjectDetailView::FillPanel() {
    // A special subject deleted elsewhere leaves the panel empty.
    const std::vector<std::string> texts = SpecialSubjectPanelValues(head_);
    // Loops over the cells, not the texts, so that a short or empty result blanks the remaining
    // cells instead of leaving the previous subject's values.
    for (std::size_t k = 0; k < values_.size(); ++k)
        values_[k].SetText(k < texts.size() ? texts[k] : std::string());
}

void CSpecialSubjectDetailView::LayoutList() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    RECT client = ClientRect();
    // Starts below the panel, whose frame ends at 5.5 row heights.
    members_.SetAttr(LIST_ATTR_TOP, m.rowHeight * 6);
    members_.SetAttr(LIST_ATTR_LEFT, m.charWidth);
    members_.SetAttr(LIST_ATTR_COLUMNS, 7);
    // Set at every layout, so a changed name length takes effect the next time the list is laid
    // out.
    members_.SetAttr(LIST_ATTR_COLUMN_WIDTH, g_nameDisplayLength, 0);
    for (int j = 1; j < 7; ++j) members_.SetAttr(LIST_ATTR_COLUMN_WIDTH, kMemberWidths[j], j);
    members_.SetHeadings(kMemberListHeadings);
    // The row count goes in before Layout, which is also given the scroll bar.
    members_.SetAttr(LIST_ATTR_ROWS, CountSpecialSubjectMemberRows(head_));
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) {
        members_.Layout(canvas, 0, 0, 0, client.bottom - m.rowHeight / 2, bar_);
    });
}

bool CSpecialSubjectDetailView::OnPaint() {
    EnterScreenType(kSpecialSubjectDetailScreenType);
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        frame_.Draw(canvas);
        for (int k = 0; k < 7; ++k) {
            if (k == 5 && g_weekMode != 3) continue;
            labels_[static_cast<std::size_t>(k)].Draw(canvas);
            values_[static_cast<std::size_t>(k)].Draw(canvas);
        }
        members_.DrawHeader(canvas);
        // Stops at the end of the list or of the visible area, whichever comes first: with 12
        // members, firstRow 5 and 10 visible rows, it draws rows 5 to 11.
        for (int row = members_.firstRow;
             row < members_.rowCount && row < members_.firstRow + members_.visibleRows; ++row) {
            const auto cells = SpecialSubjectMemberCells(head_, row);
            for (int j = 0; j < 7; ++j)
                members_.DrawCell(canvas, j, row, cells[static_cast<std::size_t>(j)]);
        }
        members_.FillEmptyRows(canvas);
    });
    return true;
}

// Called back by the picker. A new member changes only the row count, the scroll range and the
// panel, so the list is not laid out again.
void CSpecialSubjectDetailView::OnMemberAdded() {
    members_.SetAttr(LIST_ATTR_ROWS, CountSpecialSubjectMemberRows(head_));
    members_.UpdateScrollRange(bar_);
    FillPanel();
    Invalidate(false);
}

void CSpecialSubjectDetailView::OnAddMember() {
    if (IsElective()) return;
    // A full table is reported before the picker opens, so that nobody picks subjects that cannot
    // be stored.
    if (g_specialSubjectCount >= g_maxSpecialSubjects) {
        CurrentHost().ShowText("これ以上は設定できません。", "特別科目設定（詳細）",
                               MessageIcon::kInformation);
        return;
    }
    // The callback captures this view. The picker is a local object, so it is gone by the time
    // this method returns.
    CPickSubjectDlg picker(hwnd(), SCREEN_SPECIAL_SUBJECT_DETAIL, head_,
                           [this] { OnMemberAdded(); });
    picker.SetOpeningPlace(MeasureSetupFont(hwnd()).charWidth * 38, 0);
    picker.Run();
    FinishMemberPicking(kPickForSpecialSubject);
    // Filled once more because FinishMemberPicking runs after the last callback.
    FillPanel();
    Invalidate(false);
}

void CSpecialSubjectDetailView::OnDeleteMember() {
    if (IsElective() || members_.rowCount <= 0) return;
    // When nothing was deleted, the row count, scroll range and panel still hold and are left
    // alone.
    if (DeleteSpecialSubjectMemberAt(head_, members_.currentRow)) {
        members_.SetAttr(LIST_ATTR_ROWS, CountSpecialSubjectMemberRows(head_));
        members_.UpdateScrollRange(bar_);
        FillPanel();
    }
    Invalidate();
}

void CSpecialSubjectDetailView::OnRename() {
    CSpecialSubjectDlg dialog(head_);
    // The dialog returns IDOK only after a change was registered. The members are not touched by
    // it, so refilling the panel is enough.
    if (dialog.DoModal(hwnd()) == IDOK) {
        FillPanel();
        Invalidate();
    }
}

std::string CSpecialSubjectDetailView::DocumentTitle() const {
    return "特別科目設定（詳細）";
}

void OpenSpecialSubjectDetail(HWND listView, int head) {
    // Set before the screen is replaced, because the new view reads its subject from here in
    // OnInitialUpdate.
    g_specialSubjectRow = head;
    app::ReplaceScreen(listView, kSpecialSubjectDetailScreenType);
}

}  // namespace kvr::master_ui
