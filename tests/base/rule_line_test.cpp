/*
 * Draws rule lines into a RecordingCanvas and checks which segments, pens and colours each style
 * number gives. DrawRuleLine takes x before y; the swapped and layout variants take the row first.
 * The results also depend on two globals, the print page mode and the button face colour, which
 * the fixture sets before each test. Lines turns the record into segments that compare as whole
 * values.
 */
#include "base/rule_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/paint_globals.h"

namespace kvr {
namespace {

using RuleOp = RecordingCanvas::Op;

struct Seg {
    int x1, y1, x2, y2;
    LineStyle style;
    friend bool operator==(const Seg&, const Seg&) = default;
};

// Expects solid or dotted line operations only; another kind is reported as a failure, but its
// segment is still added to the result.
std::vector<Seg> Lines(const RecordingCanvas& canvas) {
    std::vector<Seg> out;
    for (const RuleOp& op : canvas.ops) {
        EXPECT_EQ(op.kind, RuleOp::Kind::kLine);
        out.push_back({op.rect.left, op.rect.top, op.rect.right, op.rect.bottom, op.style});
    }
    return out;
}

// The page mode is put back to 0 after each test as well, because one test changes it and the
// value would otherwise outlive the fixture.
class RuleLine : public ::testing::Test {
  protected:
    void SetUp() override {
        g_printPageMode = 0;
        g_btnFaceColour = MakeColour(212, 208, 200);
    }
    void TearDown() override { g_printPageMode = 0; }
};

// Thick and double shift the line by a pixel across its direction, so they need a horizontal or
// vertical line. A slanted one gets a single line when thick and none when double, and the call
// still returns 1.
TEST_F(RuleLine, StylesDrawTheirLines) {
    constexpr auto S = LineStyle::kSolid;
    constexpr auto D = LineStyle::kDotted;
    struct Case {
        int x1, y1, x2, y2, style;
        std::vector<Seg> expected;
    } cases[] = {
        {5, 10, 50, 10, 1, {{5, 10, 50, 10, S}}},
        {5, 10, 50, 10, 2, {{5, 10, 50, 10, D}}},
        // thick: the line and one above it, or one to its left
        {5, 10, 50, 10, 3, {{5, 10, 50, 10, S}, {5, 9, 50, 9, S}}},
        {7, 0, 7, 30, 3, {{7, 0, 7, 30, S}, {6, 0, 6, 30, S}}},
        {0, 0, 20, 20, 3, {{0, 0, 20, 20, S}}},
        // double: one line on either side, never the line itself
        {5, 10, 50, 10, 4, {{5, 9, 50, 9, S}, {5, 11, 50, 11, S}}},
        {7, 0, 7, 30, 4, {{6, 0, 6, 30, S}, {8, 0, 8, 30, S}}},
        {0, 0, 20, 20, 4, {}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        EXPECT_EQ(DrawRuleLine(canvas, c.x1, c.y1, c.x2, c.y2, 0x123456, c.style), 1);
        EXPECT_EQ(Lines(canvas), c.expected) << "style " << c.style << " from " << c.x1 << ","
                                             << c.y1 << " to " << c.x2 << "," << c.y2;
        for (const RuleOp& op : canvas.ops) EXPECT_EQ(op.colour, 0x123456u);
    }
}

TEST_F(RuleLine, DottedTurnsSolidOnlyWhenItWouldVanishOrErases) {
    // The first two rows differ only in the page mode, and the first and third only in the colour:
    // white alone or print mode alone keeps the dots.
    struct Case {
        Colour colour;
        int printPageMode;
        LineStyle expected;
    } cases[] = {
        {kWhite, 1, LineStyle::kSolid},
        {kWhite, 0, LineStyle::kDotted},
        {kBlack, 1, LineStyle::kDotted},
        {MakeColour(212, 208, 200), 0, LineStyle::kSolid},  // the button face erases
    };
    for (const Case& c : cases) {
        g_printPageMode = c.printPageMode;
        RecordingCanvas canvas;
        DrawRuleLine(canvas, 0, 3, 9, 3, c.colour, 2);
        ASSERT_EQ(canvas.ops.size(), 1u);
        EXPECT_EQ(canvas.ops[0].style, c.expected) << std::hex << c.colour;
    }
}

// A layout's rule byte outside the four styles still draws its line, with the
// pen the caller selected, instead of leaving a gap in the sheet.
TEST_F(RuleLine, OtherStylesDrawWithTheContextsPen) {
    for (int style : {0, 5, 9, -1}) {
        RecordingCanvas canvas;
        EXPECT_EQ(DrawRuleLine(canvas, 0, 4, 20, 4, kWhite, style), 1);
        ASSERT_EQ(canvas.ops.size(), 1u) << style;
        // A separate kind marks a line drawn with the pen already selected, so the white passed in
        // is not checked here.
        EXPECT_EQ(canvas.ops[0].kind, RuleOp::Kind::kPenLine);
        EXPECT_EQ(canvas.ops[0].rect, (CanvasRect{0, 4, 20, 4}));
    }
}

TEST_F(RuleLine, SwappedTakesPointsAsRowThenColumn) {
    RecordingCanvas canvas;
    // Row 10, columns 5 to 50, becomes a horizontal line at y = 10; style 4 then draws the rows 9
    // and 11 beside it.
    DrawRuleLineSwapped(canvas, 10, 5, 10, 50, kBlack, 4);
    EXPECT_EQ(Lines(canvas), (std::vector<Seg>{{5, 9, 50, 9, LineStyle::kSolid},
                                               {5, 11, 50, 11, LineStyle::kSolid}}));
}

// Four lines in the face colour come first, on rows 10, 9 and 11 among others, and only then the
// black ones. Code 1 stops after erasing, so its blackStyle is never compared.
TEST_F(RuleLine, LayoutLineErasesThenDrawsItsCode) {
    struct Case {
        int code;
        std::size_t blackLines;
        LineStyle blackStyle;
    } cases[] = {{0, 1, LineStyle::kDotted}, {1, 0, LineStyle::kSolid}, {2, 1, LineStyle::kSolid},
                 {3, 1, LineStyle::kDotted}, {4, 2, LineStyle::kSolid}, {5, 2, LineStyle::kSolid}};
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        DrawLayoutRuleLine(canvas, 10, 5, 10, 50, c.code);
        // Erasing covers the line, the one above it and the one below it.
        ASSERT_GE(canvas.ops.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(canvas.ops[i].colour, g_btnFaceColour);
        EXPECT_EQ(Lines(canvas)[0].y1, 10);
        EXPECT_EQ(Lines(canvas)[1].y1, 9);
        EXPECT_EQ(Lines(canvas)[3].y1, 11);
        // The exact total also catches extra lines, which the loop below would accept if they had
        // the right colour and style.
        ASSERT_EQ(canvas.ops.size(), 4 + c.blackLines) << "code " << c.code;
        for (std::size_t i = 4; i < canvas.ops.size(); ++i) {
            EXPECT_EQ(canvas.ops[i].colour, kBlack);
            EXPECT_EQ(canvas.ops[i].style, c.blackStyle) << "code " << c.code;
        }
    }
}

}  // namespace
}  // namespace kvr
