/*
 * Keeps the cells, sizes and pens of a grid, and works out positions and colours for drawing it.
 * Cells are stored row by row, with widths, heights and pens in parallel vectors that the two
 * count setters keep in step. The other setters check their indices and return 0 without a change
 * when refused. SelectGridModel adds a current cell and treats row 0 as the heading; it returns
 * the areas to redraw and leaves the drawing to its caller.
 */
#include "app_rules/cell_grid_model.h"

namespace kvr {

int CellGridModel::SetSize(int columns, int rows) {
    // Both counts are tested before either is applied, so a refused call leaves the grid as it
    // was. A grid may have no columns but needs at least one row.
    if (rows <= 0 || columns < 0) return 0;
    const int a = SetRowCount(rows);
    const int b = SetColumnCount(columns);
    return a && b ? 1 : 0;
}

int CellGridModel::SetRowCount(int n) {
    if (n <= 0) return 0;
    // New rows get the present columns, so that every row has a cell for
    // each column that the cell operations accept.
    rows_.resize(static_cast<size_t>(n), std::vector<GridCell>(widths_.size()));
    rowPens_.resize(static_cast<size_t>(n));
    // New rows have height 0 and take no space until SetRowHeight is called. Shrinking discards
    // the cells of the removed rows.
    heights_.resize(static_cast<size_t>(n), 0);
    return 1;
}

int CellGridModel::SetColumnCount(int n) {
    if (n < 0) return 0;
    widths_.resize(static_cast<size_t>(n), 0);
    // Each row must follow widths_, whose length SetRowCount uses as the column count for new
    // rows.
    for (auto& row : rows_) row.resize(static_cast<size_t>(n));
    columnPens_.resize(static_cast<size_t>(n));
    return 1;
}

int CellGridModel::SetColumnWidth(int column, int pixels) {
    if (!IsValidColumn(column)) return 0;
    widths_[column] = pixels;
    return 1;
}

int CellGridModel::SetRowHeight(int row, int pixels) {
    if (!IsValidRow(row) || pixels <= 0) return 0;
    heights_[row] = pixels;
    return 1;
}

// The pointer leads into the row vectors, so it must not be kept across a change of the row or
// column count.
const GridCell* CellGridModel::Cell(int column, int row) const {
    if (!IsValidColumn(column) || !IsValidRow(row)) return nullptr;
    const auto& cells = rows_[row];
    return column < static_cast<int>(cells.size()) ? &cells[column] : nullptr;
}

GridCell* CellGridModel::Cell(int column, int row) {
    // Casting const away is sound here because this overload is only chosen for a non-const model.
    return const_cast<GridCell*>(static_cast<const CellGridModel*>(this)->Cell(column, row));
}

int CellGridModel::SetCellText(int column, int row, const std::string& text) {
    GridCell* cell = Cell(column, row);
    if (cell == nullptr) return 0;
    cell->text = text;
    return 1;
}

int CellGridModel::SetCellFormat(int column, int row, int format) {
    GridCell* cell = Cell(column, row);
    if (cell == nullptr) return 0;
    cell->format = format;
    return 1;
}

int CellGridModel::SetCellColour(int which, int column, int row, GridColour colour) {
    GridCell* cell = Cell(column, row);
    if (cell == nullptr || which < 0 || which > 1) return 0;
    (which == 0 ? cell->textColour : cell->backColour) = colour;
    return 1;
}

int CellGridModel::GetCellColour(int which, int column, int row, GridColour* out) const {
    const GridCell* cell = Cell(column, row);
    // A refused call leaves out untouched, so the caller must look at the result before using the
    // colour.
    if (cell == nullptr || which < 0 || which > 1) return 0;
    *out = which == 0 ? cell->textColour : cell->backColour;
    return 1;
}

int CellGridModel::SetPenSpec(int which, int index, const GridPenSpec& spec) {
    // Any which other than 0 picks rowPens_ for the moment; the test below refuses values outside
    // 0 and 1 before the pens are changed.
    auto& pens = which == 0 ? columnPens_ : rowPens_;
    if (which < 0 || which > 1 || index < 0 || index >= static_cast<int>(pens.size())) return 0;
    pens[index] = spec;
    return 1;
}

// Sums the widths before the column: with 10, 20 and 30, column 2 starts at 30. A column past the
// end gives the total width, a negative one 0.
int CellGridModel::ColumnLeft(int column) const {
    int x = 0;
    for (int c = 0; c < column && c < ColumnCount(); ++c) x += widths_[c];
    return x;
}

int CellGridModel::RowTop(int row) const {
    int y = 0;
    for (int r = 0; r < row && r < RowCount(); ++r) y += heights_[r];
    return y;
}

int CellGridModel::GetCellRect(int column, int row, GridRect* out) const {
    if (!IsValidColumn(column) || !IsValidRow(row)) return 0;
    out->left = ColumnLeft(column);
    // The right edge equals the left edge of the next column, and HitTest counts that pixel as the
    // next column's.
    out->right = out->left + widths_[column];
    out->top = RowTop(row);
    out->bottom = out->top + heights_[row];
    return 1;
}

int CellGridModel::HitTest(int x, int y, int* column, int* row) const {
    *column = -1;
    *row = -1;
    int sum = 0;
    for (int c = 0; c < ColumnCount(); ++c) {
        sum += widths_[c];
        // The sum is the column's right edge: with widths 10, 20 and 30, x 10 passes the first and
        // stops in column 1. A column of width 0 is never hit.
        if (sum > x) {
            *column = c;
            break;
        }
    }
    sum = 0;
    for (int r = 0; r < RowCount(); ++r) {
        sum += heights_[r];
        if (sum > y) {
            *row = r;
            break;
        }
    }
    // A negative position would already satisfy the comparison at the first entry, so it is taken
    // back here.
    if (x < 0) *column = -1;
    if (y < 0) *row = -1;
    // One of the two may be valid even when the result is 0, as for a point right of the last
    // column but level with a row.
    return *column >= 0 && *row >= 0 ? 1 : 0;
}

// Only stores the colour; unlike SetCurrentCell it reports nothing to redraw.
int SelectGridModel::SetColour(int code, GridColour colour) {
    switch (code) {
        case 2:
            selectionText = colour;
            return 1;
        case 3:
            selectionBack = colour;
            return 1;
        case 4:
            currentText = colour;
            return 1;
        case 5:
            currentBack = colour;
            return 1;
        case 6:
            headingBack = colour;
            return 1;
        default:
            return 0;
    }
}

std::vector<GridRedraw> SelectGridModel::SetCurrentCell(int column, int row) {
    std::vector<GridRedraw> redraws;
    // The heading cannot become current: the old cell stays and nothing is redrawn.
    if (row == 0) return redraws;
    const int oldColumn = currentColumn;
    const int oldRow = currentRow;
    currentColumn = column;
    currentRow = row;
    // Moving up or down within the selected column changes no column colours, so no column is
    // listed.
    if (selectMode == kGridSelectColumn && column != oldColumn) {
        redraws.push_back({GridRedraw::kColumn, column, 0});
        redraws.push_back({GridRedraw::kColumn, oldColumn, 0});
    } else if (selectMode == kGridSelectRow && row != oldRow) {
        redraws.push_back({GridRedraw::kRow, 0, row});
        redraws.push_back({GridRedraw::kRow, 0, oldRow});
    }
    // This adds to the entries above. In column mode with highlight 1, going from column 2 to 4 in
    // row 3 lists both columns and then both cells.
    if ((selectMode == kGridSelectCell || highlight == 1) &&
        (column != oldColumn || row != oldRow)) {
        redraws.push_back({GridRedraw::kCell, column, row});
        redraws.push_back({GridRedraw::kCell, oldColumn, oldRow});
    }
    return redraws;
}

void SelectGridModel::ShownColours(int column, int row, GridColour* text, GridColour* back) const {
    const GridCell* cell = Cell(column, row);
    *text = cell != nullptr ? cell->textColour : 0;
    *back = cell != nullptr ? cell->backColour : 0xFFFFFF;
    const bool isCurrent = column == currentColumn && row == currentRow;
    // The order sets the precedence: heading, then current cell, then selection. With cell (2, 3)
    // current in column mode and highlight 1, (2, 3) gets the current colours, (2, 5) the
    // selection colours, and (2, 0) headingBack with its own text colour.
    if (row == 0) {
        *back = headingBack;
    } else if (highlight == 1 && isCurrent) {
        *text = currentText;
        *back = currentBack;
    } else if ((selectMode == kGridSelectColumn && column == currentColumn) ||
               (selectMode == kGridSelectRow && row == currentRow) ||
               (selectMode == kGridSelectCell && isCurrent)) {
        *text = selectionText;
        *back = selectionBack;
    }
}

}  // namespace kvr
