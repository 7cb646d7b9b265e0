/*
 * Shows how many students chose each pair of subjects in the current elective group, as a matrix
 * with the same members on both axes. Reload takes the group, its subjects and the counts
 * together, and Layout sizes the matrix from the number of subjects. Painting, cell text and
 * double clicks then share one 0-based member position, which indexes both subjects_ and counts_.
 * The display settings width_ and abbreviation_ affect only how headings and cells look, not the
 * counts.
 */
#include "master/ui/selection_list_view.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/main_frame.h"
#include "app/screen_opener.h"
#include "app/view_canvas.h"
#include "app_rules/screen_entry.h"
#include "base/screen_types.h"
#include "controls/list_scroll_message.h"
#include "display/display_change.h"
#include "display/ui/display_change_dlg.h"
#include "elective_groups_ids.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "master/elective_group_detail.h"
#include "master/selection_list.h"
#include "master/shown_detail_rows.h"
#include "master/ui/selected_students_dlg.h"
#include "master/ui/setup_metrics.h"

namespace kvr::master_ui {

namespace {

constexpr int kSelectionScreenType = SCREEN_SELECTION_LIST;
constexpr int kOpenDetailCommand = 194;

}  // namespace

CSelectionListView::CSelectionListView()
    : CScreenView(IDD_SELECTION_LIST_FORM, kSelectionScreenType) {
    SetReturnCommand(kOpenDetailCommand);
    OnCommandId(ID_SELECTION_DISPLAY_CHANGE, [this] { OnDisplayChange(); });
}

void CSelectionListView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    rowsBar_.Attach(Item(IDC_SELECTION_ROWS_BAR));
    columnsBar_.Attach(Item(IDC_SELECTION_COLUMNS_BAR), true);
    // Layout reads width_ and the size of subjects_, so the width is set and the group loaded
    // before it runs.
    width_ = 8;
    abbreviation_ = 0;
    Reload();
    Layout();
    // Set last: a size message that arrives earlier must not lay out the matrix before its bars
    // are attached and its members loaded.
    laidOut_ = true;
}

// subjects_ holds 0-based subjects while rows are named from 1, hence the added 1: subject 4 is
// named as row 5.
ScreenRows CSelectionListView::ShownRows() const {
    ScreenRows shown;
    shown.on = NamedElectiveGroup(group_);
    for (int subject : subjects_)
        shown.listed.push_back(NamedRow(&RowMoves::subjects, subject + 1));
    return shown;
}

// All three members are replaced together because a position in subjects_ is also a row and column
// index into counts_. The group is remembered so that a paint can tell when another one has become
// current.
void CSelectionListView::Reload() {
    group_ = g_currentElectiveGroup;
    subjects_ = SelectionMemberSubjects(group_);
    counts_ = CoChoiceMatrix(group_);
}

void CSelectionListView::Layout() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    RECT client = ClientRect();
    const int n = static_cast<int>(subjects_.size());
    matrix_.SetAttr(3, 1, 0);
    matrix_.SetAttr(28, width_, 0);
    matrix_.SetHeadings("        @");
    matrix_.SetAttr(5, n, 0);
    matrix_.SetAttr(24, n, 0);
    matrix_.SetAttr(1, m.rowHeight, 0);
    matrix_.SetAttr(2, 2 * m.charWidth, 0);
    matrix_.SetAttr(27, width_, 0);
    matrix_.SetAttr(11, 0, 0);
    // The matrix needs a canvas to lay itself out, and this runs outside a paint, so one is
    // borrowed in the window's own font.
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) {
        matrix_.Layout(canvas, 2 * m.charWidth, m.rowHeight, client.right, client.bottom, rowsBar_,
                       columnsBar_);
    });
}

// Looks up a count only above the diagonal and inside the member range, which also keeps the index
// into counts_ valid. With three members, cell (0, 2) reads its count, while (1, 1), (2, 0) and
// (5, 2) are formatted with a count of 0.
std::string CSelectionListView::CellText(int row, int column) const {
    const int n = static_cast<int>(subjects_.size());
    const int count = row >= 0 && row < column && column < n
                          ? counts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
                          : 0;
    return SelectionCellText(row, column, count, width_);
}

bool CSelectionListView::OnPaint() {
    EnterScreenType(kSelectionScreenType);
    // Another group may have become current since the last paint; its data is loaded before
    // anything is drawn from the old counts.
    if (group_ != g_currentElectiveGroup) Reload();
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        matrix_.DrawFixedHeadings(canvas);
        const int n = static_cast<int>(subjects_.size());
        // Runs past the members when the window has room for more, so that the spare places get
        // blank headings. With 3 members and 10 visible rows, positions 3 to 9 are drawn with
        // empty text.
        const int rows = std::max(n, matrix_.visibleRows);
        for (int i = 0; i < rows; ++i) {
            const bool member = i < n;
            const bool exists = member && subjects_[static_cast<std::size_t>(i)] >= 0;
            // A member without a subject (a negative entry) gets no heading, though its position
            // in the matrix stays and its cells are drawn below.
            if (member && !exists) continue;
            const std::string label = member
                                          ? SelectionHeading(subjects_[static_cast<std::size_t>(i)],
                                                             abbreviation_ == 1, width_)
                                          : std::string();
            // One label serves both axes, but rows and columns scroll independently, so each is
            // tested against its own visible range.
            if (i >= matrix_.firstRow && i < matrix_.firstRow + matrix_.visibleRows)
                matrix_.DrawRowHeader(canvas, i, label);
            if (i >= matrix_.firstColumn && i < matrix_.firstColumn + matrix_.visibleColumns)
                matrix_.DrawColumnHeading(canvas, i, label);
        }
        // Rows may run past the last member to cover the spare area, while columns stop at n.
        // CellText accepts such rows and uses a count of 0 for them.
        for (int j = matrix_.firstRow; j < matrix_.firstRow + matrix_.visibleRows && j < rows;
             ++j) {
            for (int i = matrix_.firstColumn;
                 i < matrix_.firstColumn + matrix_.visibleColumns && i < n; ++i)
                matrix_.DrawCell(canvas, i, j, CellText(j, i));
        }
    });
    return true;
}

bool CSelectionListView::OnSize(UINT, int, int) {
    if (laidOut_) {
        Layout();
        Invalidate();
    }
    return false;
}

bool CSelectionListView::OnMouseButton(UINT message, int x, int y) {
    if (message == WM_LBUTTONDOWN) {
        matrix_.HitTest(x, y);
        Invalidate(false);
        return true;
    }
    if (message != WM_LBUTTONDBLCLK) return false;
    if (matrix_.HitTest(x, y) < 0) return true;
    // Read only after HitTest has succeeded, so that they describe the cell under this click.
    const int r = matrix_.currentRow;
    const int c = matrix_.currentColumn;
    const int n = static_cast<int>(subjects_.size());
    // Passing this test means 0 <= r < c < n, so both subscripts below are in range. The diagonal
    // and the lower half open nothing.
    if (r < 0 || r >= c || c >= n) return true;
    const int count = counts_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    if (count == 0) return true;
    Invalidate(false);
    // Paints the newly selected cell at once, before the modal dialog takes over.
    UpdateNow();
    CSelectedStudentsDlg dialog(subjects_[static_cast<std::size_t>(r)],
                                subjects_[static_cast<std::size_t>(c)], count);
    dialog.DoModal(hwnd());
    return true;
}

bool CSelectionListView::OnVScroll(int code, int position, HWND control) {
    if (controls::ScrollByHook(matrix_, rowsBar_, code, position, control)) Invalidate(false);
    return true;
}

bool CSelectionListView::OnHScroll(int code, int position, HWND control) {
    if (matrix_.OnHScroll(code, controls::ThumbPosition(position), columnsBar_.FromControl(control),
                          columnsBar_) != 0)
        Invalidate(false);
    return true;
}

void CSelectionListView::OnDisplayChange() {
    display_ui::CDisplayChangeDlg dialog;
    dialog.values.width = width_;
    dialog.values.abbreviation = abbreviation_;
    dialog.DoModal(hwnd());
    // The width is brought into the permitted range before Layout uses it for the matrix.
    width_ = std::clamp(dialog.values.width, DisplayChange::kMinWidth, DisplayChange::kMaxWidth);
    abbreviation_ = dialog.values.abbreviation;
    Layout();
    Invalidate();
}

}  // namespace kvr::master_ui
