/*
 * Lists the inter-subject conditions in a painted table and lets the user add, delete and change
 * them. OnInitialUpdate sets the table up and raises initialised_, which holds back painting and
 * resizing until then. The cells are not stored here: OnPaint asks CellText for each visible one,
 * so an edit only needs the row count brought up to date and a repaint, which RowsChanged does.
 * Table rows count from 0 and conditions from 1, so a row gains one before it reaches the editing
 * functions.
 */
#include "construction/ui/subject_pairs_view.h"

#include "app/display_fonts.h"
#include "app/screen_opener.h"
#include "app/view_canvas.h"
#include "app_rules/environment_file.h"
#include "base/screen_types.h"
#include "conditions_ids.h"
#include "construction/subject_pair_editing.h"
#include "construction/ui/screen_metrics.h"
#include "construction/ui/subject_pick_dlg.h"
#include "data/tables.h"
#include "framework/message_box.h"
#include "framework/window_ops.h"

namespace kvr::ui {

namespace {

// A display length from 8 to 20 is used as it is; 7 or 21 gives 8. LayoutList and CellText both
// take the length from here, so column width and cell text agree.
int NameLength() {
    return g_nameDisplayLength >= 8 && g_nameDisplayLength <= 20 ? g_nameDisplayLength : 8;
}

constexpr int kFormButtons[] = {IDC_PAIR_NEW_BUTTON, IDC_PAIR_DELETE_BUTTON, IDC_PAIR_END_DELETE,
                                IDC_PAIR_EXIT};

}  // namespace

SubjectPairsView::SubjectPairsView()
    : PaintedListView(IDD_SUBJECT_PAIRS, SCREEN_SUBJECT_PAIR_CONDITIONS) {
    OnCommandId(ID_PAIR_NEW, [this] { OnNew(); });
    // The second function greys the command while there is no condition; OnDelete tests the count
    // again for itself.
    OnCommandId(
        ID_PAIR_DELETE, [this] { OnDelete(); },
        [](fw::CommandState& state) { state.Enable(g_subjectPairConditionCount > 0); });
    OnCommandId(IDC_PAIR_END_DELETE, [this] { EndDelete(); });
    OnCommandId(IDC_PAIR_EXIT, [this] { app::CloseScreenFrame(hwnd()); });
}

// The bar and the table's top and left must be set before LayoutList, which lays the table out
// with them. initialised_ comes last, since OnPaint draws nothing and OnSize lays out nothing
// before it.
void SubjectPairsView::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    bar_.Attach(Item(IDC_PAIR_BAR));
    list_.cursorMode = 0;
    list_.top = RowHeight();
    list_.left = 2 * CharWidth();
    LayoutList();
    HideButtons();
    fw::WindowRef(Item(IDC_PAIR_END_DELETE)).Enable(FALSE);
    fw::WindowRef(Item(IDC_PAIR_COMBO)).Hide();
    initialised_ = true;
    RepaintList();
}

void SubjectPairsView::LayoutList() {
    const int nameLength = NameLength();
    list_.SetAttr(LIST_ATTR_COLUMNS, kPairColumns);
    const int widths[kPairColumns] = {nameLength, 10, nameLength, 14, 10};
    for (int column = 0; column < kPairColumns; ++column)
        list_.SetAttr(LIST_ATTR_COLUMN_WIDTH, widths[column], column);
    list_.SetHeadings(PairConditionHeadings());
    list_.SetAttr(LIST_ATTR_ROWS, g_subjectPairConditionCount);
    // The bottom edge stays one row above the client area's, so a height of 400 with rows of 20
    // ends the list at 380.
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        const RECT client = ClientRect();
        list_.Layout(canvas, client.left, client.top, client.right, client.bottom - RowHeight(),
                     bar_);
    });
}

void SubjectPairsView::HideButtons() {
    for (int id : kFormButtons) fw::WindowRef(Item(id)).Hide();
}

std::string SubjectPairsView::CellText(int row, int column) const {
    return PairConditionCellText(row + 1, column, NameLength());
}

// The row count goes in before the scroll range is worked out from it. A negative current row
// becomes 0.
void SubjectPairsView::RowsChanged() {
    list_.SetAttr(LIST_ATTR_ROWS, g_subjectPairConditionCount);
    list_.UpdateScrollRange(bar_);
    if (list_.currentRow < 0) list_.currentRow = 0;
    RepaintList();
}

bool SubjectPairsView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        if (!initialised_) return;
        FollowNameLength();
        list_.DrawHeader(canvas);
        // Stops at the last row or at the last visible one, whichever comes first: with 12 rows,
        // 10 visible and firstRow 5, it draws rows 5 to 11.
        for (int row = list_.firstRow;
             row < list_.rowCount && row < list_.firstRow + list_.visibleRows; ++row) {
            for (int column = 0; column < kPairColumns; ++column)
                list_.DrawCell(canvas, column, row, CellText(row, column));
        }
        list_.FillEmptyRows(canvas);
    });
    return true;
}

bool SubjectPairsView::OnSize(UINT, int, int) {
    // A size message can come before the form's controls exist, so the exit button's handle is
    // tested too.
    if (initialised_ && Item(IDC_PAIR_EXIT) != nullptr) {
        LayoutList();
        HideButtons();
        Invalidate();
    }
    return false;
}

void SubjectPairsView::OnListRow(int row) {
    if (list_.currentColumn == kPairLevelColumn) CyclePairConditionLevel(row + 1);
}

// The subject picker's own message, which no typed hook knows.
void SubjectPairsView::OnNew() {
    {
        // Every pick shows in the list at once; the picker stays open.
        CSubjectPickDlg picker([this] {
            RowsChanged();
            UpdateNow();
        });
        picker.DoModal(hwnd());
    }
    // Closing the picker after subject A alone leaves a condition without its B; it is dropped
    // here, and the list is refreshed only if there was one.
    if (DropIncompletePairCondition()) RowsChanged();
}

void SubjectPairsView::OnDelete() {
    if (g_subjectPairConditionCount < 1) return;
    deleting_ = true;
    list_.cursorMode = 1;
    const int row = list_.currentRow;
    if (row >= 0 && row < list_.rowCount) {
        // The list is painted at once, so the changed cursor mode shows before the question opens.
        // The deletion stands behind && and runs only after Yes.
        RepaintList();
        UpdateNow();
        if (fw::MessageBoxSjis(hwnd(), "削除してよろしいですか", "科目間条件設定",
                               MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES &&
            DeletePairCondition(row + 1))
            list_.SetAttr(LIST_ATTR_ROWS, g_subjectPairConditionCount);
    }
    EndDelete();
}

// OnDelete ends here whatever the answer, so the cursor mode goes back and the rows are refreshed
// after No as well.
void SubjectPairsView::EndDelete() {
    deleting_ = false;
    HideButtons();
    list_.cursorMode = 0;
    RowsChanged();
}

}  // namespace kvr::ui
