/*
 * Checks how FitSheetLayout turns a window size into column and row counts, name column width and
 * first column, and how the rule line styles cycle. The fit tests share a fixture with 5 days of 6
 * periods, characters 8 pixels wide and lines of 16, and the expected numbers follow from these.
 * Each takes a default layout, changes a few fields, fits it and reads the result back from the
 * same record. The style tests need no fixture.
 */
#include "sheet/sheet_fit.h"

#include <gtest/gtest.h>

#include "base/paint_globals.h"
#include "data/model_fixture.h"
#include "sheet/rule_style_rows.h"
#include "sheet/template_kinds.h"

namespace kvr {
namespace {

class SheetFitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetModelSettings();  // 5 days of 6 periods
        g_sheetCharWidth = 8;
        g_sheetLineHeight = 15;  // 16 a line on screen
    }
    SheetDrawContext ctx;  // a window
};

TEST_F(SheetFitTest, NameColumnTakesTheTeacherExtras) {
    // The name column starts from mc, 8 here, and the extra depends on both mcf and the lines per
    // row: an mcf of 5 adds 13 with one line but only 5 with three. An mcf of 0 or 1 adds nothing
    // in these cases.
    struct Case {
        int mcf, ksu, mch;
    } cases[] = {{5, 1, 21}, {5, 3, 13}, {29, 2, 11}, {0, 2, 8}, {16, 1, 12}, {1, 2, 8}};
    for (const Case& c : cases) {
        SheetLayoutRec l = DefaultSheetLayout(503, 5, 6);
        l.mc = 8;
        l.mcf = c.mcf;
        l.ksu = c.ksu;
        FitSheetLayout(ctx, l, 800, 600, 0);
        EXPECT_EQ(l.mch, c.mch) << "mcf " << c.mcf << " ksu " << c.ksu;
    }
}

TEST_F(SheetFitTest, ColumnsRowsAndFirstColumn) {
    SheetLayoutRec l = DefaultSheetLayout(501, 5, 6);  // mm 8, ml 2, ksu 3, mch 8
    // Starting at slot 28 would leave only 2 of the 30 slots for 9 columns, so the fit pulls sx
    // back to 21, where the last slot ends the sheet.
    l.sx = 28;
    FitSheetLayout(ctx, l, 800, 600, 0);
    // (800 - 10 * 8) / (10 * 8) = 9 columns; (600 - 16) / 48 = 12 rows.
    EXPECT_EQ(l.xx, 9);
    EXPECT_EQ(l.yy, 12);
    EXPECT_EQ(l.sx, 30 - 9);
    // There is room for (8000 - 80) / 80 = 99 columns, but the count stops at the 30 slots and
    // nothing is left to scroll.
    FitSheetLayout(ctx, l, 8000, 600, 0);
    EXPECT_EQ(l.xx, 30);
    EXPECT_EQ(l.sx, 0);

    SheetLayoutRec one = DefaultSheetLayout(502, 5, 6);  // ml 1
    // A name column of 0 is replaced by one of 4 on this sheet, whose columns are the 5 days and
    // rows the 6 periods.
    one.mch = 0;
    FitSheetLayout(ctx, one, 800, 600, 0);
    EXPECT_EQ(one.mch, 4);
    EXPECT_EQ(one.xx, 5);
    EXPECT_EQ(one.yy, 6);
}

TEST_F(SheetFitTest, TransposedHeadingLines) {
    SheetLayoutRec l = DefaultSheetLayout(513, 5, 6);
    l.hou = 1;
    l.mcf = 29;
    FitSheetLayout(ctx, l, 800, 600, 0);
    EXPECT_EQ(l.mch, 2);
    l.mcf = 0;
    FitSheetLayout(ctx, l, 800, 600, 0);
    EXPECT_EQ(l.mch, 1);
    // Three heading lines take 48 pixels, which leaves 552 / 32 = 17 slot rows. With time down, yy
    // counts the entities across and xx the slots down.
    l.hou = 2;
    l.mc = 6;
    FitSheetLayout(ctx, l, 800, 600, 0);
    EXPECT_EQ(l.mch, 3);
    // (800 - (6 + 4) * 8) / 80 entity columns; (600 - 48) / 32 slot rows.
    EXPECT_EQ(l.yy, 9);
    EXPECT_EQ(l.xx, 17);
}

// No cell width, no lines or no room fits nothing instead of dividing by
// nothing or going negative.
TEST_F(SheetFitTest, DegenerateLayoutsFitNothing) {
    for (int pat : {11, 21, 12}) {
        SheetLayoutRec l = DefaultSheetLayout(pat == 21 ? 502 : pat == 12 ? 513 : 501, 5, 6);
        l.mm = 0;
        l.ml = 0;
        l.ksu = 0;
        FitSheetLayout(ctx, l, 800, 600, 0);
        EXPECT_EQ(l.xx, 0) << pat;
        EXPECT_EQ(l.yy, 0) << pat;
        SheetLayoutRec small = DefaultSheetLayout(501, 5, 6);
        // This window is narrower than the name column and lower than one heading line.
        FitSheetLayout(ctx, small, 10, 5, 0);
        EXPECT_EQ(small.xx, 0);
        EXPECT_EQ(small.yy, 0);
        EXPECT_EQ(small.sx, 0);
    }
}

TEST(RuleLineStyles, ClicksCycleAndMarkChanged) {
    SheetLayoutRec layout = DefaultSheetLayout(501, 5, 6);
    RuleLineStyles styles(layout);
    EXPECT_FALSE(styles.Changed());
    const int start = styles.Style(0);
    // Four clicks lead back to the first style, yet Changed stays true: it tells that a click
    // happened, not that the style differs.
    for (int i = 0; i < 4; ++i) styles.Advance(0);
    EXPECT_EQ(styles.Style(0), start);
    EXPECT_TRUE(styles.Changed());
    // Style indexes count from 0 and the layout's fields from 1, so index 4 lands in kei5.
    styles.Advance(4);  // 2 -> 3
    styles.CopyTo(layout);
    EXPECT_EQ(layout.kei5, 3);

    RuleLineStyles fromZero(DefaultSheetLayout(502, 5, 6));
    fromZero.Advance(5);  // an unused 0 starts at solid
    EXPECT_EQ(fromZero.Style(5), 1);
    const int sequence[] = {2, 3, 4, 1};
    for (int expected : sequence) {
        fromZero.Advance(5);
        EXPECT_EQ(fromZero.Style(5), expected);
    }
}

TEST(RuleLineStyles, RowsOfEachMode) {
    const auto perEntity = RuleStyleRows(1);
    ASSERT_EQ(perEntity.size(), 6u);
    EXPECT_EQ(perEntity.front().label, "外枠");
    EXPECT_EQ(perEntity.back().label, "曜日区切り線");
    // A row's place in the list is not its style index: the sixth row here edits index 8.
    EXPECT_EQ(perEntity.back().keiIndex, 8);
    EXPECT_EQ(RuleStyleRows(0).size(), 9u);
    const auto rooms = RuleStyleRows(2);
    ASSERT_EQ(rooms.size(), 8u);
    for (const RuleStyleRow& row : rooms) EXPECT_NE(row.buttonId, 1079);
}

}  // namespace
}  // namespace kvr
