/*
 * Turns a mouse point into a 1-based cell of a sheet. Each of the three tests has Measure convert
 * character and line counts to pixels, fills in how many columns and rows its sheet shows, and
 * lets Locate divide the point's offset by the cell size. The outputs are written on a hit alone.
 */
#include "construction/hit_test.h"

namespace kvr {

namespace {

struct Grid {
    int x0, y0, width, height, columns, rows;
};

int Trunc(double value) {
    return static_cast<int>(value);
}

// Origin offset, column width and row height shared by the three sheets.
Grid Measure(const SheetHitLayout& l, double originChars, double originLines, int top, int left) {
    const double cw = l.charWidth;
    const double lh = l.lineHeight + 1.0;
    const int gap = l.gapMode;
    // The gap counts twice: as whole characters in the sums below and as g pixels here. With
    // charWidth 8, gapMode 1, originChars 4, cellWidth 4 and left 0, g is 4, x0 is (1 + 4) * 8 + 4
    // = 44 and width is (1 + 4) * 8 = 40.
    const int g = gap == 1 ? Trunc(cw * 0.5) : gap == 2 ? Trunc(cw) : 0;
    Grid grid{};
    grid.x0 = Trunc((gap + originChars) * cw + g + left);
    grid.y0 = Trunc(originLines * lh + top);
    grid.width = Trunc((gap + l.cellWidth) * cw);
    grid.height = Trunc(lh * l.linesPerRow);
    return grid;
}

// The 0-based cell under the point, or false outside the grid.
bool Locate(const Grid& g, int x, int y, int* column, int* row) {
    // The size test also keeps the divisions below from dividing by zero.
    if (g.width <= 0 || g.height <= 0 || x < g.x0 || y < g.y0) return false;
    // Right and bottom edges are exclusive: with x0 44, width 40 and 5 columns, x 243 is column 4
    // and x 244 is outside.
    if (x >= g.x0 + g.columns * g.width || y >= g.y0 + g.rows * g.height) return false;
    *column = (x - g.x0) / g.width;
    *row = (y - g.y0) / g.height;
    return true;
}

}  // namespace

int HitTestEntityGrid(const SheetHitLayout& layout, int left, int top, int x, int y, int* column,
                      int* row) {
    Grid grid = Measure(layout, 4, 1, top, left);
    grid.columns = layout.columnsShown;
    grid.rows = layout.rowsShown;
    int c = 0, r = 0;
    if (!Locate(grid, x, y, &c, &r)) return 1;
    *column = c + layout.firstColumn + 1;
    *row = r + layout.firstRow + 1;
    return 0;
}

int HitTestAllEntitiesGrid(const SheetHitLayout& layout, int left, int top, int x, int y,
                           int* column, int* row) {
    Grid grid = Measure(layout, layout.nameWidth, 2, top, left);
    grid.columns = layout.columnsShown;
    grid.rows = layout.rowsShown;
    int c = 0, r = 0;
    if (!Locate(grid, x, y, &c, &r)) return 1;
    *column = c + 1;
    *row = r + 1;
    return 0;
}

int HitTestAllEntitiesTransposed(const SheetHitLayout& layout, int left, int top, int x, int y,
                                 int* column, int* row) {
    Grid grid = Measure(layout, 5, layout.nameWidth, top, left);
    // The counts change places because entities run across here and day-periods down.
    grid.columns = layout.rowsShown;
    grid.rows = layout.columnsShown;
    int c = 0, r = 0;
    if (!Locate(grid, x, y, &c, &r)) return 1;
    *column = c + 1;
    *row = r + 1;
    return 0;
}

}  // namespace kvr
