// The contents and geometry of a grid of text cells: widths and heights in
// pixels, per-cell texts, colours and text formats, per-column and per-row
// pens, and, for the selecting grid, a current cell and what a change of it
// must redraw. The window classes paint from this and post its hit tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

using GridColour = std::uint32_t;  // 0x00BBGGRR

inline constexpr int kGridCellDefaultFormat = 37;  // centred, v-centred, one line
inline constexpr GridColour kGridButtonFace = 0xF0F0F0;

struct GridPenSpec {
    int style = 0;  // solid
    int width = 1;
    GridColour colour = kGridButtonFace;
};

struct GridCell {
    std::string text;
    GridColour textColour = 0;
    GridColour backColour = 0xFFFFFF;
    int format = kGridCellDefaultFormat;
};

struct GridRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class CellGridModel {
  public:
    virtual ~CellGridModel() = default;

    int SetSize(int columns, int rows);
    int SetRowCount(int n);
    int SetColumnCount(int n);
    int SetColumnWidth(int column, int pixels);
    int SetRowHeight(int row, int pixels);
    int SetCellText(int column, int row, const std::string& text);
    int SetCellFormat(int column, int row, int format);
    // which 0 text colour, 1 back colour.
    int SetCellColour(int which, int column, int row, GridColour colour);
    int GetCellColour(int which, int column, int row, GridColour* out) const;
    // which 0 column pens, 1 row pens.
    int SetPenSpec(int which, int index, const GridPenSpec& spec);
    int GetCellRect(int column, int row, GridRect* out) const;
    bool IsValidColumn(int column) const { return column >= 0 && column < ColumnCount(); }
    bool IsValidRow(int row) const { return row >= 0 && row < RowCount(); }
    // 1 with both found; -1 in the out values that were not.
    int HitTest(int x, int y, int* column, int* row) const;

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColumnCount() const { return static_cast<int>(widths_.size()); }
    const GridCell* Cell(int column, int row) const;
    GridCell* Cell(int column, int row);
    int ColumnWidth(int c) const { return widths_[c]; }
    int RowHeight(int r) const { return heights_[r]; }
    int ColumnLeft(int column) const;
    int RowTop(int row) const;
    const std::vector<GridPenSpec>& ColumnPens() const { return columnPens_; }
    const std::vector<GridPenSpec>& RowPens() const { return rowPens_; }

  private:
    std::vector<int> heights_;
    std::vector<int> widths_;
    std::vector<std::vector<GridCell>> rows_;
    std::vector<GridPenSpec> columnPens_;
    std::vector<GridPenSpec> rowPens_;
};

enum GridSelectMode {
    kGridSelectNone = 0,
    kGridSelectRow = 1,
    kGridSelectColumn = 2,
    kGridSelectCell = 3
};

// What a change of the current cell asks to redraw.
struct GridRedraw {
    enum Kind { kCell, kRow, kColumn } kind = kCell;
    int column = 0;
    int row = 0;
};

class SelectGridModel : public CellGridModel {
  public:
    int currentColumn = -1;
    int currentRow = -1;
    GridColour headingBack = kGridButtonFace;
    GridColour selectionText = 0xFFFFFF;
    GridColour selectionBack = 0;
    GridColour currentText = 0xFFFFFF;
    GridColour currentBack = 0x0000FF;
    int selectMode = kGridSelectNone;
    int highlight = 0;

    // code 2 selection text, 3 selection back, 4 current text, 5 current
    // back, 6 heading back; 0 for another code.
    int SetColour(int code, GridColour colour);
    // Row 0 (the heading) is refused: nothing, no redraws.
    std::vector<GridRedraw> SetCurrentCell(int column, int row);
    // The colours a cell is painted with in its present state.
    void ShownColours(int column, int row, GridColour* text, GridColour* back) const;
};

}  // namespace kvr
