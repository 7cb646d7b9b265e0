/*
 * Checks how many tables fit on a page and how the layout buttons change a sheet's fields. The
 * fitting tests pass a layout, a page grid in lines and characters and a context of days and
 * periods to FitRowsColumns, which returns the counts across and down and also writes the name
 * length it used into the layout's mch. CutTablesToFit then lowers the wanted counts to that
 * result. The remaining tests press, spin or swap one setting at a time and follow its cycle, and
 * the start-day tests also depend on the global week settings and day labels.
 */
#include "layout/content_fit.h"

#include <gtest/gtest.h>

#include "data/default_names.h"
#include "data/settings.h"
#include "sheet/sheet_fit.h"

namespace kvr {
namespace {

// A sheet of all entities with days across. It asks for 9 by 99 tables, more than the grids here
// hold, so that cutting to fit has something to lower.
SheetLayoutRec AllClasses() {
    SheetLayoutRec l;
    l.pat = 11;
    l.ty = 1;
    l.hou = 1;
    l.mc = 8;
    l.mm = 4;
    l.ml = 1;
    l.ksu = 2;
    l.xsu = 9;
    l.ysu = 99;
    return l;
}

// A page of lin lines by col characters. With til 0 three lines go to the title, with til 2 none.
PageSetupRec Grid(int lin, int col, int til) {
    PageSetupRec p;
    p.lin = lin;
    p.col = col;
    p.til = til;
    return p;
}

TEST(ContentFitTest, AllEntitySheetCountsDaysAcrossAndEntitiesDown) {
    SheetLayoutRec l = AllClasses();
    ContentFitContext c;
    c.days = 5;
    c.periods = 6;
    // A day takes 6 periods x (4 + 1) = 30 characters, and each entity takes ksu = 2 lines.
    // Without the title 58 lines remain, hence 29 entities below instead of 27.
    const TablesFit fit = FitRowsColumns(l, Grid(60, 80, 0), c);
    EXPECT_EQ(l.mch, 8);
    EXPECT_EQ(fit.across, 2);  // 70 characters / 30 a day
    EXPECT_EQ(fit.down, 27);   // (60 - 2 heading - 3 title) / 2
    EXPECT_EQ(FitRowsColumns(l, Grid(60, 80, 2), c).down, 29);
    CutTablesToFit(l, fit);
    EXPECT_EQ(l.xsu, 2);
    EXPECT_EQ(l.ysu, 27);
}

TEST(ContentFitTest, LaterFirstDayShortensTheDays) {
    SheetLayoutRec l = AllClasses();
    l.mm = 1;
    l.ml = 0;
    l.dx = 3;
    ContentFitContext c;
    c.days = 5;
    c.periods = 6;
    // Starting at dx 3 leaves 5 - 3 = 2 days. The page has ample room, so the days left set the
    // count, across here and down once the axes are swapped.
    EXPECT_EQ(FitRowsColumns(l, Grid(60, 200, 0), c).across, 2);
    l.ty = 2;
    l.hou = 1;
    EXPECT_EQ(FitRowsColumns(l, Grid(999, 200, 0), c).down, 2);
}

TEST(ContentFitTest, ClosedSchoolPeriodsLeaveRoomForMoreDays) {
    SheetLayoutRec l = AllClasses();
    ContentFitContext c;
    c.days = 5;
    c.periods = 6;
    c.closedSlots.assign(30, 0);
    // The slots run day by day, six to a day, so d * 6 + 5 is the last period of day d.
    for (int d = 0; d < 5; ++d) c.closedSlots[d * 6 + 5] = 1;  // no sixth period
    // 70 characters: three days of five open periods (75) do not fit.
    EXPECT_EQ(FitRowsColumns(l, Grid(60, 80, 0), c).across, 2);
    // 85 characters less 10 for the name leave 75, exactly three days of 5 open periods x 5. Six
    // periods a day would need 90.
    l.prn = 1;
    EXPECT_EQ(FitRowsColumns(l, Grid(60, 85, 0), c).across, 3);
}

TEST(ContentFitTest, NameWiderThanTheLineFitsNoTables) {
    SheetLayoutRec l = AllClasses();
    l.ksu = 1;
    l.mcf = 29;
    l.ml = 0;
    ContentFitContext c;
    c.sheetKind = 503;
    // The extras of mcf 29 alone are 11 characters wide, more than the line of 10, and 3 lines do
    // not even cover heading and title. Both counts stop at 0 instead of going negative.
    const TablesFit fit = FitRowsColumns(l, Grid(3, 10, 0), c);
    EXPECT_EQ(fit.across, 0);
    EXPECT_EQ(fit.down, 0);
    CutTablesToFit(l, fit);
    EXPECT_EQ(l.xsu, 0);
    EXPECT_EQ(l.ysu, 0);
}

TEST(ContentFitTest, TeacherExtrasWidenTheNameColumn) {
    struct Case {
        int mcf, width;
    } cases[] = {{1, 4}, {4, 10}, {12, 5}, {16, 4}, {29, 11}};
    for (const Case& c : cases) {
        SheetLayoutRec l = AllClasses();
        l.mc = 0;
        l.ksu = 1;
        l.mcf = c.mcf;
        EXPECT_EQ(NameColumnWidth(l), c.width) << c.mcf;
        // With two rows per entity the name and the extras share the column, so the wider one
        // decides: max(6, 4) = 6 for mcf 1, max(6, 10) = 10 for mcf 4.
        l.mc = 6;
        l.ksu = 2;
        EXPECT_EQ(NameColumnWidth(l), std::max(6, c.width)) << c.mcf;
    }
    SheetLayoutRec per = AllClasses();
    per.pat = 22;
    EXPECT_EQ(NameColumnWidth(per), 4);
}

TEST(ContentFitTest, PerEntityTablesInPrinterUnits) {
    SheetLayoutRec l;
    l.pat = 21;
    l.mm = 8;
    l.ml = 1;
    l.mc = 8;
    l.ksu = 2;
    l.xx = 5;
    l.xds = 0;
    l.yds = 0;
    ContentFitContext c;
    c.sheetKind = 502;
    c.days = 5;
    c.periods = 6;
    c.forPrinter = 1;
    c.metrics = {600, 600, 100, 50};
    // 160 characters / (5 x 9 + 6) = 3 tables; (60 - 4) lines / (2 + 12).
    const TablesFit fit = FitRowsColumns(l, Grid(60, 160, 0), c);
    EXPECT_EQ(fit.across, 3);
    EXPECT_EQ(fit.down, 4);
    EXPECT_EQ(l.mch, 4);
    // Rooms holding two pieces a period need taller tables.
    c.sheetKind = 506;
    // Twelve rows in place of six make a table 2 + 12 x 2 = 26 lines high, and 56 / 26 leaves 2.
    c.roomRows = 12;
    EXPECT_EQ(FitRowsColumns(l, Grid(60, 160, 0), c).down, 2);
    EXPECT_EQ(FitRowsColumns(l, Grid(0, 0, 0), c).across, 0);
}

TEST(ContentFitTest, LineItemsSkipTheSheetsOwnEntity) {
    // Feeds each answer back in, starting from 0. Kind 501 passes over 2 and kind 503 over 3; for
    // 505 the item 4 is skipped, so 3 leads straight back to 0.
    auto cycle = [](int kind) {
        std::vector<int> seen{0};
        for (int i = 0; i < 4; ++i) seen.push_back(NextItemKind(seen.back(), kind));
        return seen;
    };
    EXPECT_EQ(cycle(501), (std::vector<int>{0, 1, 3, 4, 0}));
    EXPECT_EQ(cycle(503), (std::vector<int>{0, 1, 2, 4, 0}));
    EXPECT_EQ(NextItemKind(3, 505), 0);
}

// Each entity's sheets print from their own row-flag arrays and pass over
// the item naming their own entity; a kind that is no sheet passes none.
TEST(ContentFitTest, EachEntitysSheetsTakeTheirRowFlagsAndOwnItem) {
    struct Case {
        int kind;
        int rowFlags;
        std::vector<int> items;  // the item cycle from 0
    };
    const std::vector<Case> cases = {
        {501, 5, {0, 1, 3, 4, 0}},  {502, 8, {0, 1, 3, 4, 0}},  {551, 5, {0, 1, 3, 4, 0}},
        {503, 6, {0, 1, 2, 4, 0}},  {504, 9, {0, 1, 2, 4, 0}},  {505, 7, {0, 1, 2, 3, 0}},
        {506, 10, {0, 1, 2, 3, 0}}, {518, 10, {0, 1, 2, 3, 0}}, {557, 13, {0, 1, 3, 4, 0}},
        {560, 14, {0, 1, 3, 4, 0}}, {563, 14, {0, 1, 3, 4, 0}}, {208, 5, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowFlagArrayOfSheetKind(c.kind), c.rowFlags) << c.kind;
        // The 0 is there from the start, so one step fewer is taken than the row has items. The
        // row of 208 skips nothing and ends at 4, before the wrap.
        std::vector<int> seen{0};
        for (std::size_t i = 1; i < c.items.size(); ++i)
            seen.push_back(NextItemKind(seen.back(), c.kind));
        EXPECT_EQ(seen, c.items) << c.kind;
    }
}

TEST(ContentFitTest, ItemMatrixMarksFormsAndCyclesJointModes) {
    SheetLayoutRec l;
    EXPECT_TRUE(PressItemMatrix(l, 3, 3));
    EXPECT_EQ(l.flgc, 2);
    EXPECT_EQ(ItemMatrixText(l, 3, 3), " **");
    EXPECT_EQ(ItemMatrixText(l, 3, 1), "");
    // A combination the sheet does not offer is refused: the flags stay as they were and the cell
    // shows a dash.
    EXPECT_FALSE(PressItemMatrix(l, 1, 3));
    EXPECT_FALSE(PressItemMatrix(l, 5, 4));
    EXPECT_EQ(l.flgl, 0);
    EXPECT_EQ(ItemMatrixText(l, 1, 3), "―");
    EXPECT_EQ(ItemMatrixText(l, 5, 4), "―");
    std::vector<std::string_view> classes, teachers;
    // Four presses walk the class row through its four modes back to none, while the teacher row
    // has only three and is already starting again.
    for (int i = 0; i < 4; ++i) {
        PressItemMatrix(l, 3, 4);
        PressItemMatrix(l, 2, 4);
        classes.push_back(ItemMatrixText(l, 3, 4));
        teachers.push_back(ItemMatrixText(l, 2, 4));
    }
    EXPECT_EQ(classes, (std::vector<std::string_view>{"全部", "先頭", "連続", "なし"}));
    EXPECT_EQ(teachers, (std::vector<std::string_view>{"全部", "先頭", "なし", "全部"}));
}

TEST(ContentFitTest, ItemWidthKeepsTheSheetsOwnRange) {
    EXPECT_EQ(ClampItemWidth(1, 501), 1);  // all entities take a width of 1
    EXPECT_EQ(ClampItemWidth(1, 502), 2);
    EXPECT_EQ(ClampItemWidth(25, 501), 20);
    SheetLayoutRec l;
    l.ty = 2;
    l.hou = 1;
    l.mm = 1;
    // Direction 0 steps down and 1 steps up, wrapping at the ends of the sheet's range: 1 to 20
    // for 501, but 2 to 20 for 502, where 2 steps down to 20.
    SpinItemWidth(l, 0, 501);
    EXPECT_EQ(l.mm, 20);  // wraps
    SpinItemWidth(l, 1, 501);
    EXPECT_EQ(l.mm, 1);
    SpinItemWidth(l, 1, 501);
    EXPECT_EQ(l.mm, 2);
    EXPECT_EQ(l.hou, 2);  // a narrow transposed sheet writes its headings down
    l.mm = 2;
    SpinItemWidth(l, 0, 502);
    EXPECT_EQ(l.mm, 20);
    // Name lengths wrap in the same way, between 2 and 8.
    l.mc = 8;
    SpinNameLength(l, 1);
    EXPECT_EQ(l.mc, 2);
    SpinNameLength(l, 0);
    EXPECT_EQ(l.mc, 8);
}

TEST(ContentFitTest, AxesSwapOnlyOnAllEntitySheetsOutsidePrinalto) {
    SheetLayoutRec l;
    l.ty = 2;
    l.hou = 2;
    // A refused swap leaves the layout untouched. An accepted one also puts hou back to 1, because
    // headings written down belong to ty 2 only; that is why the toggle has no effect while ty is
    // 1.
    EXPECT_FALSE(SwapAxes(l, 502, 0));
    EXPECT_FALSE(SwapAxes(l, 501, 1));
    EXPECT_EQ(l.ty, 2);
    EXPECT_TRUE(SwapAxes(l, 501, 0));
    EXPECT_EQ(l.ty, 1);
    EXPECT_EQ(l.hou, 1);
    ToggleHeadingDirection(l);
    EXPECT_EQ(l.hou, 1);
    EXPECT_TRUE(SwapAxes(l, 501, 0));
    ToggleHeadingDirection(l);
    EXPECT_EQ(l.hou, 2);
    // Start days count from 0 while label slots count from 1, so day 4 of five wraps to 0 and the
    // caption of day 3 reads slot 4.
    EXPECT_EQ(NextStartDay(3, 5), 4);
    EXPECT_EQ(NextStartDay(4, 5), 0);
    g_dayLabels[4] = "木";
    EXPECT_EQ(StartDayCaption(3, 0), "１週木");
}

// The start-day button names, in the order the clicks step through them,
// the days of the week shown, each once: the second week of a cycle without
// Saturday starts on Monday, not on the label slot of a sixth day.
TEST(ContentFitTest, TheStartDayButtonStepsThroughTheShownWeeksDaysByName) {
    const char* const labels[] = {"", "月", "火", "水", "木", "金", "土", "日"};
    for (int day = 1; day <= 7; ++day) g_dayLabels[day] = labels[day];
    // The second week lies in slots 7 to 11, after six for the first, and replaces the Sunday
    // label just put in slot 7. In a cycle with five-day weeks the sixth day must therefore read
    // slot 7, as slot 6 holds Saturday.
    for (int day = 1; day <= 5; ++day) g_dayLabels[day + 6] = g_dayLabels[day];
    struct Case {
        int weekMode, sixDays, firstWeekDays, daysPerCycle, week;
        const char* captions;
    };
    // Week 0 shows the first week, 1 the second and 2 the whole cycle. In the rows of 11 days the
    // weeks have 6 and 11 - 6 = 5 days.
    const Case cases[] = {
        {0, 0, 5, 5, 0, "１週月 １週火 １週水 １週木 １週金"},
        {0, 1, 6, 6, 0, "１週月 １週火 １週水 １週木 １週金 １週土"},
        {3, 0, 5, 10, 0, "１週月 １週火 １週水 １週木 １週金"},
        {3, 0, 5, 10, 1, "２週月 ２週火 ２週水 ２週木 ２週金"},
        {3, 0, 5, 10, 2, "１週月 １週火 １週水 １週木 １週金 ２週月 ２週火 ２週水 ２週木 ２週金"},
        {2, 1, 6, 11, 1, "２週月 ２週火 ２週水 ２週木 ２週金"},
        {2, 1, 6, 11, 2,
         "１週月 １週火 １週水 １週木 １週金 １週土 ２週月 ２週火 ２週水 ２週木 ２週金"},
    };
    for (const Case& c : cases) {
        g_weekMode = c.weekMode;
        g_sixDayWeeks = c.sixDays;
        g_firstWeekDays = c.firstWeekDays;
        g_daysPerCycle = c.daysPerCycle;
        std::string shown;
        int dx = 0;
        // The walk starts and ends at day 0, so the test for the end has to come after the first
        // step.
        do {
            shown += (shown.empty() ? "" : " ") + StartDayCaption(dx, c.week);
            dx = NextStartDay(dx, SheetWeekDays(c.week));
        } while (dx != 0);
        EXPECT_EQ(shown, c.captions) << "week mode " << c.weekMode << ", week " << c.week;
    }
    // These globals outlive the test, so a plain five-day week is left in them.
    g_weekMode = 0;
    g_sixDayWeeks = 0;
    g_firstWeekDays = 5;
    g_daysPerCycle = 5;
}

}  // namespace
}  // namespace kvr
