#include <gtest/gtest.h>

#include "construction/hit_test.h"

namespace kvr {
namespace {

// Characters 8.6 wide, lines 15 high (16 with the rule), cells of 4
// characters with a half-character gap, 2 lines per period row.
SheetHitLayout Layout() {
    SheetHitLayout layout;
    layout.cellWidth = 4;
    layout.gapMode = 1;
    layout.linesPerRow = 2;
    layout.columnsShown = 5;
    layout.rowsShown = 6;
    layout.nameWidth = 6;
    layout.firstColumn = 2;
    layout.firstRow = 1;
    layout.charWidth = 8.6;
    layout.lineHeight = 15;
    return layout;
}

struct HitCase {
    int which;  // 0 one entity, 1 all entities, 2 transposed
    int x, y;
    int result, column, row;
};

TEST(HitTest, PointsMapToCellsByTheSheetMetrics) {
    // Column width trunc(5 x 8.6) = 43, row height 32, offset trunc(4.3) = 4.
    // One entity: origin (trunc(5 x 8.6 + 4 + 10) = 57, 20 + 16 = 36).
    // All entities: origin (trunc(7 x 8.6 + 4 + 10) = 74, 20 + 32 = 52).
    // Transposed: origin (trunc(6 x 8.6 + 4 + 10) = 65, 20 + 96 = 116).
    const HitCase cases[] = {
        {0, 57, 36, 0, 3, 2},
        {0, 56, 36, 1, 0, 0},
        {0, 57, 35, 1, 0, 0},
        {0, 57 + 43, 36 + 31, 0, 4, 2},
        {0, 57 + 5 * 43 - 1, 36, 0, 7, 2},
        {0, 57 + 5 * 43, 36, 1, 0, 0},
        {0, 57, 36 + 6 * 32, 1, 0, 0},
        {1, 74, 52, 0, 1, 1},
        {1, 74 + 2 * 43 + 1, 52 + 32, 0, 3, 2},
        {1, 73, 52, 1, 0, 0},
        {2, 65, 116, 0, 1, 1},
        {2, 65 + 5 * 43, 116, 0, 6, 1},
        {2, 65 + 6 * 43, 116, 1, 0, 0},
        {2, 65, 116 + 5 * 32, 1, 0, 0},
    };
    for (const HitCase& c : cases) {
        int column = 0, row = 0;
        const SheetHitLayout layout = Layout();
        const int result =
            c.which == 0   ? HitTestEntityGrid(layout, 10, 20, c.x, c.y, &column, &row)
            : c.which == 1 ? HitTestAllEntitiesGrid(layout, 10, 20, c.x, c.y, &column, &row)
                           : HitTestAllEntitiesTransposed(layout, 10, 20, c.x, c.y, &column, &row);
        EXPECT_EQ(result, c.result) << c.which << " at " << c.x << "," << c.y;
        EXPECT_EQ(column, c.column) << c.which << " at " << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.which << " at " << c.x << "," << c.y;
    }
}

TEST(HitTest, SheetWithoutMetricsHitsNothing) {
    SheetHitLayout layout = Layout();
    layout.charWidth = 0;
    int column = 7, row = 7;
    EXPECT_EQ(HitTestEntityGrid(layout, 0, 0, 100, 100, &column, &row), 1);
    EXPECT_EQ(column, 7);
    EXPECT_EQ(row, 7);
}

}  // namespace
}  // namespace kvr
