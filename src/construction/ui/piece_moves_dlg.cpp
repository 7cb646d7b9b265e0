/*
 * Draws one entity's week as a small board and marks where a chosen piece could be placed. Show
 * takes a snapshot of the request: headings, first day and placement marks. It then sizes, centres
 * and shows the window without taking the focus. Painting combines that snapshot with cell marks
 * fetched afresh from MovesCellMark. CellRect holds the board's geometry, which the headings, cell
 * contents and grid lines build on. Closing only notifies the owner and hides the window, so Show
 * can be called again on the same object until the owner destroys it.
 */
#include "construction/ui/piece_moves_dlg.h"

#include <string>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "base/painted_widgets.h"
#include "base/window_messages.h"
#include "construction/swap_advice.h"
#include "construction/ui/screen_metrics.h"
#include "construction_ids.h"
#include "data/settings.h"
#include "framework/gdi_stock.h"
#include "framework/window_ops.h"

namespace kvr::ui {

namespace {

constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kYellow = MakeColour(255, 255, 0);

// The marks' colours are stored as the program's 0xBBGGRR numbers.
Colour MarkColour(int code) {
    // The lowest byte is red and the third is blue, the reverse of the usual web notation:
    // 0x0000FF gives pure red and 0xFF0000 gives the same blue as kBlue.
    return MakeColour(code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF);
}

}  // namespace

CPieceMovesDlg::CPieceMovesDlg(HWND owner) : fw::Dialog(IDD_PIECE_MOVES), owner_(owner) {}

void CPieceMovesDlg::Show(int kind, int entity, int shownWeek, int piece, int standDay,
                          int standPeriod) {
    kind_ = kind;
    entity_ = entity;
    week_ = shownWeek;
    piece_ = piece;
    headings_ = MakeMovesHeadings(shownWeek);
    // In week mode 3 the second week's days are numbered on from the first week's. With 6 days in
    // the first week, column 1 of shown week 1 is day 7. In the other cases the columns start at
    // day 1.
    firstDay_ = g_weekMode == 3 && shownWeek == 1 ? g_firstWeekDays + 1 : 1;
    marks_.clear();
    // marks_ was emptied just before, so a call with piece 0 leaves no squares from an earlier
    // piece. PlacementMarks needs firstDay_ and headings_, which therefore have to be set first.
    if (piece > 0) marks_ = PlacementMarks(piece, standDay, standPeriod, firstDay_, headings_.days);
    const int cw = CharWidth(), lh = RowHeight();
    const MovesDialogSize size = MovesDialogSizeFor(cw, lh, headings_.days, headings_.periods);
    SetPosition(nullptr, 0, 0, size.width, size.height, SWP_NOZORDER | SWP_NOACTIVATE);
    app::CenterWindowOnScreen(hwnd());
    // The client area is read after the resize because the button is placed from its bottom edge.
    // With 8 by 16 metrics the button is 80 wide and 24 high, and starts 32 above the bottom.
    const RECT client = ClientRect();
    fw::WindowRef(Item(IDCANCEL))
        .Move((client.right - 10 * cw) / 2, client.bottom - 2 * lh, 10 * cw, lh * 3 / 2);
    Invalidate();
    fw::WindowRef(hwnd()).Show(SW_SHOWNOACTIVATE);
}

// Days and periods count from 1. Each cell includes one pixel for a grid line, so its right edge
// is the next cell's left. With 8 by 16 metrics, cell (1, 1) runs from (35, 34) to (60, 51) and
// day 2 starts at x 60.
CanvasRect CPieceMovesDlg::CellRect(int day, int period) const {
    const int cw = CharWidth(), lh = RowHeight();
    const int x = 4 * cw + 3 + (day - 1) * (3 * cw + 1);
    const int y = 2 * (lh + 1) + (period - 1) * (lh + 1);
    return CanvasRect{x, y, x + 3 * cw + 1, y + lh + 1};
}

bool CPieceMovesDlg::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) { Paint(canvas); });
    return true;
}

void CPieceMovesDlg::Paint(Canvas& canvas) {
    const int cw = CharWidth(), lh = RowHeight();
    const Colour face = static_cast<Colour>(fw::SystemColour(COLOR_BTNFACE));
    // Heading cells: every one of the eleven days and nine periods; those
    // past the shown week are drawn without a border.
    for (int k = 1; k <= kMovesDayHeadings; ++k) {
        const CanvasRect cell = CellRect(k, 0);
        CPaintedButton heading;
        heading.SetRect(cell.left, lh / 2, cell.right - 1, cell.top - 1);
        heading.SetColour(BUTTON_COLOUR_BACK, face);
        heading.SetColour(BUTTON_COLOUR_TEXT, kBlack);
        heading.SetText(headings_.dayLabels[k - 1]);
        if (k <= headings_.days)
            heading.Draw(canvas);
        else
            heading.DrawTextOnly(canvas);
    }
    for (int p = 1; p <= kMovesPeriodHeadings; ++p) {
        const CanvasRect cell = CellRect(1, p);
        CPaintedButton heading;
        heading.SetRect(cw, cell.top, cell.left - 2, cell.bottom - 1);
        heading.SetColour(BUTTON_COLOUR_BACK, face);
        heading.SetColour(BUTTON_COLOUR_TEXT, kBlack);
        heading.SetText(headings_.periodLabels[p - 1]);
        if (p <= headings_.periods)
            heading.Draw(canvas);
        else
            heading.DrawTextOnly(canvas);
    }
    // Without a day or a period there is no last cell to span, so painting ends with the headings.
    if (headings_.days <= 0 || headings_.periods <= 0) return;
    const CanvasRect first = CellRect(1, 1);
    const CanvasRect last = CellRect(headings_.days, headings_.periods);
    // The order of painting matters: white ground first, then texts and squares, and the grid
    // lines last so that no fill covers them.
    canvas.FillRect({first.left, first.top, last.right, last.bottom}, kWhite);
    for (int d = 1; d <= headings_.days; ++d) {
        for (int p = 1; p <= headings_.periods; ++p) {
            const CanvasRect cell = CellRect(d, p);
            // The column is turned into the timetable's day number here. marks_ is indexed by the
            // plain column instead, since PlacementMarks was already given firstDay_.
            const CellMark mark = MovesCellMark(kind_, entity_, firstDay_ + d - 1, p);
            canvas.Text(cell.left + 1, cell.top + 1, mark.text, MarkColour(mark.colour));
            // The stride is g_periodsPerDay, not the number of periods shown. With 7 periods a
            // day, day 2 period 3 is index 9. The bounds check below also covers the empty marks_
            // of a call without a piece.
            const std::size_t index = static_cast<std::size_t>((d - 1) * g_periodsPerDay + p - 1);
            if (index < marks_.size() && marks_[index] != 0) {
                const int code = marks_[index];
                const Colour fill = code == 5 ? kBlue : code == 6 ? kYellow : kRed;
                // The square fills the cell's upper left part, 12 by 8 pixels with 8 by 16
                // metrics, and is painted over the mark's text.
                canvas.FillRect({cell.left + 1, cell.top + 1, cell.left + 1 + cw * 3 / 2,
                                 cell.top + 1 + lh / 2},
                                fill);
            }
        }
    }
    const int days = headings_.days, periods = headings_.periods;
    for (int k = 0; k <= days; ++k) {
        const int x = first.left + k * (3 * cw + 1);
        // The blue line parts the two weeks when both are on the board: with 6 days in the first
        // week and 11 shown, it is the line after column 6. The board's right edge stays black.
        const bool weekEnd = g_weekMode != 0 && k == g_firstWeekDays && k < days;
        canvas.Line(x, first.top, x, last.bottom, weekEnd ? kBlue : kBlack, LineStyle::kSolid);
    }
    for (int p = 0; p <= periods; ++p) {
        const int y = first.top + p * (lh + 1);
        // With lunch after period 4 of 7, the line below row 4 is red. The outer edges are
        // excluded, so a lunch setting of 0 draws no red line.
        const bool lunch = p == g_lunchAfterPeriod && p > 0 && p < periods;
        canvas.Line(first.left, y, last.right, y, lunch ? kRed : kBlack, LineStyle::kSolid);
    }
}

bool CPieceMovesDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

void CPieceMovesDlg::OnCancel() {
    // The owner destroys the dialog; it cannot destroy itself under its owner.
    fw::WindowRef(owner_).Post(WM_USER_MOVES_CLOSED);
    Hide();
}

}  // namespace kvr::ui
