/*
 * Checks the file progress bar through the operations it records, and the percentage text of a
 * range. Geometry builds the same window for each bar test and varies only the total; DrawEmpty
 * paints the bare bar, DrawStep the part done, the rest and the percentage.
 */
#include "base/progress_meter.h"

#include <gtest/gtest.h>

#include "base/rule_line.h"

namespace kvr {
namespace {

using MeterOp = RecordingCanvas::Op;

// A 400 x 200 client with 8-pixel characters and 16-pixel rows: the bar runs
// from x = 32 over 336 pixels, between y = 168 and y = 184.
FileProgressGeometry Geometry(int total) {
    FileProgressGeometry g;
    g.client = {0, 0, 400, 200};
    g.charWidth = 8;
    g.rowHeight = 16;
    g.total = total;
    return g;
}

TEST(FileProgress, EmptyBarHasABlackBorder) {
    RecordingCanvas canvas;
    Geometry(13).DrawEmpty(canvas);
    ASSERT_EQ(canvas.ops.size(), 2u);
    EXPECT_EQ(canvas.ops[0].colour, kBlack);
    EXPECT_EQ(canvas.ops[1].colour, kWhite);
    // 336 / 13 as a scale gives back 335 or 336 pixels: never more than the bar
    const CanvasRect inner = canvas.ops[1].rect;
    EXPECT_EQ(inner.left, 32);
    EXPECT_EQ(inner.top, 168);
    EXPECT_EQ(inner.bottom, 184);
    EXPECT_LE(inner.right, 32 + 336);
    EXPECT_GE(inner.right, 32 + 335);
    // The black rectangle is drawn first and reaches one pixel beyond the white one on each side,
    // so what stays visible is the border.
    EXPECT_EQ(canvas.ops[0].rect, (CanvasRect{31, 167, inner.right + 1, 185}));
}

// The percentage is cut, not rounded: 7 of 13 is 53.8 and shows 53. The text turns white only
// above 50, so exactly 50 is still blue.
TEST(FileProgress, PercentageAndItsColourAtTheSteps) {
    struct Case {
        int total, done;
        const char* text;
        Colour colour;
        bool whiteRest;
    } cases[] = {
        {13, 7, " 53%", kWhite, true},         {13, 6, " 46%", kProgressBlue, true},
        {20, 10, " 50%", kProgressBlue, true}, {20, 11, " 55%", kWhite, true},
        {20, 20, "100%", kWhite, false},       {16, 0, "  0%", kProgressBlue, true},
        {1, 1, "100%", kWhite, false},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        Geometry(c.total).DrawStep(canvas, c.done);
        // A full bar has no white rest, which leaves two operations instead of three.
        ASSERT_EQ(canvas.ops.size(), c.whiteRest ? 3u : 2u) << c.done << "/" << c.total;
        const MeterOp& blue = canvas.ops[0];
        EXPECT_EQ(blue.colour, kProgressBlue);
        EXPECT_EQ(blue.rect.left, 32);
        // For 7 of 13 the blue ends at 32 + 2352 / 13 = 32 + 180 = 212, and the white rest begins
        // at 213.
        EXPECT_EQ(blue.rect.right, 32 + c.done * 336 / c.total);
        if (c.whiteRest) {
            EXPECT_EQ(canvas.ops[1].colour, kWhite);
            EXPECT_EQ(canvas.ops[1].rect.left, blue.rect.right + 1);
        }
        const MeterOp& text = canvas.ops.back();
        EXPECT_EQ(text.kind, MeterOp::Kind::kText);
        EXPECT_EQ(text.text, c.text) << c.done << "/" << c.total;
        EXPECT_EQ(text.colour, c.colour) << c.done << "/" << c.total;
        EXPECT_EQ(text.rect.top, 168);
    }
}

TEST(FileProgress, AZeroTotalDoesNotDivideByZero) {
    RecordingCanvas canvas;
    Geometry(0).DrawStep(canvas, 0);
    EXPECT_EQ(canvas.ops.back().text, "  0%");
}

TEST(RangePercent, WritesHundredButWrapsAboveIt) {
    // Exactly 100 is written out, but 150 loses its hundred and shows 50. An empty range, 3 to 3,
    // gives 0. The two-billion row would overflow a 32-bit int if multiplied by 100.
    struct Case {
        int position, lower, upper;
        const char* text;
    } cases[] = {
        {100, 0, 100, "100%"}, {37, 0, 100, "37%"},
        {0, 0, 100, "0%"},     {5, 0, 10, "50%"},
        {150, 0, 100, "50%"},  {60, 50, 60, "100%"},
        {3, 3, 3, "0%"},       {2000000000, 0, 2000000000, "100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RangePercentText(c.position, c.lower, c.upper), c.text)
            << c.position << " in " << c.lower << ".." << c.upper;
}

}  // namespace
}  // namespace kvr
