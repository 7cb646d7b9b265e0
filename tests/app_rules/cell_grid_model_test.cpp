// The cell grid's sizes, hit test and the selecting grid's colours and
// redraws.
#include "app_rules/cell_grid_model.h"

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

// Sizes are given as columns, then rows, and the setters answer 1 when they take a value and 0
// when they refuse it. Rows without columns are allowed, so a grid can have three rows and still
// no cell to write to.
TEST(CellGrid, SizesAndCells) {
    CellGridModel g;
    EXPECT_EQ(g.SetSize(7, 0), 0);  // no rows: refused, nothing changes
    EXPECT_EQ(g.RowCount(), 0);
    EXPECT_EQ(g.ColumnCount(), 0);
    EXPECT_EQ(g.SetSize(0, 3), 1);
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.SetCellText(0, 0, "x"), 0);  // no cells yet
    EXPECT_EQ(g.SetSize(2, 3), 1);
    EXPECT_EQ(g.SetCellText(1, 2, "x"), 1);
    EXPECT_EQ(g.SetRowHeight(0, 0), 0);
    // The first argument picks the colour, 0 for the text and 1 for the background; there is no 2.
    EXPECT_EQ(g.SetCellColour(2, 0, 0, 1), 0);
    // Starting from 7 shows that the white comes from the call and not from the variable.
    GridColour colour = 7;
    EXPECT_EQ(g.GetCellColour(1, 0, 0, &colour), 1);
    EXPECT_EQ(colour, 0xFFFFFFu);
    EXPECT_EQ(g.Cell(0, 0)->format, kGridCellDefaultFormat);
    EXPECT_EQ(g.SetPenSpec(1, 2, GridPenSpec{0, 2, 0}), 1);
    EXPECT_EQ(g.SetPenSpec(0, 2, GridPenSpec{}), 0);
}

// Rows added after the columns were set take those columns: every cell the
// counts accept exists.
TEST(CellGrid, RowsAddedLaterHaveTheirCells) {
    CellGridModel g;
    // One row is made with the columns, so rows 1 to 3 get their cells from SetRowCount alone.
    g.SetSize(3, 1);
    EXPECT_EQ(g.SetRowCount(4), 1);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(g.SetCellText(c, r, "t"), 1) << c << "," << r;
            GridColour colour = 0;
            EXPECT_EQ(g.SetCellColour(1, c, r, 0x123456), 1);
            EXPECT_EQ(g.GetCellColour(1, c, r, &colour), 1);
            EXPECT_EQ(colour, 0x123456u);
        }
    }
}

// Columns of 40 cover x 0 to 39, 40 to 79 and 80 to 119; rows of 20 and 16 cover y 0 to 19 and 20
// to 35. The pixel on a far edge belongs to the next cell, or to none.
TEST(CellGrid, HitTestAndRects) {
    CellGridModel g;
    g.SetSize(3, 2);
    for (int c = 0; c < 3; ++c) g.SetColumnWidth(c, 40);
    g.SetRowHeight(0, 20);
    g.SetRowHeight(1, 16);
    struct Case {
        int x, y, hit, column, row;
    };
    // Column and row are found separately: at (10, 36) the column is still 0 though the row is -1,
    // and the hit is 0.
    const Case cases[] = {{39, 5, 1, 0, 0},   {40, 5, 1, 1, 0},   {119, 35, 1, 2, 1},
                          {120, 5, 0, -1, 0}, {10, 36, 0, 0, -1}, {-1, 5, 0, -1, 0}};
    for (const Case& c : cases) {
        int column = 9, row = 9;
        EXPECT_EQ(g.HitTest(c.x, c.y, &column, &row), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(column, c.column) << c.x;
        EXPECT_EQ(row, c.row) << c.y;
    }
    GridRect rect;
    // The left edge is 40 + 40 = 80 and the top is the first row's 20. Right and bottom are the
    // first pixels outside the cell, in step with the hit test.
    EXPECT_EQ(g.GetCellRect(2, 1, &rect), 1);
    EXPECT_EQ(rect.left, 80);
    EXPECT_EQ(rect.right, 120);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.bottom, 36);
    EXPECT_EQ(g.GetCellRect(3, 0, &rect), 0);
}

// The states are tried in an order: the heading row wins even in the chosen column, then comes the
// current cell, then the rest of its column, then the cell's own colours. Red is the low byte, so
// 0x0000FF is red.
TEST(SelectGrid, ColoursByState) {
    SelectGridModel g;
    g.SetSize(3, 3);
    g.SetCellColour(0, 1, 1, 0x00AA00);
    EXPECT_EQ(g.SetColour(7, 0), 0);
    // Colour 6 is the one the heading row shows as its background below.
    EXPECT_EQ(g.SetColour(6, 0x808080), 1);
    g.selectMode = kGridSelectColumn;
    g.highlight = 1;
    g.SetCurrentCell(1, 2);
    struct Case {
        int column, row;
        GridColour text, back;
    };
    const Case cases[] = {
        {1, 0, 0, 0x808080},         // the heading row
        {1, 2, 0xFFFFFF, 0x0000FF},  // the current cell: white on red
        {1, 1, 0xFFFFFF, 0},         // its column: white on black
        {0, 1, 0, 0xFFFFFF},         // elsewhere the cell's own
    };
    for (const Case& c : cases) {
        GridColour text = 1, back = 1;
        g.ShownColours(c.column, c.row, &text, &back);
        EXPECT_EQ(text, c.text) << c.column << "," << c.row;
        EXPECT_EQ(back, c.back) << c.column << "," << c.row;
    }
    GridColour own = 0;
    g.GetCellColour(0, 1, 1, &own);
    EXPECT_EQ(own, 0x00AA00u);  // lent colours go back
}

// SetCurrentCell returns the parts to draw again, and an empty list when the move is refused or
// changes nothing on the screen.
TEST(SelectGrid, CurrentCellRedraws) {
    SelectGridModel g;
    g.SetSize(4, 4);
    EXPECT_TRUE(g.SetCurrentCell(2, 0).empty());  // the heading row is refused
    EXPECT_EQ(g.currentColumn, -1);
    g.selectMode = kGridSelectRow;
    EXPECT_EQ(g.SetCurrentCell(1, 2).size(), 2u);
    EXPECT_TRUE(g.SetCurrentCell(3, 2).empty());  // same row: nothing to redraw
    // With the highlight on, a move inside the row does show: the cell entered, then the cell left
    // in column 3, are drawn again.
    g.highlight = 1;
    const auto redraws = g.SetCurrentCell(0, 2);
    ASSERT_EQ(redraws.size(), 2u);
    EXPECT_EQ(redraws[0].kind, GridRedraw::kCell);
    EXPECT_EQ(redraws[1].column, 3);
    // In column mode whole columns are drawn again, first the new column 2 and then column 0,
    // where the current cell was.
    g.selectMode = kGridSelectColumn;
    g.highlight = 0;
    const auto columns = g.SetCurrentCell(2, 1);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].kind, GridRedraw::kColumn);
    EXPECT_EQ(columns[0].column, 2);
    EXPECT_EQ(columns[1].column, 0);
}

}  // namespace
}  // namespace kvr::test
