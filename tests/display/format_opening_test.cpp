// What a sheet screen's 書式設定 commands do to the layout before the
// print-format dialog opens, and whether the dialog works on copies.
#include "display/format_opening.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(FormatOpening, TheStartDayGoesBackAndThePlainAllEntitiesCommandDropsTheGaps) {
    struct Case {
        const char* what;
        FormatOpening opening;
        int xds, yds;
        bool onOwnRecords;
    };
    const Case cases[] = {
        {"all entities, 書式設定 over copies", {false, true, false}, 0, 0, false},
        {"all entities, the Prinalto screen's own", {true, true, false}, 4, 6, true},
        {"all-entities comparison", {false, true, true}, 0, 0, true},
        {"one entity, 書式設定 over copies", {false, false, false}, 4, 6, false},
        {"one entity, the screen's own", {true, false, false}, 4, 6, true},
        {"one-entity comparison", {false, false, true}, 4, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetLayoutRec layout{};
        layout.dx = 3;
        layout.xds = 4;
        layout.yds = 6;
        layout.sx = 2;
        EXPECT_EQ(PrepareFormatLayout(layout, c.opening), c.onOwnRecords);
        EXPECT_EQ(layout.dx, 0);
        EXPECT_EQ(layout.xds, c.xds);
        EXPECT_EQ(layout.yds, c.yds);
        EXPECT_EQ(layout.sx, 2);
    }
}

}  // namespace
}  // namespace kvr
