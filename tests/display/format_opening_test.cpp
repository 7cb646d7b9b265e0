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

// The teacher's case: margins pushed until one line and one character fit
// and no table, then キャンセル. On every screen the records stay as they
// were, start day and gaps too; OK hands over the draft whole.
TEST(FormatOpening, OnlyOkReplacesTheScreensRecords) {
    for (const FormatOpening& opening : kOpenings) {
        for (const bool confirmed : {false, true}) {
            SCOPED_TRACE(confirmed);
            SheetLayoutRec layout = ScreenLayout();
            PageSetupRec page = ScreenPage();
            FormatDraft draft(layout, page, opening);
            draft.page.uma = 277;
            draft.page.lma = 190;
            draft.page.lin = 1;
            draft.page.col = 1;
            draft.layout.xsu = 0;
            draft.layout.ysu = 0;
            EXPECT_EQ(draft.CloseInto(confirmed, layout, page), confirmed);
            if (confirmed) {
                EXPECT_EQ(layout, draft.layout);
                EXPECT_EQ(page, draft.page);
                EXPECT_EQ(page.uma, 277);
                EXPECT_EQ(layout.ysu, 0);
            } else {
                EXPECT_EQ(layout, ScreenLayout());
                EXPECT_EQ(page, ScreenPage());
            }
        }
    }
}

}  // namespace
}  // namespace kvr
