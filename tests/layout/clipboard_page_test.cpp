#include "layout/clipboard_page.h"

#include <gtest/gtest.h>

#include <string>

#include "layout/compare_items.h"
#include "layout/page_grid.h"
#include "layout/preview_zoom.h"

namespace kvr {
namespace {

TEST(ClipboardPage, ThreePixelsPerMillimetreOfThePaper) {
    struct Case {
        int siz, ang, xln, yln, width, height;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 630, 891},   // A4 portrait
        {3, 1, 0, 0, 1260, 891},  // A3 landscape
        {kUserPaper, 0, 100, 50, 300, 150},
    };
    for (const Case& c : cases) {
        PageSetupRec page;
        page.siz = c.siz;
        page.ang = c.ang;
        page.xln = c.xln;
        page.yln = c.yln;
        const ClipboardPage size = ClipboardPageSize(page);
        EXPECT_EQ(size.width, c.width) << c.siz;
        EXPECT_EQ(size.height, c.height) << c.siz;
    }
}

TEST(ClipboardPage, TablesThatDoNotFitAreRefusedFirstAcross) {
    struct Case {
        int xsu, ysu;
        const char* message;
    };
    const Case cases[] = {
        {0, 1, "横の表数が０になっています。"},
        {1, 0, "縦の表数が０になっています。"},
        {3, 1, "横の表数が制限値を越えています。"},
        {2, 4, "縦の表数が制限値を越えています。"},
        {2, 3, ""},
    };
    const TablesFit fit{2, 3};
    for (const Case& c : cases) {
        SheetLayoutRec layout;
        layout.xsu = c.xsu;
        layout.ysu = c.ysu;
        EXPECT_EQ(ClipboardFitMessage(layout, fit), c.message) << c.xsu << " " << c.ysu;
    }
}

TEST(CompareItems, EachComparisonOffersTheSubjectAndTheOtherEntities) {
    using Labels = std::array<std::string_view, 3>;
    EXPECT_EQ(CompareItemLabels(551), (Labels{"科目", "先生", "教室"}));
    EXPECT_EQ(CompareItemLabels(553), (Labels{"科目", "ｸﾗｽ", "教室"}));
    EXPECT_EQ(CompareItemLabels(556), (Labels{"科目", "ｸﾗｽ", "先生"}));
    EXPECT_TRUE(IsComparisonSheetKind(551));
    EXPECT_TRUE(IsComparisonSheetKind(556));
    EXPECT_FALSE(IsComparisonSheetKind(501));
    EXPECT_FALSE(IsComparisonSheetKind(557));
}

TEST(PreviewZoom, AThirdOfThePageMovedByTenths) {
    struct Case {
        bool zoomed;
        int across, down;
        CanvasRect source;
    };
    const Case cases[] = {
        {false, 5, 5, {0, 0, 600, 900}},      {true, 0, 0, {0, 0, 200, 300}},
        {true, 10, 10, {400, 600, 600, 900}}, {true, 5, 1, {200, 60, 400, 360}},
        {true, 12, -1, {400, 0, 600, 300}},  // kept within the page
    };
    for (const Case& c : cases) {
        const CanvasRect r = PreviewSource(600, 900, c.zoomed, c.across, c.down);
        EXPECT_EQ(r.left, c.source.left);
        EXPECT_EQ(r.top, c.source.top);
        EXPECT_EQ(r.right, c.source.right);
        EXPECT_EQ(r.bottom, c.source.bottom);
    }
}

}  // namespace
}  // namespace kvr
