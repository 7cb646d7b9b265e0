/*
 * Checks how a printed sheet is divided into pages, how its grid is stretched to the paper and
 * what is then drawn. The fixture loads a sample and holds one layout, page setup and device,
 * which the tests alter before they call the paging functions. Page counts and page contents are
 * checked as plain numbers first, then against the texts and rules that PrintAllSheetPage leaves
 * on a recording canvas. Chosen classes, hidden periods and line metrics live in globals, so the
 * sample has to be loaded before a layout is built or a page printed.
 */
#include "display/sheet_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/canvas.h"
#include "base/paint_globals.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "display/entity_pages.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

// The junior-high sample: six classes, a six-period day.
class SheetPagesTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        layout = DefaultSheetLayout(501, g_daysPerCycle, g_periodsPerDay);
        page = DefaultPageSetup(501, "VL Gothic", 12);
        // With ty 1 this puts four classes down and two days across a page, so the six classes
        // need two pages for each block of days.
        layout.ysu = 4;
        layout.xsu = 2;
        device.font = {12, 0, 6};
    }
    int CountTexts(const RecordingCanvas& canvas, const std::string& text) const {
        // Compares the whole text of an operation, so a label inside a longer string is not
        // counted.
        return static_cast<int>(std::count_if(canvas.ops.begin(), canvas.ops.end(), [&](auto& op) {
            return op.kind == RecordingCanvas::Op::Kind::kText && op.text == text;
        }));
    }
    // Looks at plain lines and not pen lines. With no line on the canvas it returns the starting
    // value 1 << 30, which matches no expected position.
    int TopRuleY(const RecordingCanvas& canvas) const {
        int top = 1 << 30;
        for (const auto& op : canvas.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kLine) top = std::min(top, op.rect.top);
        return top;
    }

    SheetLayoutRec layout;
    PageSetupRec page;
    PageDevice device;
};

TEST_F(SheetPagesTest, PagesCoverEveryEntityAndDayBlock) {
    ASSERT_EQ(g_classCount, 6);
    ASSERT_EQ(g_periodsPerDay, 6);
    // For ty 1 xsu is days and ysu classes per page; for ty 2 they change places. In both, across
    // counts blocks of days and down blocks of classes. The division rounds up: five days at two a
    // page give (5 - 1) / 2 + 1 = 3, and six classes at four a page give 2.
    struct Case {
        int ty, xsu, ysu, selected, across, down;
    } cases[] = {
        {1, 2, 4, 6, (g_daysPerCycle - 1) / 2 + 1, 2},
        {1, 1, 4, 6, g_daysPerCycle, 2},
        {2, 4, 2, 6, (g_daysPerCycle - 1) / 2 + 1, 2},
        // Nothing chosen, or no day or entity per page: one page of headings.
        {1, 1, 1, 0, g_daysPerCycle, 1},
        {1, 0, 4, 6, 1, 2},
        {1, 2, 0, 6, (g_daysPerCycle - 1) / 2 + 1, 1},
    };
    for (const Case& c : cases) {
        layout.ty = c.ty;
        layout.xsu = c.xsu;
        layout.ysu = c.ysu;
        const SheetPageCount pages = CountSheetPages(layout, 2, c.selected);
        EXPECT_EQ(pages.across, c.across) << c.ty << " " << c.xsu << " " << c.ysu;
        EXPECT_EQ(pages.down, c.down) << c.ty << " " << c.xsu << " " << c.ysu;
        EXPECT_EQ(pages.count, c.across * c.down);
        for (int p = 1; p <= pages.count; ++p) {
            const SheetPage sheetPage = DecomposeSheetPage(layout, 2, p, c.selected, 6);
            // Holds even for the case with nothing chosen, where the page still has one row to lay
            // out. The columns may be 0, as with no days per page.
            EXPECT_GE(sheetPage.entities, 1);
            EXPECT_GE(sheetPage.columns, 0);
        }
    }
}

TEST_F(SheetPagesTest, SecondPageHoldsTheLastTwoClassesOverTheFirstTwoDays) {
    // Pages run down through the classes before they move across to the next days. Page 2 is
    // therefore row block 1 of column block 0: it skips four classes, holds 6 - 4 = 2, and has 2
    // days * 6 periods = 12 columns.
    const SheetPage second = DecomposeSheetPage(layout, 2, 2, 6, 6);
    EXPECT_EQ(second.rowBlock, 1);
    EXPECT_EQ(second.columnBlock, 0);
    EXPECT_EQ(second.skipped, 4);
    EXPECT_EQ(second.entities, 2);
    EXPECT_EQ(second.firstColumn, 0);
    EXPECT_EQ(second.columns, 12);

    RecordingCanvas canvas;
    ASSERT_TRUE(PrintAllSheetPage(layout, page, 2, 2, 501, 0, device, canvas));
    // A copy, so that changing the name width for the lookup leaves the fixture's layout alone.
    SheetLayoutRec names = layout;
    names.mch = names.mc;
    for (int cls = 1; cls <= 6; ++cls)
        EXPECT_EQ(CountTexts(canvas, SheetEntityName(names, 1, cls)), cls >= 5 ? 1 : 0) << cls;
    // The label stands once under each of the page's two days.
    EXPECT_EQ(CountTexts(canvas, SheetPeriodLabel(6)), 2);
}

TEST_F(SheetPagesTest, SecondWeekStartsAfterTheFirstWeeksDays) {
    g_firstWeekDays = 5;
    // Week argument 1 starts after the first week's days, here at column 5 * 6 = 30; with argument
    // 2, as in the test above, the first page starts at column 0.
    const SheetPage first = DecomposeSheetPage(layout, 1, 1, 6, 6);
    EXPECT_EQ(first.firstColumn, 5 * g_periodsPerDay);
}

TEST_F(SheetPagesTest, LastColumnEndsAtTheRightMargin) {
    page.xln = 210;
    // The side margins differ, so taking one for the other would move the expected edge.
    page.lma = 12;
    page.rma = 17;
    layout.ml = 2;
    layout.mch = 8;
    // Columns that do not divide the printable width.
    page.col = layout.ml + layout.mch + 12 * (layout.ml + layout.mm);
    device = {96, 96, 300, 300, {12, 0, 7}};
    const SheetPageGrid grid = StretchPageGrid(page, device);
    // 210 less the margin of 17 and a further 10 leaves 183 mm, about 691.7 units at 96 to the
    // inch.
    const double right = (page.xln - page.rma - 10) * 96 / 25.4;
    EXPECT_NEAR(grid.left + page.col * grid.charWidth, right, 1.0);
    RecordingCanvas canvas;
    ASSERT_TRUE(PrintAllSheetPage(layout, page, 2, 1, 501, 0, device, canvas));
    // Both ends of a line are looked at, so the direction in which it was drawn does not matter.
    int rightmost = 0;
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kLine)
            rightmost = std::max({rightmost, op.rect.left, op.rect.right});
    // The rules stand the layout's inset right of the grid.
    EXPECT_NEAR(rightmost, right + static_cast<int>(grid.charWidth), 1.0);
    // The font is narrower than the stretched cell: the target spaces it.
    EXPECT_EQ(grid.charExtra, static_cast<int>(grid.charWidth - 7));
}

TEST_F(SheetPagesTest, TitleTakesThreeLinesOnTheFirstPageOnly) {
    // A single frame line: the sheet's top rule lies two units above it.
    layout.kei1 = 1;
    page.ctl = "時間割表";
    const SheetPageGrid grid = StretchPageGrid(page, device);
    struct Case {
        int til, pageNumber;
        bool title;
    } cases[] = {{0, 1, true}, {0, 2, true}, {1, 1, true}, {1, 2, false}, {2, 1, false}};
    // A til of 0 titles both pages, 1 the first page but not the second, and 2 leaves the title
    // off page 1.
    for (const Case& c : cases) {
        page.til = c.til;
        RecordingCanvas canvas;
        ASSERT_TRUE(PrintAllSheetPage(layout, page, 2, c.pageNumber, 501, 0, device, canvas));
        EXPECT_EQ(CountTexts(canvas, "時間割表"), c.title ? 1 : 0) << c.til << " " << c.pageNumber;
        // The grid itself stays put; the title pushes the sheet down by three of its lines.
        const double sheetTop = grid.top + (c.title ? 3 * grid.lineHeight : 0);
        EXPECT_EQ(TopRuleY(canvas), static_cast<int>(sheetTop - 2.0)) << c.til;
    }
    // An empty title still keeps its room.
    page.ctl.clear();
    page.til = 0;
    RecordingCanvas canvas;
    PrintAllSheetPage(layout, page, 2, 1, 501, 0, device, canvas);
    // The same three lines are kept free as with a title, so the sheet does not move up when the
    // text is empty.
    EXPECT_EQ(TopRuleY(canvas), static_cast<int>(grid.top + 3 * grid.lineHeight - 2.0));
}

TEST_F(SheetPagesTest, HiddenPeriodLeavesThePaperOnlyWithPrintBitZero) {
    // Hides the sixth period of day 1 alone; day 2 keeps its own.
    SetSchoolCellAttr(1, 6, -11);
    for (int prn : {0, 1}) {
        layout.prn = prn;
        RecordingCanvas canvas;
        PrintAllSheetPage(layout, page, 2, 1, 501, 0, device, canvas);
        // With prn 1 the label is left under day 2 only, so it is found once. With prn 0 both days
        // show it.
        EXPECT_EQ(CountTexts(canvas, SheetPeriodLabel(6)), prn == 1 ? 1 : 2) << prn;
    }
    // On screen the column stays.
    layout.prn = 1;
    EXPECT_FALSE(IsHiddenSlot(ctx, layout, 1, 6));
}

TEST_F(SheetPagesTest, OtherKindsDrawNothingAndEveryPageGivesTheGlobalsBack) {
    // Values set by hand, so that a page which puts its own metrics in these globals and does not
    // restore them is noticed.
    g_sheetLineHeight = 17;
    g_sheetCharWidth = 9;
    for (int kind : {599, 502, 501, 553}) {
        RecordingCanvas canvas;
        const bool drawn =
            PrintAllSheetPage(layout, page, 2, 1, kind, kind == 553 ? 1 : 0, device, canvas);
        EXPECT_EQ(drawn, kind == 501 || kind == 553) << kind;
        EXPECT_EQ(canvas.ops.empty(), !drawn) << kind;
        // Checked after refused kinds as well as drawn ones, so an early return must also leave
        // the globals as they were.
        EXPECT_EQ(g_sheetLineHeight, 17);
        EXPECT_EQ(g_sheetCharWidth, 9);
        EXPECT_EQ(g_drawForPrinter, 0);
        EXPECT_EQ(g_printPageMode, 0);
    }
}

// A page is laid out for the printer whether its template's pattern says
// printed or not, on every sheet kind: the preview and the printing draw the
// template as the screen holds it.
TEST_F(SheetPagesTest, APageIsLaidOutForPaperWhateverThePatternSays) {
    // A hidden period together with prn 1 makes paper and screen layouts differ, so a page laid
    // out for the screen would show in the comparison.
    SetSchoolCellAttr(1, 6, -11);
    for (int kind : {501, 502, 504}) {
        SheetLayoutRec held = DefaultSheetLayout(kind, g_daysPerCycle, g_periodsPerDay);
        held.prn = 1;
        held.xsu = held.ysu = 2;
        const PageSetupRec paper = DefaultPageSetup(kind, "VL Gothic", 12);
        // Works on a copy of the held layout, so two calls differ in pat alone.
        auto drawn = [&](int pat) {
            SheetLayoutRec l = held;
            l.pat = pat;
            RecordingCanvas canvas;
            if (kind == 501)
                PrintAllSheetPage(l, paper, 2, 1, kind, 0, device, canvas);
            else
                PrintEntitySheetPage(l, paper, 2, 1, kind, device, canvas);
            return canvas.DumpLines();
        };
        const int pat = held.pat % 100;
        // Two empty dumps would be equal too, so the comparison below needs this check first.
        EXPECT_FALSE(drawn(pat).empty()) << kind;
        // The two patterns differ by 100 and share their last two digits; the drawn lines must be
        // identical.
        EXPECT_EQ(drawn(pat), drawn(pat + 100)) << kind;
    }
}

TEST_F(SheetPagesTest, NothingChosenAtOnePerPageGivesOnePageOfHeadings) {
    // Clears the flags of all classes, so none is chosen.
    std::fill(g_rowFlagArrays[5], g_rowFlagArrays[5] + g_rowFlagLengths[5], 0);
    layout.ysu = 1;
    ASSERT_EQ(SelectedSheetEntities(0), 0);
    EXPECT_EQ(CountSheetPages(layout, 2, 0).down, 1);
    RecordingCanvas canvas;
    ASSERT_TRUE(PrintAllSheetPage(layout, page, 2, 1, 501, 0, device, canvas));
    // The headings of both days are drawn although there is no class row to fill.
    EXPECT_EQ(CountTexts(canvas, SheetPeriodLabel(1)), 2);
    // The chosen rows are left as they were: no end marker is written.
    EXPECT_EQ(g_rowFlagArrays[5][g_classCount], 0);
}

TEST_F(SheetPagesTest, HeadingsSitHalfTheFreeLineHeightLower) {
    page.lin = 40;
    page.yln = 297;
    page.uma = page.dma = 10;
    device = {96, 96, 96, 96, {14, 2, 7}};
    const SheetPageGrid grid = StretchPageGrid(page, device);
    // 297 less both margins and a further 10 is 267 mm, about 1009 units; over 40 lines that makes
    // about 25.2 a line.
    const double line = (297 - 20 - 10) * 96 / 25.4 / 40;
    EXPECT_NEAR(grid.lineHeight, line, 1e-9);
    // The font takes 14 + 2 = 16 units of the line. Half of the remaining 9.2 is 4.6, truncated to
    // 4.
    EXPECT_EQ(grid.headingOffset, static_cast<int>((line - 16) / 2));
    RecordingCanvas canvas;
    PrintAllSheetPage(layout, page, 2, 1, 501, 0, device, canvas);
    // Unlike the line height and character width, this global keeps the page's value after
    // printing.
    EXPECT_EQ(g_printHeadingOffset, grid.headingOffset);
}

TEST_F(SheetPagesTest, PaperFollowsSizeAndOrientation) {
    struct Case {
        int siz, ang;
        bool orientationOnly;
        int size, orientation;
    } cases[] = {{0, 0, false, 9, 1}, {1, 1, false, 13, 2}, {2, 0, false, 12, 1},
                 {3, 1, false, 8, 2}, {7, 0, false, 9, 1},  {3, 1, true, 0, 2}};
    // An ang of 0 gives orientation 1 and an ang of 1 gives 2. Size 7 falls back to the same code
    // as size 0, and asking for the orientation only leaves the size at 0.
    for (const Case& c : cases) {
        page.siz = c.siz;
        page.ang = c.ang;
        const SheetPaper paper = PaperOfPage(page, c.orientationOnly);
        EXPECT_EQ(paper.size, c.size) << c.siz;
        EXPECT_EQ(paper.orientation, c.orientation) << c.siz;
    }
    // Size 4 takes its measures from the page setup: yln becomes the length and xln the width,
    // both times ten.
    page.siz = 4;
    page.yln = 300;
    page.xln = 200;
    const SheetPaper own = PaperOfPage(page, false);
    EXPECT_EQ(own.size, 256);
    EXPECT_EQ(own.length, 3000);
    EXPECT_EQ(own.width, 2000);
}

}  // namespace
}  // namespace kvr
