/*
 * Shows one elective group as a box of head values above a table of its member subjects, one
 * column per frame after the fixed ones. group_ is copied from g_currentElectiveGroup when the
 * screen opens and when rows move, and the head and member rows are read afresh through it
 * whenever they are needed. Adding or deleting a subject therefore only has to renew the row
 * count, the scroll range and the head values before repainting. A change that can alter the
 * number of frames goes through LayoutList instead.
 */
#include "master/ui/elective_group_detail_view.h"

#include <memory>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/screen_opener.h"
#include "app/view_canvas.h"
#include "app_rules/environment_file.h"
#include "app_rules/screen_entry.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "controls/list_scroll_message.h"
#include "data/elective_groups.h"
#include "data/settings.h"
#include "data/tables.h"
#include "elective_groups_ids.h"
#include "kvr2014_ids.h"
#include "master/elective_group_detail.h"
#include "master/member_pick.h"
#include "master/ui/elective_group_dlg.h"
#include "master/ui/panel_labels.h"
#include "master/ui/pick_subject_dlg.h"
#include "master/ui/selection_list_view.h"
#include "master/ui/setup_metrics.h"
#include "master_ids.h"

namespace kvr::master_ui {

namespace {

constexpr int kElectiveGroupDetailScreenType = SCREEN_ELECTIVE_GROUP_DETAIL;
constexpr int kElectiveGroupDetailOpenListCommand = 32863;
constexpr int kOpenSelectionListCommand = 32868;
constexpr const char* kElectiveGroupDetailCaption = "選択群詳細設定";

// Labels and values of the box, in character widths and half rows:
// left, right, top (half rows from the client top).
struct BoxCell {
    int left, right, top;
};
constexpr BoxCell kLabelCells[3] = {{2, 8, 2}, {36, 42, 2}, {2, 12, 5}};
constexpr const char* kLabels[3] = {"名称", "科目数", "合計単位数"};
constexpr BoxCell kValueCells[3] = {{13, 33, 2}, {43, 49, 2}, {13, 23, 5}};

}  // namespace

CElectiveGroupDetailView::CElectiveGroupDetailView()
    : PaintedListView(IDD_ELECTIVE_GROUP_DETAIL, kElectiveGroupDetailScreenType) {
    // Closing the screen normally brings back the group list; OnShowSelectionList clears this when
    // it leaves for another screen.
    SetReturnCommand(kElectiveGroupDetailOpenListCommand);
    OnCommandId(ID_RECORD_NEW, [this] { OnAddSubject(); });
    OnCommandId(ID_RECORD_DELETE, [this] { OnDeleteSubject(); });
    OnCommandId(ID_SELECTION_STATUS, [this] { OnShowSelectionList(); });
    OnCommandId(ID_ELECTIVE_GROUP_RENAME, [this] { OnEditGroup(); });
}

// The group may have another index after rows move, so it is taken again before anything is read
// through it. The layout is redone too, since both the frame count and the member count depend on
// the group.
void CElectiveGroupDetailView::FollowRows(const RowMoves&) {
    group_ = g_currentElectiveGroup;
    UpdateGroupValues();
    LayoutList();
    Invalidate();
}

void CElectiveGroupDetailView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    // Set before the calls below, which all but LayoutLabels read the group through group_. The
    // two bars must be attached before LayoutList hands them to the table.
    group_ = g_currentElectiveGroup;
    bar_.Attach(Item(IDC_ELECTIVE_ROWS_BAR));
    framesBar_.Attach(Item(IDC_ELECTIVE_FRAMES_BAR));
    LayoutLabels();
    UpdateGroupValues();
    LayoutList();
}

void CElectiveGroupDetailView::LayoutLabels() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    const int w = m.charWidth;
    const int h = m.rowHeight;
    box_.SetRect(w, h / 2, 59 * w, h / 2 + 4 * h);
    box_.look = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        // Tops count half rows: with characters 8 wide and rows 16 high, {2, 12, 5} gives left 16,
        // right 96, top 5 * 16 / 2 = 40 and bottom 56. That stays inside the box, which runs from
        // 8 to 72.
        const BoxCell& l = kLabelCells[k];
        SetPanelCaption(labels_[k], l.left * w, l.top * h / 2, l.right * w, l.top * h / 2 + h,
                        kLabels[k]);
        const BoxCell& v = kValueCells[k];
        SetPanelValue(values_[k], v.left * w, v.top * h / 2, v.right * w, v.top * h / 2 + h);
    }
}

void CElectiveGroupDetailView::UpdateGroupValues() {
    const ElectiveGroupHeadValues head = ElectiveGroupHead(group_);
    values_[0].SetText(head.name);
    values_[1].SetText(head.memberCount);
    values_[2].SetText(head.totalUnits);
}

void CElectiveGroupDetailView::LayoutList() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    RECT client = ClientRect();
    const ElectiveGroupHeadValues head = ElectiveGroupHead(group_);
    subjects_.SetAttr(LIST_ATTR_TOP, 5 * m.rowHeight);
    subjects_.SetAttr(LIST_ATTR_LEFT, m.charWidth);
    subjects_.SetAttr(LIST_ATTR_COLUMN_WIDTH, g_nameDisplayLength, 0);
    subjects_.SetAttr(LIST_ATTR_COLUMN_WIDTH, 8, 1);
    subjects_.SetAttr(LIST_ATTR_COLUMN_WIDTH, 6, 2);
    subjects_.SetAttr(LIST_ATTR_COLUMN_WIDTH, 8, 3);
    subjects_.SetAttr(ELECTIVE_ATTR_FRAMES, head.frames);
    subjects_.SetAttr(LIST_ATTR_CURSOR_MODE, 1);
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) {
        // When the window cannot take every frame, only those that fit become columns and the rest
        // are reached by scrolling. With 4 fixed columns, 8 frames and room for 9 columns, 9 < 12
        // makes it narrow and 5 frames are visible. The max keeps the count at 0 when not even the
        // fixed columns fit. A narrow table also ends one row higher, 5.5 rows above the client
        // bottom instead of 4.5.
        const int fit = subjects_.FitColumns(client.right, canvas);
        const int fixed = CElectiveSubjectListTable::kFixedColumns;
        const bool narrow = fit < fixed + head.frames;
        const int visible = narrow ? std::max(fit - fixed, 0) : head.frames;
        const int margin = narrow ? m.rowHeight * 11 / 2 : m.rowHeight * 9 / 2;
        subjects_.SetAttr(LIST_ATTR_COLUMNS, fixed + visible);
        subjects_.SetAttr(LIST_ATTR_ROWS, static_cast<int>(ElectiveGroupMemberRows(group_).size()));
        subjects_.Layout(canvas, 2 * m.charWidth, m.rowHeight, client.right, client.bottom - margin,
                         bar_, framesBar_);
    });
}

void CElectiveGroupDetailView::DrawMemberRows(Canvas& canvas) {
    const ElectiveGroupHeadValues head = ElectiveGroupHead(group_);
    subjects_.DrawHeader(canvas);
    subjects_.DrawFrameRules(canvas, head.boundaryMask);
    const std::vector<ElectiveMemberRow> rows = ElectiveGroupMemberRows(group_);
    const int fixed = CElectiveSubjectListTable::kFixedColumns;
    for (int row = std::max(subjects_.firstRow, 0);
         row < static_cast<int>(rows.size()) && subjects_.IsRowVisible(row); ++row) {
        const ElectiveMemberRow& r = rows[static_cast<std::size_t>(row)];
        // An absent member still takes a line of blank cells, so table rows keep the same numbers
        // as the member rows.
        if (!r.present) {
            for (int j = 0; j < subjects_.columnCount; ++j) subjects_.DrawCell(canvas, j, row, "");
            continue;
        }
        subjects_.DrawCell(canvas, 0, row, r.name);
        subjects_.DrawCell(canvas, 1, row, r.teachers);
        subjects_.DrawCell(canvas, 2, row, r.units);
        subjects_.DrawCell(canvas, 3, row, r.students);
        // Columns after the fixed ones show frames from firstFrame on: with 4 fixed columns and
        // firstFrame 3, column 5 shows frame 3 + 5 - 4 = 4.
        for (int c = fixed; c < subjects_.columnCount; ++c) {
            subjects_.DrawStateCell(canvas, c, row,
                                    ElectiveFrameCellText(r, subjects_.firstFrame + c - fixed),
                                    r.state);
        }
    }
    subjects_.FillEmptyRows(canvas);
}

bool CElectiveGroupDetailView::OnPaint() {
    EnterScreenType(kElectiveGroupDetailScreenType);
    FollowNameLength();
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        box_.Draw(canvas);
        for (auto& label : labels_) label.Draw(canvas);
        for (auto& value : values_) value.Draw(canvas);
        DrawMemberRows(canvas);
    });
    return true;
}

bool CElectiveGroupDetailView::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    const int hit = subjects_.HitTestBoundary(x, y);
    // A hit of 0 or more goes on with the table's currentColumn, while a negative hit carries its
    // column negated. With 4 fixed columns, hits -1 to -3 are ignored and -4 is passed on as
    // column 4.
    if (hit >= 0 || hit <= -CElectiveSubjectListTable::kFixedColumns) {
        ApplyElectiveTableHit(group_, hit, hit >= 0 ? subjects_.currentColumn : -hit,
                              subjects_.firstFrame);
        Invalidate(false);
    }
    return true;
}

// Handed to the picker as its callback, so it runs while OnAddSubject is still waiting in Run. The
// row count is set before the scroll range that is worked out from it.
void CElectiveGroupDetailView::OnSubjectAdded() {
    subjects_.SetAttr(LIST_ATTR_ROWS, static_cast<int>(ElectiveGroupMemberRows(group_).size()));
    subjects_.UpdateScrollRange(bar_);
    UpdateGroupValues();
    Invalidate(false);
}

bool CElectiveGroupDetailView::OnHScroll(int code, int position, HWND control) {
    // Returning false leaves the scrolling of other controls to be handled elsewhere; a repaint
    // follows only when the table reports a change.
    if (framesBar_.FromControl(control) == nullptr) return false;
    if (subjects_.OnHScroll(code, controls::ThumbPosition(position), framesBar_) != 0)
        Invalidate(false);
    return true;
}

void CElectiveGroupDetailView::OnAddSubject() {
    CPickSubjectDlg picker(hwnd(), kPickForElectiveGroup, group_, [this] { OnSubjectAdded(); });
    picker.SetOpeningPlace(MeasureSetupFont(hwnd()).charWidth * 38, 0);
    picker.Run();
    FinishMemberPicking(kPickForElectiveGroup);
    // Read once more after FinishMemberPicking, so the box shows the state the picking ends in.
    UpdateGroupValues();
    Invalidate(false);
}

void CElectiveGroupDetailView::OnDeleteSubject() {
    if (!CurrentHost().AskYesNo("削除してもよろしいですか。", "選択群科目の削除")) return;
    // A negative result means nothing was removed, and the table stays as it is.
    if (DeleteElectiveGroupSubject(group_, subjects_.currentRow) < 0) return;
    subjects_.SetAttr(LIST_ATTR_ROWS, static_cast<int>(ElectiveGroupMemberRows(group_).size()));
    subjects_.UpdateScrollRange(bar_);
    UpdateGroupValues();
    Invalidate();
}

void CElectiveGroupDetailView::OnEditGroup() {
    CElectiveGroupDlg dialog(group_);
    if (dialog.DoModal(hwnd()) != IDOK) return;
    UpdateGroupValues();
    // The dialog can change the units, which set the number of frames, so the columns have to be
    // laid out again and not just repainted.
    LayoutList();
    Invalidate();
}

void CElectiveGroupDetailView::OnShowSelectionList() {
    // Cleared before the frame closes; otherwise closing would also call up the group list,
    // alongside the selection list asked for by the posted command.
    SetReturnCommand(0);
    app::PostFrameCommand(kOpenSelectionListCommand);
    app::CloseScreenFrame(hwnd());
}

std::string CElectiveGroupDetailView::DocumentTitle() const {
    return kElectiveGroupDetailCaption;
}

void OpenElectiveGroupDetail(HWND listView, int group) {
    // Set before the screen is replaced, because the new view takes its group from here in
    // OnInitialUpdate.
    g_currentElectiveGroup = group;
    app::ReplaceScreen(listView, 194);
}

}  // namespace kvr::master_ui
