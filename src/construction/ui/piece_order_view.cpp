/*
 * Shows the piece order as a list and runs the criteria dialog that changes it. The order itself
 * lives in globals, so painting formats rows straight from it and a change needs nothing but a
 * repaint. LayoutList does nothing until OnInitialUpdate has prepared the list and set
 * initialised_. mode_ is non-zero only while the criteria dialog is open, and in move mode it also
 * brings up the insert position above the list.
 */
#include "construction/ui/piece_order_view.h"

#include <cstdio>
#include <memory>

#include "app/display_fonts.h"
#include "app/screen_opener.h"
#include "app/view_canvas.h"
#include "app_rules/environment_file.h"
#include "base/screen_types.h"
#include "construction/piece_order.h"
#include "construction/piece_order_marks.h"
#include "construction/piece_order_rows.h"
#include "construction/ui/piece_order_criteria_dlg.h"
#include "construction/ui/screen_metrics.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "framework/gdi_stock.h"
#include "framework/window_ops.h"
#include "piece_prep_ids.h"

namespace kvr::ui {

namespace {

constexpr Colour kPieceOrderBlue = MakeColour(0, 0, 255);

// The position is stored from 0 and shown from 1, so a stored 0 reads as 1. The number is padded
// to four places, and the buffer has room for the longest int with its blank and terminator.
std::string InsertPositionText() {
    char text[16];
    std::snprintf(text, sizeof text, "%4d ", g_orderInsertPos + 1);
    return std::string(text) + "番目から";
}

}  // namespace

PieceOrderView::PieceOrderView() : PaintedListView(IDD_PIECE_ORDER, SCREEN_PIECE_ORDER) {
    OnCommandId(ID_ORDER_MOVE, [this] { RunCriteria(kOrderModeMove); });
    OnCommandId(ID_ORDER_SELECT, [this] { RunCriteria(kOrderModeSelect); });
    OnCommandId(ID_ORDER_RELEASE, [this] { RunCriteria(kOrderModeRelease); });
    OnCommandId(IDC_ORDER_EXIT, [this] {
        mode_ = 0;
        app::CloseScreenFrame(hwnd());
    });
}

void PieceOrderView::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    // A list that lost or doubled a piece since the last build would show
    // the wrong rows: the order is built anew.
    if (!IsPieceOrderComplete()) BuildPieceOrder();
    bar_.Attach(Item(IDC_ORDER_LIST_BAR));
    // The commands are bound to their ids in the constructor, so hiding these controls does not
    // unbind them.
    for (int id : {IDC_ORDER_RUN, ID_ORDER_SELECT, ID_ORDER_MOVE, ID_ORDER_RELEASE,
                   IDC_ORDER_TO_FRONT, IDC_ORDER_EXIT, IDC_ORDER_SIDE_BAR}) {
        fw::WindowRef(Item(id)).Hide();
    }
    list_.SetAttr(LIST_ATTR_CURSOR_MODE, -1);
    list_.SetHeadings(kPieceOrderHeading);
    mode_ = 0;
    caption_.SetColour(BUTTON_COLOUR_BACK, static_cast<Colour>(fw::SystemColour(COLOR_BTNFACE)));
    // This has to come before LayoutList, which returns at once while the flag is false.
    initialised_ = true;
    LayoutList();
    RepaintList();
}

void PieceOrderView::LayoutList() {
    if (!initialised_) return;
    // The column widths follow the name length setting, the same value OnPaint passes when it
    // formats the cells.
    const auto widths = PieceOrderColumnWidths(g_nameDisplayLength);
    list_.SetAttr(LIST_ATTR_COLUMNS, kPieceOrderColumns);
    for (int c = 0; c < kPieceOrderColumns; ++c)
        list_.SetAttr(LIST_ATTR_COLUMN_WIDTH, widths[c], c);
    list_.SetAttr(LIST_ATTR_ROWS, g_pieceOrderCount);
    list_.top = 3 * RowHeight();
    list_.left = 2 * CharWidth();
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        const RECT client = ClientRect();
        list_.Layout(canvas, client.left, client.top, client.right, client.bottom - RowHeight(),
                     bar_);
        // The caption fits into the space above the list. With 8 by 16 metrics it spans 16 to 143
        // across and 16 to 39 down, and the list starts at 48.
        caption_.SetRect(2 * CharWidth(), RowHeight(), 2 * CharWidth() + 16 * CharWidth() - 1,
                         RowHeight() + RowHeight() * 3 / 2 - 1);
    });
}

std::string PieceOrderView::CaptionText() const {
    return mode_ == kOrderModeMove ? InsertPositionText() : std::string();
}

void PieceOrderView::RepaintList() {
    Invalidate();
}

bool PieceOrderView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        if (!initialised_) return;
        FollowNameLength();
        list_.DrawHeader(canvas);
        // A negative first row is raised to 0, so the loop starts on a real entry of the order.
        const int first = list_.firstRow < 0 ? 0 : list_.firstRow;
        // The loop stops at the first row that is not visible, so the cost of a paint depends on
        // the window's height and not on the number of pieces.
        for (int row = first; row < g_pieceOrderCount && list_.IsRowVisible(row); ++row) {
            const PieceOrderRow cells = FormatPieceOrderRow(row, g_nameDisplayLength);
            ++formattedRows_;
            // The colour belongs to the list and would carry over to the next row, so it is set
            // for each row, black included.
            list_.textColour = cells.pending ? kPieceOrderBlue : kBlack;
            for (int c = 0; c < kPieceOrderColumns; ++c)
                list_.DrawCell(canvas, c, row, cells.cells[c]);
        }
        list_.FillEmptyRows(canvas);
        if (mode_ == kOrderModeMove) {
            caption_.SetText(InsertPositionText());
            caption_.Draw(canvas);
        }
    });
    return true;
}

void PieceOrderView::OnListRow(int row) {
    // A row is a position in the order, and g_pieceOrder turns it into the piece to flip. Rows
    // past the last piece are ignored.
    if (row < g_pieceOrderCount) TogglePieceRelease(g_pieceOrder[row]);
}

void PieceOrderView::OnDestroy() {
    mode_ = 0;
    app::CScreenView::OnDestroy();
}

// The mode is set before the modal loop so that repaints behind the dialog already show the
// matching caption, and reset afterwards to remove it.
void PieceOrderView::RunCriteria(int mode) {
    mode_ = mode;
    caption_.SetAttr(BUTTON_ATTR_LOOK, mode == kOrderModeMove ? 0 : 9);
    RepaintList();
    // The callback captures this view. The dialog is a local that ends with this call, so it does
    // not keep the callback beyond it.
    CPieceOrderCriteriaDlg dialog(mode, [this] { RepaintList(); });
    dialog.DoModal(hwnd());
    mode_ = 0;
    RepaintList();
}

}  // namespace kvr::ui
