#include "controls/cell_grid_ctrl.h"

#include <string>

#include "framework/gdi.h"
#include "framework/sjis_text.h"

namespace kvr::controls {

namespace {

void Line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

fw::Pen MakePen(const GridPenSpec& spec) {
    return fw::Pen(CreatePen(spec.style, spec.width, spec.colour));
}

}  // namespace

void CCellGridCtrl::RedrawArea(const RECT& area) {
    RedrawWindow(hwnd(), &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CCellGridCtrl::RedrawCell(int column, int row) {
    GridRect r;
    if (!IsAlive() || grid_.GetCellRect(column, row, &r) == 0) return;
    const RECT area{r.left, r.top, r.right, r.bottom};
    RedrawArea(area);
}

void CCellGridCtrl::RedrawRow(int row) {
    if (!IsAlive() || !grid_.IsValidRow(row)) return;
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int top = grid_.RowTop(row);
    const RECT area{client.left, top, client.right, top + grid_.RowHeight(row)};
    RedrawArea(area);
}

void CCellGridCtrl::PaintCell(HDC dc, const GridCell& cell, COLORREF text, COLORREF back,
                              const RECT& rect) {
    fw::Brush brush(CreateSolidBrush(back));
    FillRect(dc, &rect, brush.get());
    SetTextColor(dc, text);
    RECT box = rect;
    const std::wstring wide = fw::ToWide(cell.text);
    if ((cell.format & DT_VCENTER) != 0 && (cell.format & DT_SINGLELINE) == 0) {
        // Multi-line text is centred as a block of its lines.
        int lines = 1;
        for (wchar_t c : wide)
            if (c == L'\n') ++lines;
        SIZE extent{};
        GetTextExtentPoint32W(dc, L"0", 1, &extent);
        const int block = lines * extent.cy;
        box.top = rect.top + (rect.bottom - rect.top - block) / 2;
        box.bottom = box.top + block;
    }
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
              static_cast<UINT>(cell.format));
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
            const RECT rect{left, top, left + grid_.ColumnWidth(column) - 1,
                            top + grid_.RowHeight(row) - 1};
            DrawCell(dc, column, row, rect);
        }
    }
}

void CCellGridCtrl::DrawLines(HDC dc) {
    RECT client{};
    GetClientRect(hwnd(), &client);
    const auto& columnPens = grid_.ColumnPens();
    int x = 0;
    for (int i = 0; i < grid_.ColumnCount() && i < static_cast<int>(columnPens.size()); ++i) {
        x += grid_.ColumnWidth(i);
        fw::Pen pen = MakePen(columnPens[i]);
        fw::SelectGuard select(dc, pen.get());
        Line(dc, x - 1, client.top + 1, x - 1, client.bottom - 1);
    }
    const auto& rowPens = grid_.RowPens();
    int y = 0;
    for (int i = 0; i < grid_.RowCount() && i < static_cast<int>(rowPens.size()); ++i) {
        y += grid_.RowHeight(i);
        fw::Pen pen = MakePen(rowPens[i]);
        fw::SelectGuard select(dc, pen.get());
        Line(dc, client.left + 1, y - 1, client.right - 1, y - 1);
    }
}

void CCellGridCtrl::DrawAll(HDC dc) {
    RECT client{};
    GetClientRect(hwnd(), &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0));
    fw::SelectGuard select(dc, font);
    SetBkMode(dc, TRANSPARENT);
    DrawLines(dc);
    DrawCells(dc);
    FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

bool CCellGridCtrl::OnPaint() {
    fw::PaintDC paint(hwnd());
    RECT client{};
    GetClientRect(hwnd(), &client);
    fw::MemoryDC memory(paint.get());
    fw::Bitmap bitmap(CreateCompatibleBitmap(paint.get(), client.right, client.bottom));
    if (memory.get() == nullptr || !bitmap) {
        DrawAll(paint.get());
        return true;
    }
    fw::SelectGuard select(memory.get(), bitmap.get());
    DrawAll(memory.get());
    BitBlt(paint.get(), 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
    return true;
}

bool CCellGridCtrl::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    if (message == WM_LBUTTONDOWN) SetFocus(hwnd());
    int column = -1, row = -1;
    HWND parent = GetParent(hwnd());
    if (grid_.HitTest(x, y, &column, &row) == 1 && parent != nullptr) {
        const UINT post = message == WM_LBUTTONDOWN ? WM_USER_GRID_CLICK : WM_USER_GRID_DBLCLK;
        PostMessageW(parent, post, static_cast<WPARAM>(GetDlgCtrlID(hwnd())),
                     static_cast<LPARAM>(column) * 65536 + row);
    }
    return true;
}

bool CCellGridCtrl::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    // A static lets the mouse through to its parent; the grid takes it.
    if (message == WM_NCHITTEST) {
        result = HTCLIENT;
        return true;
    }
    if (message == WM_GETDLGCODE) {
        result = 0;
        return false;
    }
    return false;
}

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
    if (!IsAlive() || !grid_.IsValidColumn(column) || grid_.RowCount() == 0) return;
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int left = grid_.ColumnLeft(column);
    const RECT area{left, grid_.RowHeight(0), left + grid_.ColumnWidth(column), client.bottom};
    RedrawArea(area);
}

void CSelectGridCtrl::DrawCell(HDC dc, int column, int row, const RECT& rect) {
    const GridCell* cell = grid_.Cell(column, row);
    if (cell == nullptr) return;
    GridColour text = 0, back = 0;
    grid_.ShownColours(column, row, &text, &back);
    PaintCell(dc, *cell, text, back, rect);
}

void CSelectGridCtrl::DrawAll(HDC dc) {
    CCellGridCtrl::DrawAll(dc);
    if (grid_.RowCount() == 0) return;
    fw::Pen white(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    fw::Pen dark(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW)));
    const int top = 0;
    const int bottom = grid_.RowHeight(0) - 1;
    for (int column = 0; column < grid_.ColumnCount(); ++column) {
        const int left = grid_.ColumnLeft(column);
        const int right = left + grid_.ColumnWidth(column) - 1;
        {
            fw::SelectGuard select(dc, white.get());
            MoveToEx(dc, left, bottom, nullptr);
            LineTo(dc, left, top);
            LineTo(dc, right + 1, top);
        }
        fw::SelectGuard select(dc, dark.get());
        MoveToEx(dc, right, top + 1, nullptr);
        LineTo(dc, right, bottom);
        LineTo(dc, left, bottom);
    }
}

}  // namespace kvr::controls
