/*
 * Runs the modal list of the students who chose two given subjects. The matching rows are fetched
 * once at initialisation and kept in students_, and painting turns them into text one visible row
 * at a time. Clicks and scrolls therefore only change the table's state and ask for a repaint,
 * without fetching the students again.
 */
#include "master/ui/selected_students_dlg.h"

#include <string>

#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "controls/list_scroll_message.h"
#include "elective_groups_ids.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "master/selection_list.h"
#include "master/ui/setup_metrics.h"

namespace kvr::master_ui {

CSelectedStudentsDlg::CSelectedStudentsDlg(int rowSubject, int columnSubject, int count)
    : fw::Dialog(IDD_SELECTED_STUDENTS),
      rowSubject_(rowSubject),
      columnSubject_(columnSubject),
      count_(count) {}

bool CSelectedStudentsDlg::OnInitDialog() {
    app::PlaceBottomButton(hwnd(), Item(IDOK), 0, 1, 0);
    bar_.Attach(Item(IDC_SELECTED_STUDENTS_BAR));
    students_ = StudentsChoosingBoth(rowSubject_, columnSubject_);
    const SetupMetrics m = MeasureSetupFont(hwnd());
    list_.SetAttr(LIST_ATTR_ROWS, static_cast<int>(students_.size()));
    list_.SetAttr(LIST_ATTR_COLUMNS, 4);
    const int widths[4] = {8, 2, 8, 20};
    for (int j = 0; j < 4; ++j) list_.SetAttr(LIST_ATTR_COLUMN_WIDTH, widths[j], j);
    list_.SetHeadings("生徒名@性&別@クラス@コース@");
    list_.SetAttr(LIST_ATTR_TOP, m.rowHeight);
    list_.SetAttr(LIST_ATTR_LEFT, m.charWidth);
    RECT client = ClientRect();
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) {
        // The list ends four row heights above the client bottom to keep clear of the button
        // placed there. With a row height of 20 and a client height of 400 it ends at 320.
        list_.Layout(canvas, 0, 0, client.right, client.bottom - 4 * m.rowHeight, bar_);
    });
    return true;
}

bool CSelectedStudentsDlg::OnPaint() {
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        list_.DrawHeader(canvas);
        const int rows = static_cast<int>(students_.size());
        // A negative firstRow is raised to 0 so that students_ is not indexed below its start. An
        // empty list draws no rows and goes straight on to the filler rows.
        for (int row = std::max(list_.firstRow, 0); row < rows && list_.IsRowVisible(row); ++row) {
            const std::vector<std::string> cells =
                SelectedStudentCells(students_[static_cast<std::size_t>(row)]);
            for (int j = 0; j < 4; ++j)
                list_.DrawCell(canvas, j, row, cells[static_cast<std::size_t>(j)]);
        }
        list_.FillEmptyRows(canvas);
    });
    return true;
}

bool CSelectedStudentsDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    if (list_.HitTest(x, y) >= 0) Invalidate(false);
    return true;
}

bool CSelectedStudentsDlg::OnVScroll(int code, int position, HWND control) {
    if (controls::ScrollByHook(list_, bar_, code, position, control)) Invalidate(false);
    return true;
}

bool CSelectedStudentsDlg::OnCommand(int id, int code, HWND control) {
    // Cancelling also ends with IDOK, since the dialog changes nothing that a caller would have to
    // discard.
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(IDOK);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::master_ui
