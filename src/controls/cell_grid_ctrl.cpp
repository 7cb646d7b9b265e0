/*
 * Paints a grid of text cells from its model and reports mouse presses on cells to the parent
 * window. A paint runs from OnPaint through DrawAll, which draws the lines and then the cells; the
 * selecting grid overrides single steps to change colours and add raised headings. Changing the
 * model does not repaint by itself: the Redraw methods invalidate an area and have it painted
 * before they return.
 */
#include "controls/cell_grid_ctrl.h"

#include <string>

#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_making.h"
#include "framework/gdi_stock.h"

namespace kvr::controls {

namespace {

fw::Pen MakePen(const GridPenSpec& spec) {
    return fw::MakePen(spec.style, spec.width, spec.colour);
}

}  // namespace

void CCellGridCtrl::RedrawArea(const RECT& area) {
    InvalidateArea(area);
    UpdateNow();
}

// Does nothing without a window or when the model has no such cell, so the model can be filled
// before the control exists.
void CCellGridCtrl::RedrawCell(int column, int row) {
    GridRect r;
    if (!IsAlive() || grid_.GetCellRect(column, row, &r) == 0) return;
    const RECT area{r.left, r.top, r.right, r.bottom};
    RedrawArea(area);
}

void CCellGridCtrl::RedrawRow(int row) {
    if (!IsAlive() || !grid_.IsValidRow(row)) return;
    const RECT client = ClientRect();
    const int top = grid_.RowTop(row);
    const RECT area{client.left, top, client.right, top + grid_.RowHeight(row)};
    RedrawArea(area);
}

void CCellGridCtrl::PaintCell(HDC dc, const GridCell& cell, COLORREF text, COLORREF back,
                              const RECT& rect) {
    const fw::DcOps ops(dc);
    ops.FillSolid(rect, back);
    ops.SetTextColour(text);
    RECT box = rect;
    // DrawText centres vertically only with DT_SINGLELINE, so other text gets a box of its own. In
    // a cell 50 high, two lines of 16 make a block of 32 that starts 9 below the top. Lines are
    // counted by '\n' alone; wrapped lines do not count.
    if ((cell.format & DT_VCENTER) != 0 && (cell.format & DT_SINGLELINE) == 0) {
        // Multi-line text is centred as a block of its lines.
        int lines = 1;
        for (char c : cell.text)
            if (c == '\n') ++lines;
        const int block = lines * ops.TextExtent("0").cy;
        box.top = rect.top + (rect.bottom - rect.top - block) / 2;
        box.bottom = box.top + block;
    }
    ops.DrawTextIn(cell.text, box, static_cast<UINT>(cell.format));
}

void CCellGridCtrl::DrawCell(HDC dc, int column, int row, const RECT& rect) {
    const GridCell* cell = grid_.Cell(column, row);
    if (cell == nullptr) return;
    PaintCell(dc, *cell, cell->textColour, cell->backColour, rect);
}

void CCellGridCtrl::DrawCells(HDC dc) {
    for (int row = 0; row < grid_.RowCount(); ++row) {
        for (int column = 0; column < grid_.ColumnCount(); ++column) {
            const int left = grid_.ColumnLeft(column);
            const int top = grid_.RowTop(row);
            // The last pixel column and row of each cell stay free for the grid lines, which are
            // already drawn at this point. A column at 0 with width 40 fills pixels 0 to 38, and
            // its line stands at 39.
            const RECT rect{left, top, left + grid_.ColumnWidth(column) - 1,
                            top + grid_.RowHeight(row) - 1};
            DrawCell(dc, column, row, rect);
        }
    }
}

void CCellGridCtrl::DrawLines(HDC dc) {
    const RECT client = ClientRect();
    const fw::DcOps ops(dc);
    const auto& columnPens = grid_.ColumnPens();
    int x = 0;
    // Stops at the shorter of columns and pens, so a column without a pen gets no line.
    for (int i = 0; i < grid_.ColumnCount() && i < static_cast<int>(columnPens.size()); ++i) {
        x += grid_.ColumnWidth(i);
        // The pen is declared before the guard, so the guard is destroyed first and the pen last.
        fw::Pen pen = MakePen(columnPens[i]);
        fw::SelectGuard select(dc, pen.get());
        ops.Line(x - 1, client.top + 1, x - 1, client.bottom - 1);
    }
    const auto& rowPens = grid_.RowPens();
    int y = 0;
    for (int i = 0; i < grid_.RowCount() && i < static_cast<int>(rowPens.size()); ++i) {
        y += grid_.RowHeight(i);
        fw::Pen pen = MakePen(rowPens[i]);
        fw::SelectGuard select(dc, pen.get());
        ops.Line(client.left + 1, y - 1, client.right - 1, y - 1);
    }
}

// The order matters: the white ground would cover anything drawn earlier, and the frame comes last
// so that cells at the border cannot overpaint it. Transparent text mode keeps each cell's fill
// visible behind its letters.
void CCellGridCtrl::DrawAll(HDC dc) {
    const RECT client = ClientRect();
    const fw::DcOps ops(dc);
    ops.FillStock(client, WHITE_BRUSH);
    fw::SelectGuard select(dc, CurrentFont());
    ops.SetTransparent();
    DrawLines(dc);
    DrawCells(dc);
    ops.FrameStock(client, BLACK_BRUSH);
}

bool CCellGridCtrl::OnPaint() {
    fw::PaintDC paint(hwnd());
    const RECT client = ClientRect();
    fw::MemoryDC memory(paint.get());
    fw::Bitmap bitmap = fw::CompatibleBitmap(paint.get(), client.right, client.bottom);
    // Without a memory DC or bitmap the grid is drawn straight to the screen: it may flicker but
    // still appears.
    if (memory.get() == nullptr || !bitmap) {
        DrawAll(paint.get());
        return true;
    }
    fw::SelectGuard select(memory.get(), bitmap.get());
    DrawAll(memory.get());
    fw::DcOps(paint.get()).CopyFrom(0, 0, client.right, client.bottom, memory.get(), 0, 0);
    return true;
}

// Takes both messages even when no cell is hit, but posts only for a hit. Only a single press sets
// the focus.
bool CCellGridCtrl::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    if (message == WM_LBUTTONDOWN) Focus();
    int column = -1, row = -1;
    const fw::WindowRef parent(ParentHandle());
    if (grid_.HitTest(x, y, &column, &row) == 1 && parent) {
        const UINT post = message == WM_LBUTTONDOWN ? WM_USER_GRID_CLICK : WM_USER_GRID_DBLCLK;
        // The column goes into the high word and the row into the low one: column 3, row 5 gives
        // 196613. Being posted, the message is handled after this method has returned.
        parent.Post(post, static_cast<WPARAM>(ControlId()),
                    static_cast<LPARAM>(column) * 65536 + row);
    }
    return true;
}

// A static lets the mouse through to its parent; the grid takes it. The base
// has no hook for hit testing.
bool CCellGridCtrl::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_NCHITTEST) return false;
    result = HTCLIENT;
    return true;
}

// The model changes its state first and returns what now looks different; each entry is then
// repainted at once.
void CSelectGridCtrl::SetCurrentCell(int column, int row) {
    for (const GridRedraw& redraw : grid_.SetCurrentCell(column, row)) {
        switch (redraw.kind) {
            case GridRedraw::kCell:
                RedrawCell(redraw.column, redraw.row);
                break;
            case GridRedraw::kRow:
                RedrawRow(redraw.row);
                break;
            case GridRedraw::kColumn:
                RedrawColumn(redraw.column);
                break;
        }
    }
}

int CSelectGridCtrl::GetCurrentCell(int* column, int* row) const {
    *column = grid_.currentColumn;
    *row = grid_.currentRow;
    return 1;
}

void CSelectGridCtrl::RedrawColumn(int column) {
    // Row 0 must exist, because its height gives the top of the band.
    if (!IsAlive() || !grid_.IsValidColumn(column) || grid_.RowCount() == 0) return;
    const RECT client = ClientRect();
    const int left = grid_.ColumnLeft(column);
    const RECT area{left, grid_.RowHeight(0), left + grid_.ColumnWidth(column), client.bottom};
    RedrawArea(area);
}

// The colours come from the model's selection state instead of straight from the cell, and the
// rest is painted as in the base.
void CSelectGridCtrl::DrawCell(HDC dc, int column, int row, const RECT& rect) {
    const GridCell* cell = grid_.Cell(column, row);
    if (cell == nullptr) return;
    GridColour text = 0, back = 0;
    grid_.ShownColours(column, row, &text, &back);
    PaintCell(dc, *cell, text, back, rect);
}

// The edges go over the finished base picture and cover the lines that DrawLines put at the right
// and bottom of row 0.
void CSelectGridCtrl::DrawAll(HDC dc) {
    CCellGridCtrl::DrawAll(dc);
    if (grid_.RowCount() == 0) return;
    fw::Pen white = fw::SolidPen(1, RGB(255, 255, 255));
    fw::Pen dark = fw::SolidPen(1, fw::SystemColour(COLOR_3DDKSHADOW));
    const fw::DcOps ops(dc);
    const int top = 0;
    const int bottom = grid_.RowHeight(0) - 1;
    for (int column = 0; column < grid_.ColumnCount(); ++column) {
        const int left = grid_.ColumnLeft(column);
        const int right = left + grid_.ColumnWidth(column) - 1;
        {
            fw::SelectGuard select(dc, white.get());
            ops.Lines({{left, bottom}, {left, top}, {right + 1, top}});
        }
        fw::SelectGuard select(dc, dark.get());
        // Starts one pixel down, so the top right corner stays white.
        ops.Lines({{right, top + 1}, {right, bottom}, {left, bottom}});
    }
}

}  // namespace kvr::controls
