// The two-way table's layout, horizontal scrolling and hit test.
#include "app_rules/matrix_table_model.h"

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

// 32 data columns of 8 characters (6 pixels each) in a window with room
// for 10 of them beside one fixed column.
MatrixTableModel ThirtyTwoColumns(ScrollBarPlace* v, ScrollBarPlace* h) {
    MatrixTableModel t;
    t.SetAttr(3, 1, 0);
    t.SetAttr(24, 32, 0);
    t.SetAttr(27, 8, 0);
    t.SetAttr(28, 8, 0);
    t.SetAttr(5, 4, 0);
    const MatrixMetrics m{6, 14, 16, 16};
    const int fixedBand = 8 * 6 + 1;
    t.Layout(m, 0, 0, fixedBand + 16 + 10 * 48 + 5, 400, v, h);
    return t;
}

TEST(MatrixTable, LayoutAndHorizontalScroll) {
    ScrollBarPlace v, h;
    MatrixTableModel t = ThirtyTwoColumns(&v, &h);
    EXPECT_EQ(t.GetAttr(25, 0), 10);
    EXPECT_EQ(h.rangeMax, 22);
    EXPECT_EQ(h.x, 49);
    EXPECT_EQ(h.width, 490);
    int position = -1;
    EXPECT_EQ(t.OnHScroll(kMatrixPageOn, 0, false, false, &position), 1);
    EXPECT_EQ(t.firstColumn, 5);
    EXPECT_EQ(t.currentColumn, 5);  // the cursor stays in the window
    EXPECT_EQ(position, 5);
    EXPECT_EQ(t.OnHScroll(kMatrixThumbTrack, 22, false, false, &position), 1);
    EXPECT_EQ(t.OnHScroll(kMatrixPageOn, 0, false, false, &position), 0);  // at the end
    EXPECT_EQ(t.firstColumn, 22);
    // The Right-arrow key held moves the cursor, scrolling past the window.
    t.OnHScroll(kMatrixThumbTrack, 0, false, false, &position);
    t.currentColumn = 9;
    EXPECT_EQ(t.OnHScroll(kMatrixLineOn, 0, false, true, &position), 1);
    EXPECT_EQ(t.currentColumn, 10);
    EXPECT_EQ(t.firstColumn, 1);
    EXPECT_EQ(t.ColumnX(0), -1);
    EXPECT_EQ(t.ColumnX(1), 50);
}

TEST(MatrixTable, AttributesAndHeadings) {
    MatrixTableModel t;
    t.SetAttr(3, 20, 0);
    EXPECT_EQ(t.GetAttr(3, 0), 15);
    t.SetAttr(4, 7, 15);  // no sixteenth fixed width
    EXPECT_EQ(t.GetAttr(4, 15), 0);
    t.SetAttr(4, 7, 14);
    EXPECT_EQ(t.GetAttr(4, 14), 7);
    t.SetAttr(11, -1, 0);
    EXPECT_EQ(t.GetAttr(11, 0), 0);
    t.SetHeadings("科目@");
    EXPECT_STREQ(t.headings, "科目@");
}

TEST(MatrixTable, HitTestMovesTheCursorOnlyOnARow) {
    ScrollBarPlace v, h;
    MatrixTableModel t = ThirtyTwoColumns(&v, &h);
    const int body = 2 * 14;
    t.currentRow = 1;
    t.currentColumn = 2;
    EXPECT_EQ(t.HitTest(10, body + 3), -1);  // on a row header
    EXPECT_EQ(t.currentRow, 1);
    EXPECT_EQ(t.HitTest(50 + 49 * 3 + 2, body + 14 * 2 + 1), 2);
    EXPECT_EQ(t.currentRow, 2);
    EXPECT_EQ(t.currentColumn, 3);
    // Below the four rows: an empty slot leaves the cursor where it was.
    EXPECT_EQ(t.HitTest(60, body + 14 * 6), -1);
    EXPECT_EQ(t.currentRow, 2);
    EXPECT_EQ(t.currentColumn, 3);
    EXPECT_EQ(t.HitTest(50 + 490 + 1, body + 1), -1);  // past the band
    EXPECT_EQ(t.HitTest(50 + 490, body + 1), 0);       // its last pixel: the first visible column
    EXPECT_EQ(t.currentColumn, 0);
}

}  // namespace
}  // namespace kvr::test
