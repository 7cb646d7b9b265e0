/*
 * Shows the teachers in a painted list and turns a press on a row into the action of the column
 * that was hit. OnInitialUpdate attaches the scroll bar and sets the list's kind before LayoutList
 * runs, and OnPaint draws that same list. OnListRow passes the row and the column's code to
 * OnColumn, which runs modal dialogs and repaints when they are done.
 */
#include "exam/ui/supervision_view.h"

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "base/screen_types.h"
#include "controls/num_input_dlg.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "exam/free_teachers.h"
#include "exam/supervision_counters.h"
#include "exam/ui/free_teacher_dlg.h"
#include "exam_ids.h"
#include "framework/window_ops.h"
#include "master/attribute_rules.h"
#include "master/ui/timetable_attr_dlg.h"

namespace kvr::exam_ui {

namespace {

// The catalogue codes of the three columns that answer a click.
constexpr int kAttributeColumn = 2;
constexpr int kLessonColumn = 22;
constexpr int kCountColumn = 23;

}  // namespace

CSupervisionView::CSupervisionView()
    : PaintedListView(IDD_SUPERVISION_SEARCH, SCREEN_SUPERVISION_SEARCH) {}

void CSupervisionView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    bar_.Attach(Item(IDC_SUPERVISION_BAR));
    list_.SetKind(MASTER_LIST_TEACHER_DUTY);
    LayoutList();
    Invalidate();
}

void CSupervisionView::LayoutList() {
    list_.left = 2 * app::g_charWidth;
    list_.top = app::g_rowHeight;
    // Uses the same font as OnPaint, so that the layout is worked out with the text size that is
    // later drawn.
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        const RECT client = ClientRect();
        list_.Layout(canvas, 2 * app::g_charWidth, app::g_rowHeight, client.right, client.bottom,
                     bar_);
    });
}

bool CSupervisionView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        list_.DrawHeader(canvas);
        list_.DrawRows(canvas);
    });
    return true;
}

void CSupervisionView::OnListRow(int row) {
    // Keeps rows past the last teacher from reaching OnColumn, which uses the row as an index into
    // g_teachers.
    if (row < g_teacherCount)
        OnColumn(row, list_.ColumnCode(list_.GetAttr(LIST_ATTR_CURRENT_COLUMN)));
}

POINT CSupervisionView::PickerPosition() const {
    // With a row height of 20 the list's top is 20, so the point lies at y = 60 in the client area
    // before it is turned into screen coordinates.
    return ToScreen(POINT{list_.left, list_.top + 2 * app::g_rowHeight});
}

void CSupervisionView::OnColumn(int row, int code) {
    if (code == kAttributeColumn || code == kLessonColumn) {
        master_ui::CTimetableAttrDlg dialog;
        dialog.m_gridKind =
            code == kAttributeColumn ? ATTR_GRID_TEACHER_VIEW : ATTR_GRID_TEACHER_PICK;
        // The row counts from 0 but this dialog counts from 1, so row 0 is passed as 1.
        // CFreeTeacherDlg below takes the row as it is.
        dialog.m_entityIndex = row + 1;
        dialog.m_screenPosition = PickerPosition();
        const INT_PTR result = dialog.DoModal(hwnd());
        // The lesson column goes on to the second dialog only after OK, since it needs the day and
        // period picked in the first.
        if (code == kLessonColumn && result == IDOK) {
            CFreeTeacherDlg free(row, dialog.m_pickedDay, dialog.m_pickedPeriod);
            free.DoModal(hwnd());
        }
    } else if (code == kCountColumn) {
        controls::CNumInputDlg pad(hwnd());
        pad.minimum = 0;
        pad.maximum = 99;
        pad.allowNegative = 0;
        // The pad works on a copy of the count; SetSelfStudyCount is called only after OK, so a
        // cancelled entry changes nothing.
        pad.value = g_teachers[row].supervision[exam::kSelfStudy];
        const POINT point = PickerPosition();
        pad.x = point.x;
        pad.y = point.y;
        pad.charWidth = app::g_charWidth;
        if (pad.DoModal() == IDOK) exam::SetSelfStudyCount(row, pad.value);
    } else {
        // Other columns open nothing, so they leave before the repaint.
        return;
    }
    // A changed count shows at once.
    Invalidate(false);
}

}  // namespace kvr::exam_ui
