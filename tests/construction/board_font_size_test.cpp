/*
 * Tables of inputs and expected results check the board's two font size helpers, one stepping a
 * size and one working it out from a measured cell.
 */
#include "construction/board_font_size.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(BoardFontSize, StepsStayWithinFourToSixteenPoints) {
    struct Case {
        int32_t points;
        bool enlarge;
        int32_t result;
    };
    // The results agree with a step of one followed by a clamp: 20 shrunk ends at 16, 2 enlarged
    // at 4.
    const Case cases[] = {{9, true, 10},  {9, false, 8},   {2, true, 4},   {4, false, 4},
                          {3, false, 4},  {16, true, 16},  {15, true, 16}, {16, false, 15},
                          {20, true, 16}, {20, false, 16}, {5, false, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(StepBoardFontSize(c.points, c.enlarge), c.result)
            << c.points << (c.enlarge ? " enlarged" : " shrunk");
}

TEST(BoardFontSize, MeasuredPointsRoundTheCellHeightLessItsLeading) {
    EXPECT_EQ(MeasuredFontPoints(15, 3, 96), 9);   // 12 px at 96 dpi
    EXPECT_EQ(MeasuredFontPoints(13, 0, 96), 10);  // 9.75 rounds up
    EXPECT_EQ(MeasuredFontPoints(12, 0, 0), 0) << "no resolution";
}

}  // namespace
}  // namespace kvr
