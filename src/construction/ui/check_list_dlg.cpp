/*
 * A painted list whose contents come entirely from the derived dialog: Rows gives the count and
 * Cell the text and colour, asked afresh at each paint, so no copy of the rows is kept here.
 * LayOut fits the list and its bar to the client area and must run again when the number of rows
 * changes, which Reload does.
 */
#include "construction/ui/check_list_dlg.h"

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "construction/ui/screen_metrics.h"
#include "controls/list_scroll_message.h"
#include "piece_prep_ids.h"

namespace kvr::ui {

CCheckListDlg::CCheckListDlg(int templateId, int exitId, int bottomRows)
    : fw::Dialog(templateId), exitId_(exitId), bottomRows_(bottomRows) {}

std::string CCheckListDlg::CellText(int row, int column) const {
    std::string text;
    Colour colour = 0;
    Cell(row, column, &text, &colour);
    return text;
}

Colour CCheckListDlg::CellColour(int row, int column) const {
    std::string text;
    Colour colour = 0;
    Cell(row, column, &text, &colour);
    return colour;
}

bool CCheckListDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    bar_.Attach(Item(IDC_CHECK_LIST_BAR));
    list_.SetAttr(LIST_ATTR_CURSOR_MODE, -1);
    SetUpColumns(list_);
    LayOut();
    PlaceButtons();
    return true;
}

void CCheckListDlg::PlaceButtons() {
    app::PlaceBottomButton(hwnd(), Item(exitId_), 0, 1, 0);
}

void CCheckListDlg::LayOut() {
    // The row count is set before Layout is called. The list ends bottomRows_ rows above the
    // client's bottom: with 2 rows of 16 pixels in a client 400 high, at 368.
    list_.SetAttr(LIST_ATTR_ROWS, Rows());
    list_.top = RowHeight();
    list_.left = 2 * CharWidth();
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        const RECT client = ClientRect();
        list_.Layout(canvas, client.left, client.top, client.right,
                     client.bottom - bottomRows_ * RowHeight(), bar_);
    });
}

void CCheckListDlg::Reload() {
    list_.firstRow = 0;
    LayOut();
    Invalidate();
}

bool CCheckListDlg::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        list_.DrawHeader(canvas);
        const int rows = Rows();
        // A negative firstRow is drawn as row 0. The loop ends at the first row that is not
        // visible, so long lists cost no more than a screenful.
        const int first = list_.firstRow < 0 ? 0 : list_.firstRow;
        for (int row = first; row < rows && list_.IsRowVisible(row); ++row) {
            for (int column = 0; column < list_.columnCount; ++column) {
                std::string text;
                Colour colour = 0;
                Cell(row, column, &text, &colour);
                // The colour is state of the list, not an argument of DrawCell, so it has to be
                // set before each cell.
                list_.textColour = colour;
                list_.DrawCell(canvas, column, row, text);
            }
        }
        list_.FillEmptyRows(canvas);
    });
    return true;
}

bool CCheckListDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    if (list_.HitTest(x, y) >= 0) Invalidate(false);
    return true;
}

bool CCheckListDlg::OnVScroll(int code, int position, HWND control) {
    if (controls::ScrollByHook(list_, bar_, code, position, control)) Invalidate(false);
    return true;
}

bool CCheckListDlg::OnCommand(int id, int code, HWND control) {
    // Esc and the close box arrive as IDCANCEL and end the dialog just as the exit button does,
    // both with IDOK.
    if (id == exitId_ || id == IDCANCEL) {
        EndDialog(IDOK);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::ui
