/*
 * Checks how the progress map lays out, colours and paints the timetable. The geometry tests give
 * ProgressCellRect a map and a cell, and the colour test gives ProgressCellColour single states.
 * The last test puts a piece on the board and reads back the drawing operations recorded for the
 * frame and the map.
 */
#include "construction/progress_map.h"

#include <gtest/gtest.h>

#include "base/mark_colours.h"
#include "construction/board_state.h"
#include "construction/penalty.h"
#include "construction/placement.h"
#include "data/grids.h"
#include "data/settings.h"
#include "engine_fixture.h"
#include "labels/engine_settings.h"

namespace kvr {
namespace {

constexpr Colour kFace = MakeColour(192, 192, 192);

class ProgressMapTest : public EngineTest {
  protected:
    void MakeSchool() {
        AddSmallSchool();
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 3);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 1, 3);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000001", "C000000003"});
        Build();
    }
};

TEST_F(ProgressMapTest, CellGeometryFollowsDaysPeriodsAndClasses) {
    MakeSchool();
    // A day takes 7 columns, 6 periods and a gap, so 700 / 35 = 20; three classes and one spare
    // row give 400 / 4 = 100. Half a cell stays free in front: day 2, period 3 starts at 140 + 10
    // + 40 = 190, and class 3 at 50 + 200 = 250.
    const CanvasRect map{0, 0, 700, 400};  // cells 20 wide, 100 high
    const CanvasRect cell = ProgressCellRect(map, 0, 1, 2, 3);
    EXPECT_EQ(cell.left, 190);
    EXPECT_EQ(cell.top, 50);
    EXPECT_EQ(cell.right, 210);
    EXPECT_EQ(cell.bottom, 150);
    EXPECT_EQ(ProgressCellRect(map, 0, 3, 1, 1).top, 250);
}

TEST_F(ProgressMapTest, SecondWeekOfTheVariableModeIsDrawnInTheSameFrame) {
    Reallocate(3, 5, 6);
    MakeSchool();
    const CanvasRect map{10, 10, 710, 410};
    EXPECT_EQ(ProgressMapDays(1), 5);
    // Day 7 is day 2 of the second week, as 7 - 5 = 2, so both calls must give the same rectangle.
    EXPECT_EQ(ProgressCellRect(map, 1, 1, 7, 3), ProgressCellRect(map, 0, 1, 2, 3));
}

TEST_F(ProgressMapTest, ColoursByState) {
    MakeSchool();
    ResetMarkColours(g_markColors);
    g_considerThreshold = 3;
    g_absoluteThreshold = 9;
    struct Case {
        int state;
        Colour colour;
    };
    const Colour blue = MarkColour(g_markColors, kMarkBlue);
    const Colour yellow = MarkColour(g_markColors, kMarkYellow);
    const Colour red = MarkColour(g_markColors, kMarkRed);
    // A threshold belongs to the band it opens: 3 is already yellow and 9 already red. Negative
    // states are codes, not penalties, and do not follow the thresholds.
    for (const Case& c : {Case{0, blue}, Case{2, blue}, Case{3, yellow}, Case{8, yellow},
                          Case{9, red}, Case{500, red}, Case{-2, red}, Case{-8, red},
                          Case{-1, MakeColour(255, 255, 255)}, Case{-9, MakeColour(0, 255, 0)},
                          Case{-90, MakeColour(0, 255, 0)}, Case{kRepaintEmptyState, kFace}})
        EXPECT_EQ(ProgressCellColour(c.state, kFace), c.colour) << c.state;
}

TEST_F(ProgressMapTest, MapPaintsEveryPlacedCellOfBothClassesOfAJointPiece) {
    MakeSchool();
    ASSERT_EQ(PutPiece(2, 2, 3, 0, 0), 0);
    RecordingCanvas canvas;
    // The frame comes first: DrawProgressMap is given no rectangle and places its cells in
    // g_progressMapRect.
    DrawProgressMapFrame(canvas, CanvasRect{0, 0, 700, 400}, 0, kFace);
    // The frame draws a line between grades 1 and 2 only.
    int gradeLines = 0;
    // Horizontal lines at 0 and 400 are the map's edges and are not counted.
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kLine && op.rect.top == op.rect.bottom &&
            op.rect.top > 0 && op.rect.top < 400)
            ++gradeLines;
    EXPECT_EQ(gradeLines, 1);
    canvas.ops.clear();
    DrawProgressMap(canvas, 0, kFace);
    // Two operations mean that empty cells are not painted and that class 2, between the two
    // classes of the piece, is left alone.
    ASSERT_EQ(canvas.ops.size(), 2u);
    EXPECT_EQ(canvas.ops[0].rect, ProgressCellRect(g_progressMapRect, 0, 1, 2, 3));
    EXPECT_EQ(canvas.ops[1].rect, ProgressCellRect(g_progressMapRect, 0, 3, 2, 3));
    EXPECT_EQ(canvas.ops[0].colour, MarkColour(g_markColors, kMarkBlue));
}

}  // namespace
}  // namespace kvr
