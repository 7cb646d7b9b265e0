// What a sheet screen's 書式設定 commands hand the print-format dialog, and
// what the screen holds after the teacher's answer.
#include "display/format_opening.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

SheetLayoutRec ScreenLayout() {
    SheetLayoutRec layout{};
    layout.dx = 3;
    layout.xds = 4;
    layout.yds = 6;
    layout.sx = 2;
    layout.xsu = 1;
    layout.ysu = 14;
    layout.kei1 = 3;
    return layout;
}

PageSetupRec ScreenPage() {
    PageSetupRec page{};
    page.siz = 0;
    page.yln = 297;
    page.xln = 210;
    page.lin = 52;
    page.col = 84;
    page.uma = page.dma = page.lma = page.rma = 10;
    page.ctl = "時間割";
    return page;
}

const FormatOpening kOpenings[] = {
    {false, true, false},   // all entities, 書式設定
    {true, true, false},    // the Prinalto screen's own
    {false, true, true},    // all-entities comparison
    {false, false, false},  // one entity, 書式設定
    {true, false, false},   // one entity, the screen's own
    {false, false, true},   // one-entity comparison
};

TEST(FormatOpening, TheDraftOpensOnTheFirstDayAndThePlainAllEntitiesCommandDropsTheGaps) {
    const int gapsKept[] = {false, true, false, true, true, true};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const SheetLayoutRec screen = ScreenLayout();
        const FormatDraft draft(screen, ScreenPage(), kOpenings[i]);
        EXPECT_EQ(draft.layout.dx, 0);
        EXPECT_EQ(draft.layout.xds, gapsKept[i] ? 4 : 0);
        EXPECT_EQ(draft.layout.yds, gapsKept[i] ? 6 : 0);
        EXPECT_EQ(draft.layout.sx, 2);
        EXPECT_EQ(draft.page, ScreenPage());
    }
}

}  // namespace
}  // namespace kvr
