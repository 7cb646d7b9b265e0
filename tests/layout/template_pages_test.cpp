/*
 * Checks the arithmetic that sizes an automatic template and counts its pages. A layout and a page
 * built by one helper go through the automatic calculation, which rewrites both records, and then
 * through the fit against a printer, which works on what the first step left. Page counts, refusal
 * messages and font height conversion are tested on bare values, small enough to work out by hand.
 */
#include "layout/template_pages.h"

#include <gtest/gtest.h>

#include "layout/page_grid.h"

namespace kvr {
namespace {

struct AutoTemplate {
    SheetLayoutRec layout;
    PageSetupRec page;
};

AutoTemplate AllClassesAuto(int paper, int ang, int mm, int ksu) {
    AutoTemplate t;
    t.layout.pat = 11;
    t.layout.ty = 1;
    t.layout.hou = 1;
    t.layout.mc = 4;
    t.layout.mm = mm;
    t.layout.ml = mm > 2 ? 1 : 0;
    t.layout.ksu = ksu;
    t.page.type = TEMPLATE_TYPE_AUTO;
    t.page.siz = paper;
    ChooseOrientation(t.page, ang);
    t.page.uma = t.page.dma = t.page.lma = t.page.rma = 10;
    t.page.lfHeight = 16;
    return t;
}

ContentFitContext FiveDays() {
    ContentFitContext c;
    c.sheetKind = 501;
    c.days = 5;
    c.periods = 6;
    return c;
}

TEST(TemplatePagesTest, AutomaticTemplateTakesTheLargestFontThatFits) {
    AutoTemplate t = AllClassesAuto(3, 1, 2, 1);
    FakePrinter printer;
    EXPECT_EQ(AutoCalculateTemplate(t.layout, t.page, 3, FiveDays(), printer), kAutoFitted);
    EXPECT_EQ(t.page.col, 65);  // 2 x 30 periods + name 4 + 1
    EXPECT_EQ(t.page.lin, 8);   // 3 classes + 2 heading + 3 title
    EXPECT_EQ(t.layout.xsu, 5);
    EXPECT_EQ(t.layout.ysu, 3);
    EXPECT_EQ(t.layout.xx, 30);
    EXPECT_EQ(t.page.lfHeight, 44);  // 33 points at 96 pixels an inch
    EXPECT_EQ(t.page.lfWidth, 0);

    // Only the type changes, so comparing the whole page with its copy shows that nothing in it is
    // recalculated.
    t.page.type = TEMPLATE_TYPE_USER;
    const AutoTemplate before = t;
    EXPECT_EQ(AutoCalculateTemplate(t.layout, t.page, 3, FiveDays(), printer), kNotAutomatic);
    EXPECT_EQ(t.page, before.page);
}

TEST(TemplatePagesTest, TooNarrowTemplateIsRedoneWithAbbreviationsThenFitted) {
    AutoTemplate t = AllClassesAuto(0, 0, 8, 2);
    t.layout.mc = 8;
    FakePrinter printer;
    EXPECT_EQ(AutoCalculateTemplate(t.layout, t.page, 20, FiveDays(), printer), kAutoDidNotFit);
    // The calculation reports a misfit but has still narrowed the items: mm drops from 8 to 5,
    // which with a separator makes the 6 columns a period counted below.
    EXPECT_EQ(t.layout.mm, 5);
    EXPECT_EQ(t.layout.flgl + t.layout.flgt + t.layout.flgc + t.layout.flgr + t.layout.flgs, 5);
    EXPECT_EQ(t.page.col, 1 + 6 * 30 + 8 + 1);
    EXPECT_EQ(t.layout.xsu, 5);

    // The template's own 16-pixel font: 100 printer pixels a line.
    EXPECT_EQ(FitTablesToPage(t.layout, t.page, FiveDays(), printer), 0);
    EXPECT_EQ(t.page.col, 85);   // 180 mm at 50 pixels a character
    EXPECT_EQ(t.page.lin, 45);   // 20 x 2 + 5 lines fit 58
    EXPECT_EQ(t.layout.xsu, 2);  // (85 - 8 - 2) / 36
    EXPECT_EQ(t.layout.ysu, 20);
    // The first fit returned 0 after cutting the tables to the page; the same call on its own
    // result returns 1.
    EXPECT_EQ(FitTablesToPage(t.layout, t.page, FiveDays(), printer), 1);

    // Without a printer the answer is 0 even for a layout that has just fitted.
    printer.present = false;
    EXPECT_EQ(FitTablesToPage(t.layout, t.page, FiveDays(), printer), 0);
}

TEST(TemplatePagesTest, PagesCountEntitiesAndDaysPerPage) {
    SheetLayoutRec l;
    l.ty = 1;
    l.ysu = 3;
    l.xsu = 2;
    // Three classes down and two days across: 7 classes need 3 pages and 5 days need 3, so 3 x 3.
    EXPECT_EQ(ComputePageCount(l, 501, 7, 5), 9);
    l.dx = 3;
    // A nonzero dx takes the day split out of the product. Only the 3 class pages are left, and sx
    // receives the value of dx.
    EXPECT_EQ(ComputePageCount(l, 501, 7, 5), 3);
    EXPECT_EQ(l.sx, 3);
    l.ty = 2;
    l.dx = 0;
    // Turned the other way, xsu divides the classes (7 / 2, up to 4) and ysu the days (5 / 3, up
    // to 2).
    EXPECT_EQ(ComputePageCount(l, 501, 7, 5), 4 * 2);
    EXPECT_EQ(ComputePageCount(l, 502, 7, 5), 2);  // 6 tables a page
    l.xsu = 0;
    // A zero table count gives 0 pages rather than a division by zero.
    EXPECT_EQ(ComputePageCount(l, 501, 7, 5), 0);
    EXPECT_EQ(ComputePageCount(l, 502, 7, 5), 0);
}

TEST(TemplatePagesTest, UnprintableSheetsSayWhy) {
    SheetLayoutRec l;
    l.xsu = 0;
    l.ysu = 3;
    EXPECT_EQ(CheckPrintable(l, 501, 4),
              "1ページに印刷するクラス数、もしくは曜日数の設定が0になっています。");
    EXPECT_EQ(CheckPrintable(l, 513, 4),
              "1ページに印刷する先生数、もしくは曜日数の設定が0になっています。");
    EXPECT_EQ(CheckPrintable(l, 506, 4), "横、もしくは縦の表数の設定が0になっています。");
    // xsu is still 0 here, so the lack of rooms is reported ahead of the zero layout.
    EXPECT_EQ(CheckPrintable(l, 505, 0), "教室情報が登録されていません。");
    l.xsu = 1;
    EXPECT_EQ(CheckPrintable(l, 501, 4), "");
}

TEST(TemplatePagesTest, FontHeightsTravelBetweenScreenAndPrinter) {
    EXPECT_EQ(ScreenToPrinterHeight(16, 600), 100);
    EXPECT_EQ(PrinterToScreenHeight(100, 600), 16);
    // 11 x 600 / 96 is 68.75, so the conversion rounds to the nearest pixel instead of cutting
    // off.
    EXPECT_EQ(ScreenToPrinterHeight(11, 600), 69);
}

}  // namespace
}  // namespace kvr
