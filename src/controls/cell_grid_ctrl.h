// A grid of text cells painted double-buffered on a static control of a
// dialog; a click or double click on a cell is posted to the parent. The
// selecting grid adds a heading row of raised cells, a current cell and a
// selected row, column or cell in colours of its own.
#pragma once

#include <windows.h>

#include "app_rules/cell_grid_model.h"
#include "base/window_messages.h"
#include "framework/window.h"

namespace kvr::controls {

class CCellGridCtrl : public fw::Window {
  public:
    // The contents: sizes, texts, colours and pens. Change them, then redraw.
    SelectGridModel& Grid() { return grid_; }
    const SelectGridModel& Grid() const { return grid_; }

    // Repaints at once: one cell, a row's band across the client width.
    void RedrawCell(int column, int row);
    void RedrawRow(int row);

  protected:
    virtual void DrawCell(HDC dc, int column, int row, const RECT& rect);
    virtual void DrawCells(HDC dc);
    virtual void DrawLines(HDC dc);
    virtual void DrawAll(HDC dc);

    // The cell drawn in given colours (the selecting grid lends its own).
    void PaintCell(HDC dc, const GridCell& cell, COLORREF text, COLORREF back, const RECT& rect);
    void RedrawArea(const RECT& area);

    bool OnPaint() override;
    bool OnEraseBackground(HDC) override { return true; }
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    SelectGridModel grid_;
};

class CSelectGridCtrl : public CCellGridCtrl {
  public:
    void SetSelectMode(int mode) { grid_.selectMode = mode; }
    void SetHighlight(int flag) { grid_.highlight = flag; }
    int SetColour(int code, COLORREF colour) { return grid_.SetColour(code, colour); }
    // Row 0 is refused; what the state shows anew is redrawn.
    void SetCurrentCell(int column, int row);
    int GetCurrentCell(int* column, int* row) const;
    // The column's band from the bottom of row 0 to the bottom of the client.
    void RedrawColumn(int column);

  protected:
    void DrawCell(HDC dc, int column, int row, const RECT& rect) override;
    void DrawAll(HDC dc) override;
};

}  // namespace kvr::controls
