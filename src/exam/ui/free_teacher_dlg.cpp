/*
 * Lists the teachers who are free at one day and period and lets the user give one of them the
 * supervision. Build fetches list_ for the current sort key and lays the table out again.
 * Painting, clicks and confirmation use the table row as an index into list_, so the row count
 * must be set whenever the list changes.
 */
#include "exam/ui/free_teacher_dlg.h"

#include "app/display_fonts.h"
#include "app/sort_items_dlg.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "base/screen_types.h"
#include "exam/free_teachers.h"
#include "exam_ids.h"

namespace kvr::exam_ui {

namespace {

// One width per column, in the order of the "@"-separated headings and of FreeListRowTexts;
// another column means changing all of these and each 7 below.
constexpr int kWidths[] = {9, 8, 3, 8, 8, 2, 2};

}  // namespace

CFreeTeacherDlg::CFreeTeacherDlg(int absentTeacher, int day, int period)
    : fw::Dialog(IDD_FREE_TEACHERS), absent_(absentTeacher), day_(day), period_(period) {}

bool CFreeTeacherDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    bar_.Attach(Item(IDC_FREE_TEACHERS_BAR));
    table_.SetAttr(LIST_ATTR_COLUMNS, 7);
    for (int c = 0; c < 7; ++c) table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, kWidths[c], c);
    table_.SetHeadings("No.@先生名@略&号@教科名@クラス名@非&常@実&績");
    Build();
    return true;
}

void CFreeTeacherDlg::Build() {
    list_ = exam::BuildFreeTeacherList(day_, period_, key_);
    table_.SetAttr(LIST_ATTR_ROWS, static_cast<int>(list_.size()));
    // After sorting, the same row number may stand for another teacher, so the old choice is not
    // kept.
    table_.SetCurrentRow(0);
    const int W = app::g_charWidth;
    const int H = app::g_rowHeight;
    table_.left = 2 * W;
    table_.top = 2 * H;
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        const RECT client = ClientRect();
        // The table ends five row heights above the bottom: at a client height of 600 and rows of
        // 20, at 500.
        table_.Layout(canvas, client.left, client.top, client.right, client.bottom - 5 * H, bar_);
    });
    Invalidate();
}

bool CFreeTeacherDlg::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        canvas.Text(app::g_charWidth, app::g_rowHeight / 2,
                    exam::FreeListTitle(day_, period_, absent_), 0);
        table_.DrawHeader(canvas);
        for (int row = 0; row < static_cast<int>(list_.size()); ++row) {
            // Skips hidden rows before their texts are built.
            if (!table_.IsRowVisible(row)) continue;
            const std::vector<std::string> cells =
                exam::FreeListRowTexts(row, list_[static_cast<std::size_t>(row)]);
            for (int c = 0; c < 7; ++c)
                table_.DrawCell(canvas, c, row, cells[static_cast<std::size_t>(c)]);
        }
        table_.FillEmptyRows(canvas);
    });
    return true;
}

bool CFreeTeacherDlg::OnVScroll(int code, int thumb, HWND control) {
    if (table_.OnVScroll(code, static_cast<short>(thumb), bar_.FromControl(control), bar_) != 0)
        Invalidate(false);
    return true;
}

bool CFreeTeacherDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    const int row = table_.HitTest(x, y);
    // Below the last row nothing is chosen and nothing is asked.
    if (row < 0 || row >= static_cast<int>(list_.size())) return true;
    Invalidate(false);
    if (message == WM_LBUTTONDBLCLK) Confirm(row);
    return true;
}

void CFreeTeacherDlg::Confirm(int position) {
    // If the question is declined, the dialog stays open for another choice.
    if (exam::ConfirmFreeTeacher(list_, position)) EndDialog(IDOK);
}

bool CFreeTeacherDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED && id == IDC_FREE_CONFIRM) {
        // Build makes row 0 current even for an empty list; ConfirmFreeTeacher turns such a
        // position down.
        Confirm(table_.GetAttr(LIST_ATTR_CURRENT_ROW));
        return true;
    }
    if (code == BN_CLICKED && id == IDC_FREE_SORT) {
        app::CSortItemsDlg sort(SCREEN_SUPERVISION_SEARCH);
        sort.DoModal(hwnd());
        // 0 is a valid key, the teacher code; a negative result keeps the present order.
        if (sort.result >= 0) {
            key_ = sort.result;
            Build();
        }
        return true;
    }
    // Esc sends IDCANCEL with code 0, which equals BN_CLICKED, so it passes this test too.
    if (code == BN_CLICKED && (id == IDC_FREE_CLOSE || id == IDCANCEL)) {
        EndDialog(IDCANCEL);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::exam_ui
