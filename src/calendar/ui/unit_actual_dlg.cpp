/*
 * Shows the units of one class with their hours in a painted table and lets the hours column be
 * typed through a single edit moved over the cell. EditRow opens the edit on a row, and EndEdit
 * hands its text to session_, the source of the rows and total that OnPaint draws. editRow_ is -1
 * while no cell is being edited. Whatever moves the table or registers must call EndEdit first;
 * cancel drops the typing instead.
 */
#include "calendar/ui/unit_actual_dlg.h"

#include <cstdio>
#include <string>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/win_host.h"
#include "calendar_ids.h"
#include "controls/list_scroll_message.h"
#include "framework/window_ops.h"

namespace kvr::calendar_ui {

namespace {

// In characters. The table, the frame of the total and the edit over a cell all take their widths
// from here, so they stay aligned.
constexpr int kUnitColumnWidths[4] = {4, 30, 6, 6};

// Turns characters into pixels, cutting any fraction; 8 stands in while the shared width is not
// set.
int UnitAcross(double n) {
    return static_cast<int>(n * (app::g_charWidth > 0 ? app::g_charWidth : 8));
}
int UnitDown(double n) {
    return static_cast<int>(n * (app::g_rowHeight > 0 ? app::g_rowHeight : 16));
}

}  // namespace

CUnitActualDlg::CUnitActualDlg(const ResultInput& input, int classIndex, UnitResultSession& session)
    : fw::Dialog(IDD_UNIT_ACTUAL), input_(input), classIndex_(classIndex), session_(session) {}

bool CUnitActualDlg::OnInitDialog() {
    bar_.Attach(Item(IDC_UNIT_ACTUAL_BAR));
    fw::WindowRef(Item(IDC_UNIT_ACTUAL_EDIT)).SetFont(app::g_displayFont);
    fw::WindowRef(Item(IDC_UNIT_ACTUAL_EDIT)).Send(EM_LIMITTEXT, 3);
    table_.SetAttr(LIST_ATTR_COLUMNS, 4);
    for (int k = 0; k < 4; ++k) table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, kUnitColumnWidths[k], k);
    table_.SetHeadings("Ｎｏ@単元名@略称@実績@");
    table_.SetAttr(LIST_ATTR_ROWS, session_.Rows());
    table_.top = UnitDown(5);
    table_.left = UnitAcross(2);
    const RECT client = ClientRect();
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        table_.Layout(canvas, client.left, client.top, client.right, client.bottom - UnitDown(5),
                      bar_);
    });
    return true;
}

bool CUnitActualDlg::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        const std::string& className = input_.Classes()[static_cast<std::size_t>(classIndex_)];
        canvas.Text(UnitAcross(2), UnitDown(1), input_.WeekLabel(), 0);
        canvas.Text(UnitAcross(32), UnitDown(1), className.substr(0, 8), 0);
        canvas.Text(UnitAcross(2), UnitDown(3), input_.SubjectText(), 0);
        table_.DrawHeader(canvas);
        // Starts at the first row in view and stops at the first one out of view, so rows scrolled
        // away cost nothing.
        for (int row = table_.firstRow; row < session_.Rows() && table_.IsRowVisible(row); ++row) {
            const std::array<std::string, 4> texts = session_.RowTexts(row);
            for (int k = 0; k < 4; ++k)
                table_.DrawCell(canvas, k, row, texts[static_cast<std::size_t>(k)]);
        }
        table_.FillEmptyRows(canvas);
        // The framed total under the 実績 column.
        const int y = table_.top + table_.totalHeight + 2;
        const int left = table_.ColumnX(2);
        // The right edge is where the last column starts plus its width: 6 characters of 8 pixels
        // put it 48 pixels on.
        const int right = table_.ColumnX(3) + kUnitColumnWidths[3] * table_.charWidth;
        canvas.FillRect({left, y, right, y + table_.lineHeight}, 0xFFFFFF);
        const int bottom = y + table_.lineHeight;
        canvas.Line(left, y, right, y, 0, LineStyle::kSolid);
        // One pixel longer than the top line, so that it also covers the lower right corner of the
        // frame.
        canvas.Line(left, bottom, right + 1, bottom, 0, LineStyle::kSolid);
        canvas.Line(left, y, left, bottom, 0, LineStyle::kSolid);
        canvas.Line(right, y, right, bottom, 0, LineStyle::kSolid);
        canvas.Text(left + 2, y + 1, "合 計", 0);
        char total[16];
        std::snprintf(total, sizeof total, "%4d", session_.Total());
        canvas.Text(table_.ColumnX(3) + 2, y + 1, total, 0xFF0000);
    });
    return true;
}

void CUnitActualDlg::EditRow(int row) {
    if (row < 0 || row >= session_.Rows()) return;
    // Stores a row still being edited before the edit moves. It must come before editRow_ is set,
    // since EndEdit puts that back to -1.
    EndEdit();
    editRow_ = row;
    // Two lines of header stand above the first visible row. With top 80, line height 17 and
    // firstRow 5, row 7 begins at 80 + (2 + 7 - 5) * 17 = 148.
    const int top = table_.top + (2 + row - table_.firstRow) * table_.lineHeight;
    fw::WindowRef edit(Item(IDC_UNIT_ACTUAL_EDIT));
    edit.SetPosition(nullptr, table_.ColumnX(kActualColumn) + 1, top + 1,
                     kUnitColumnWidths[kActualColumn] * table_.charWidth - 1, table_.lineHeight - 1,
                     SWP_NOZORDER | SWP_SHOWWINDOW);
    edit.SetText(std::to_string(session_.Hours(row)));
    // Selects the whole number, so that typing replaces it.
    edit.Send(EM_SETSEL, 0, -1);
    edit.Focus();
}

void CUnitActualDlg::EndEdit() {
    if (editRow_ < 0) return;
    const int row = editRow_;
    // Cleared before the edit is hidden: losing the focus sends EN_KILLFOCUS, which calls EndEdit
    // again, and that call then returns at once instead of entering the row twice.
    editRow_ = -1;
    fw::WindowRef edit(Item(IDC_UNIT_ACTUAL_EDIT));
    session_.Enter(row, edit.GetText());
    edit.Hide();
    edit.SetText("0");
    Invalidate();
}

bool CUnitActualDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_UNIT_ACTUAL_EDIT) {
        if (code == EN_KILLFOCUS) EndEdit();
        return true;
    }
    if (id == IDC_UNIT_ACTUAL_REGISTER) {
        // Hours still in the edit are entered first, so they are part of what is registered.
        EndEdit();
        app::WinHost host;
        if (session_.Register(host)) EndDialog(IDOK);
        return true;
    }
    if (id == IDC_UNIT_ACTUAL_CANCEL) {
        // Marks the edit as closed without storing it, so a loss of focus while the dialog closes
        // cannot enter the abandoned text.
        editRow_ = -1;
        session_.Cancel();
        EndDialog(IDCANCEL);
        return true;
    }
    if (id == IDOK) {
        // Enter ends the typing, not the dialog.
        EndEdit();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

bool CUnitActualDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    const int row = table_.HitTest(x, y);
    // Only the hours column opens the edit. currentColumn is read after HitTest, so that it
    // belongs to this click.
    if (row >= 0 && table_.currentColumn == kActualColumn) EditRow(row);
    Invalidate();
    return true;
}

bool CUnitActualDlg::OnVScroll(int code, int position, HWND control) {
    if (control != bar_.hwnd() || control == nullptr) return false;
    // The edit was placed for the old first row; left open, it would stand over another unit's
    // cell after the scroll.
    EndEdit();
    if (controls::ScrollByHook(table_, bar_, code, position, control)) Invalidate();
    return true;
}

}  // namespace kvr::calendar_ui
