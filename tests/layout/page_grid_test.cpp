/*
 * Checks the page-setup arithmetic that turns paper size, margins and printer metrics into the
 * lines and columns that fit. The tests fill a PageSetupRec, and the functions they call change
 * that record and a GridRange in place, so the order of calls matters within a test. ClampMargins
 * and SpinUserSide then cut the record's lines and columns to the range. The step, title and font
 * helpers are checked by return value alone.
 */
#include "layout/page_grid.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

// The 60 lines and 90 columns are deliberately more than the metrics below allow with ordinary
// margins, so a clamp shows in the result.
PageSetupRec A4Portrait(int uma, int dma, int lma, int rma) {
    PageSetupRec p;
    ChoosePaper(p, 0);
    p.uma = uma;
    p.dma = dma;
    p.lma = lma;
    p.rma = rma;
    p.lin = 60;
    p.col = 90;
    return p;
}

constexpr PrintGridMetrics k600Dpi{600, 600, 100, 50};

TEST(PageGridTest, FontCellDividesThePrintableArea) {
    PageSetupRec p = A4Portrait(20, 20, 15, 15);
    GridRange range;
    ComputePrintableGrid(p, k600Dpi, 0, range);
    // 10 mm come off besides the margins: (297 - 40 - 10) / 25.4 * 600 / 100 gives 58 lines, and
    // (210 - 30 - 10) / 25.4 * 600 / 50 gives 80 columns.
    EXPECT_EQ(range.maxLines, 58);
    EXPECT_EQ(range.maxCols, 80);
    EXPECT_EQ(range.minLines, 1);
    // The next margin change cuts the grid into the range.
    ClampMargins(p, 1, k600Dpi, 0, range);
    EXPECT_EQ(p.lin, 58);
    EXPECT_EQ(p.col, 80);
    // With printer metrics the lines stay as they were.
    range.maxLines = 7;
    ComputePrintableGrid(p, k600Dpi, 1, range);
    EXPECT_EQ(range.maxLines, 7);
    // No font cell fits nothing rather than dividing by nothing.
    ComputePrintableGrid(p, PrintGridMetrics{600, 600, 0, 0}, 0, range);
    EXPECT_EQ(range.maxLines, 0);
    EXPECT_EQ(range.maxCols, 0);
}

TEST(PageGridTest, PaperChangeStartsOverflowingMarginsAtATwentieth) {
    PageSetupRec p = A4Portrait(0, 0, 10, 10);
    ChoosePaper(p, 3);
    p.uma = 150;
    p.dma = 140;
    GridRange range;
    ClampMargins(p, 0, k600Dpi, 0, range);
    EXPECT_EQ(p.uma, 150);  // 290 of 420 - 10 still fits A3
    ChoosePaper(p, 0);
    ClampMargins(p, 0, k600Dpi, 0, range);
    // 290 is over 297 - 10, so both restart at 297 / 20, cut to 14. The side margins still fit and
    // stay.
    EXPECT_EQ(p.uma, 14);
    EXPECT_EQ(p.dma, 14);
    EXPECT_EQ(p.lma, 10);
    EXPECT_EQ(p.rma, 10);
}

TEST(PageGridTest, EditedMarginGivesWayToTheOther) {
    struct Case {
        // The margins may share 297 - 10 = 287 mm: 287 - 10 leaves 277 above, 287 - 280 leaves 7
        // below.
        int which, expectTop, expectBottom;
    } cases[] = {{1, 277, 10}, {2, 280, 7}};
    for (const Case& c : cases) {
        PageSetupRec p = A4Portrait(280, 10, 10, 10);
        GridRange range;
        ClampMargins(p, c.which, k600Dpi, 0, range);
        EXPECT_EQ(p.uma, c.expectTop) << c.which;
        EXPECT_EQ(p.dma, c.expectBottom) << c.which;
    }
}

TEST(PageGridTest, OrientationSwapsStandardPapersOnly) {
    PageSetupRec p;
    ChoosePaper(p, 3);
    ChooseOrientation(p, 1);
    EXPECT_EQ(p.yln, 297);
    EXPECT_EQ(p.xln, 420);
    ChooseOrientation(p, 0);
    EXPECT_EQ(p.yln, 420);
    EXPECT_EQ(p.xln, 297);
    p.siz = kUserPaper;
    p.yln = 123;
    p.xln = 45;
    ChooseOrientation(p, 1);
    EXPECT_EQ(p.yln, 123);
    EXPECT_EQ(p.xln, 45);
}

TEST(PageGridTest, SpinsWrapStopAndClamp) {
    EXPECT_EQ(StepUserSide(999, 1), 1);
    EXPECT_EQ(StepUserSide(1, 0), 1);
    EXPECT_EQ(StepUserSide(5, 0), 4);
    EXPECT_EQ(StepWithin(58, 1, 1, 58), 58);
    EXPECT_EQ(StepWithin(1, 0, 1, 58), 1);
    EXPECT_EQ(StepMargin(5, 0, 5), 5);
    EXPECT_EQ(StepMargin(5, 1, 5), 6);

    // A user side wrapping to 1 mm leaves no room for 10 mm margins: they
    // start over and the grid keeps at least one cell.
    PageSetupRec p = A4Portrait(10, 10, 10, 10);
    p.siz = kUserPaper;
    p.yln = 999;
    GridRange range;
    SpinUserSide(p, 1, 1, k600Dpi, 0, range);
    EXPECT_EQ(p.yln, 1);
    EXPECT_EQ(p.uma, 0);
    EXPECT_EQ(p.dma, 0);
    EXPECT_EQ(p.lin, 1);
    EXPECT_GE(range.maxCols, 1);
}

TEST(PageGridTest, TitlesAreCutBetweenCharacters) {
    const std::string typed = std::string(49, 'a') + "漢字";
    EXPECT_EQ(CutPrintedTitle(typed), std::string(49, 'a'));
    EXPECT_EQ(CutPrintedTitle(std::string(60, 'b')).size(), 50u);
    // Kanji count two bytes: 11 + 4 * 2 = 19, and a fifth would reach 21.
    EXPECT_EQ(CutTitleBytes("ab" + std::string(9, 'x') + "時間割表です", 20),
              "ab" + std::string(9, 'x') + "時間割表");
    EXPECT_EQ(CutTitleBytes("a  ", 20), "a");
}

TEST(PageGridTest, FontPointsRoundTheStoredHeight) {
    // Points are 72 to the inch: 16 * 72 / 96 = 12, whatever the sign.
    EXPECT_EQ(FontPoints(16, 96), 12);
    EXPECT_EQ(FontPoints(-16, 96), 12);
    EXPECT_EQ(FontPoints(100, 600), 12);
}

}  // namespace
}  // namespace kvr
