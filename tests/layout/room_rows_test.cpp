// Room sheets whose rooms hold several pieces in a slot: the rows they
// need reach the fit, the automatic template and the page count.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/paint_globals.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "display/entity_pages.h"
#include "layout/content_fit.h"
#include "layout/template_list.h"
#include "layout/template_manager.h"
#include "layout/template_pages.h"
#include "sheet/print_template_file.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

// The junior-high sample with four pieces in every room at each period of
// day 1.
class RoomRowsTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        ASSERT_GE(g_roomCount, 2);
        ASSERT_GE(g_pieceCount, 4);
        for (int room = 1; room <= g_roomCount; ++room)
            for (int period = 1; period <= g_periodsPerDay; ++period)
                while (GetRoomCellCount(room, 1, period) < 4 &&
                       AddPieceToRoomCell(room, 1, period, 1 + GetRoomCellCount(room, 1, period)) ==
                           0) {
                }
        metrics = {600, 600, 50, 25};
    }
    PrintGridMetrics metrics;
};

// The rows a room sheet needs come from the rooms: a one-room table's
// tallest, a time-down all-rooms sheet's slot rows with their sub-rows.
TEST_F(RoomRowsTest, FitContextCountsTheRoomsRows) {
    int tallest = 0;
    for (int room = 1; room <= g_roomCount; ++room)
        tallest = std::max(tallest, RoomTableLines(room, 2));
    ASSERT_GT(tallest, g_periodsPerDay);
    EXPECT_EQ(SheetFitContext(506, 2, metrics, 1).roomRows, tallest);
    const ContentFitContext all = SheetFitContext(505, 2, metrics, 1);
    int extra = 0;
    for (int period = 1; period <= g_periodsPerDay; ++period) {
        int most = 1;
        for (int room = 1; room <= g_roomCount; ++room)
            most = std::max(most, GetRoomCellCount(room, 1, period));
        extra += most - 1;
    }
    EXPECT_EQ(all.roomRows, g_daysPerCycle * g_periodsPerDay + extra);
    EXPECT_EQ(SheetFitContext(501, 2, metrics, 1).roomRows, 0);

    // Fewer grown tables fit down a page than tables of one row a period.
    const ContentFitContext grown = SheetFitContext(506, 2, metrics, 1);
    ContentFitContext plain = grown;
    plain.roomRows = 0;
    SheetLayoutRec layout = DefaultSheetLayout(506, g_daysPerCycle, g_periodsPerDay);
    PageSetupRec page = DefaultPageSetup(506, "ＭＳ 明朝", 12);
    page.lin = 200;
    const TablesFit fitGrown = FitRowsColumns(layout, page, grown);
    const TablesFit fitPlain = FitRowsColumns(layout, page, plain);
    EXPECT_LT(fitGrown.down, fitPlain.down);
}

// An automatic time-down all-rooms template gives every sub-row a line.
TEST_F(RoomRowsTest, AutomaticTransposedRoomTemplateHasALineForEverySubRow) {
    const ContentFitContext c = SheetFitContext(505, 2, metrics, 1);
    const int closed = static_cast<int>(std::count(c.closedSlots.begin(), c.closedSlots.end(), 1));
    for (int prn : {0, 1}) {
        SheetLayoutRec l = DefaultSheetLayout(505, g_daysPerCycle, g_periodsPerDay);
        l.ty = 2;
        l.prn = prn;
        PageSetupRec page = DefaultPageSetup(505, "ＭＳ 明朝", 12);
        page.type = TEMPLATE_TYPE_AUTO;
        page.til = 2;
        FakePrinter none;
        none.present = false;
        AutoCalculateTemplate(l, page, g_roomCount, c, none);
        EXPECT_EQ(page.lin, (c.roomRows + (prn == 1 ? 0 : closed)) * l.ksu + l.mch) << prn;
    }
}

// The template manager counts a one-room sheet's pages as the printed
// pages split the grown tables, so its preview and print reach the last.
TEST_F(RoomRowsTest, TemplateManagerCountsTheGrownRoomPages) {
    const std::string folder = ::testing::TempDir() + "kvr-room-rows";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    TemplateManager manager;
    manager.folder = folder;
    manager.defaults.face = "ＭＳ 明朝";
    ASSERT_EQ(manager.SetSheetKind(506, 0), 0);
    ASSERT_EQ(manager.SetWeekMode(2), 0);
    TemplateEntry e = DefaultTemplateEntry(506, manager.defaults);
    e.layout.xsu = 1;
    e.layout.ysu = 2;
    e.page.lin = 30;  // two grown tables never share a page
    e.page.type = TEMPLATE_TYPE_STANDARD;
    ASSERT_EQ(WritePrintTemplate(folder, StandardTemplateBaseName(TemplateGroupOfKind(506)),
                                 e.layout, e.page),
              0);
    ASSERT_EQ(manager.EnumerateTemplates(), 0);
    manager.SelectIndex(0);
    ManagedSheet sheet;
    sheet.context = SheetFitContext(506, 2, metrics, 1);
    sheet.selected = g_roomCount;
    sheet.registered = g_roomCount;
    FakePrinter printer;
    ASSERT_EQ(manager.Refresh(sheet, printer), "");
    const TemplateEntry& entry = *manager.Current();
    const int perPage = entry.layout.xsu * entry.layout.ysu;
    const int printed = CountEntitySheetPages(entry.layout, entry.page, 2, 506, PageDevice{});
    ASSERT_GT(printed, (g_roomCount + perPage - 1) / perPage);
    EXPECT_EQ(manager.PageCount(), printed);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kvr
