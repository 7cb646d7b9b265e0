// Room sheets whose rooms hold several pieces in a slot: the rows they
// need reach the fit, the automatic template and the page count.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/canvas.h"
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
#include "sheet/room_rows.h"
#include "sheet/sheet_geometry.h"
#include "sheet/sheet_table.h"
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
                           1) {
                }
        metrics = {600, 600, 50, 25};
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        SheetSampleTest::TearDown();
    }
    // The template manager on the kind's standard template with this
    // layout and page: its refreshed entry and the pages it counts.
    struct Counted {
        TemplateEntry entry;
        int pages = 0;
    };
    Counted CountInTemplateManager(int kind, const SheetLayoutRec& layout, PageSetupRec page) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        TemplateManager manager;
        manager.folder = folder_;
        manager.defaults.face = "ＭＳ 明朝";
        EXPECT_EQ(manager.SetSheetKind(kind, 0), 0);
        EXPECT_EQ(manager.SetWeekMode(2), 0);
        page.type = TEMPLATE_TYPE_STANDARD;
        EXPECT_EQ(WritePrintTemplate(folder_, StandardTemplateBaseName(TemplateGroupOfKind(kind)),
                                     layout, page),
                  0);
        EXPECT_EQ(manager.EnumerateTemplates(), 0);
        manager.SelectIndex(0);
        ManagedSheet sheet;
        sheet.context = SheetFitContext(kind, 2, metrics, 1);
        sheet.selected = g_roomCount;
        sheet.registered = g_roomCount;
        FakePrinter printer;
        EXPECT_EQ(manager.Refresh(sheet, printer), "");
        if (manager.Current() == nullptr) return {};
        return {*manager.Current(), manager.PageCount()};
    }
    PrintGridMetrics metrics;

  private:
    std::string folder_ = ::testing::TempDir() + "kvr-room-rows";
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

// Rows of entities cut into pages: plain rows take a page's rows each,
// grown rooms fill a page as far as their sub-rows fit, and a room taller
// than a page starts a page and goes on over the next ones.
TEST(RoomPageSplit, RoomsFillAPageAsFarAsTheirRowsFit) {
    using Blocks = std::vector<std::tuple<int, int, int>>;
    struct Case {
        const char* name;
        std::vector<int> heights;
        int rowsPerPage;
        Blocks blocks;  // rooms before the page, rooms on it, first room's rows printed before
    } cases[] = {
        {"no grown rooms", {1, 1, 1, 1, 1, 1}, 4, {{0, 4, 0}, {4, 2, 0}}},
        {"grown rooms pass a page",
         {2, 3, 1, 1, 4, 1},
         4,
         {{0, 1, 0}, {1, 2, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}}},
        {"grown rooms fill a page exactly", {2, 2, 3, 1}, 4, {{0, 2, 0}, {2, 2, 0}}},
        {"a room taller than a page", {1, 6, 1}, 4, {{0, 1, 0}, {1, 1, 0}, {1, 2, 4}}},
        {"the first room taller than a page",
         {5, 1, 1},
         2,
         {{0, 1, 0}, {0, 1, 2}, {0, 2, 4}, {2, 1, 0}}},
        {"a room twice a page", {1, 4, 1}, 2, {{0, 1, 0}, {1, 1, 0}, {1, 1, 2}, {2, 1, 0}}},
        {"no room", {}, 4, {}},
    };
    for (const Case& c : cases) {
        Blocks blocks;
        for (const SheetRowBlock& b : SplitRowsIntoPages(c.heights, c.rowsPerPage))
            blocks.emplace_back(b.skipped, b.entities, b.firstSubRow);
        EXPECT_EQ(blocks, c.blocks) << c.name;
    }
}

// Time down, days of slot rows cut into pages: whole days as far as their
// grown rows fit a page, a day taller than a page cut between its slots.
TEST(RoomPageSplit, DaysFillAPageAsFarAsTheirGrownRowsFit) {
    using Blocks = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        std::vector<int> heights;
        int slotsPerDay;
        int rowsPerPage;
        Blocks blocks;  // first slot, slots
    } cases[] = {
        {"no grown slots", {1, 1, 1, 1, 1, 1}, 2, 4, {{0, 4}, {4, 2}}},
        {"a grown day goes to the next page", {1, 1, 2, 1, 1, 1}, 2, 4, {{0, 2}, {2, 2}, {4, 2}}},
        {"a day taller than a page", {1, 1, 3, 2, 1, 1}, 2, 4, {{0, 2}, {2, 1}, {3, 3}}},
        {"a slot taller than a page", {5, 1, 1, 1}, 2, 4, {{0, 1}, {1, 3}}},
        {"slots not shown take no rows", {2, 0, 2, 0, 1, 1}, 2, 4, {{0, 4}, {4, 2}}},
        {"no slot", {}, 2, 4, {}},
    };
    for (const Case& c : cases) {
        Blocks blocks;
        for (const SheetSlotBlock& b : SplitDaysIntoPages(c.heights, c.slotsPerDay, c.rowsPerPage))
            blocks.emplace_back(b.first, b.count);
        EXPECT_EQ(blocks, c.blocks) << c.name;
    }
}

// A printed time-across all-rooms sheet whose grown rooms pass the rows
// of a page: every room prints in each block of days, in order (a room
// taller than a page named again on each page it goes on over), no page
// holds more sub-rows than ysu, and the template manager counts the pages
// that print.
TEST_F(RoomRowsTest, AllRoomsPagesPrintEveryRoomWhole) {
    PageDevice device;
    device.font = {12, 0, 6};
    int grownOnDayOne = 0;
    for (int room = 1; room <= g_roomCount; ++room)
        grownOnDayOne = std::max(grownOnDayOne, GetRoomCellCount(room, 1, 1));
    ASSERT_GT(grownOnDayOne, 2);
    for (int ysu : {g_roomCount, grownOnDayOne + 2, grownOnDayOne - 1}) {
        SheetLayoutRec layout = DefaultSheetLayout(505, g_daysPerCycle, g_periodsPerDay);
        layout.ty = 1;
        layout.xsu = 2;
        layout.ysu = ysu;
        PageSetupRec page = DefaultPageSetup(505, "VL Gothic", 12);
        page.til = 2;
        page.col = 140;  // two days of periods across
        layout.sx = layout.dx;
        const std::vector<SheetPage> pages = SplitSheetPages(layout, 2, 2);
        const int across = CountSheetPages(layout, 2, g_roomCount).across;
        ASSERT_GT(static_cast<int>(pages.size()), across) << ysu;
        const double lineHeight = StretchPageGrid(page, device).lineHeight;
        std::map<int, std::vector<int>> printedByBlock;  // rooms in print order
        for (int p = 1; p <= static_cast<int>(pages.size()); ++p) {
            const SheetPage& sheetPage = pages[static_cast<std::size_t>(p - 1)];
            RecordingCanvas canvas;
            ASSERT_TRUE(PrintAllSheetPage(layout, page, 2, p, 505, 2, device, canvas));
            std::vector<int> onPage;
            int top = 1 << 30, bottom = 0;
            for (const auto& op : canvas.ops) {
                if (op.kind == RecordingCanvas::Op::Kind::kLine) {
                    top = std::min(top, op.rect.top);
                    bottom = std::max(bottom, op.rect.bottom);
                }
                for (int room = 1; room <= g_roomCount; ++room)
                    if (op.kind == RecordingCanvas::Op::Kind::kText &&
                        op.text == SheetEntityName(layout, 3, room))
                        onPage.push_back(room);
            }
            EXPECT_EQ(static_cast<int>(onPage.size()), sheetPage.entities) << ysu << " " << p;
            // A double rule lies a unit either side of its place.
            EXPECT_LE(bottom - top, (layout.ksu * ysu + 2) * lineHeight + 2) << ysu << " " << p;
            std::vector<int>& printed = printedByBlock[sheetPage.columnBlock];
            for (int room : onPage)
                if (printed.empty() || printed.back() != room) printed.push_back(room);
        }
        ASSERT_EQ(static_cast<int>(printedByBlock.size()), across) << ysu;
        std::vector<int> every;
        for (int room = 1; room <= g_roomCount; ++room) every.push_back(room);
        for (const auto& [block, printed] : printedByBlock)
            EXPECT_EQ(printed, every) << ysu << " " << block;
        EXPECT_EQ(CountInTemplateManager(505, layout, page).pages, static_cast<int>(pages.size()))
            << ysu;
    }
}

// The template manager counts a one-room sheet's pages as the printed
// pages split the grown tables, so its preview and print reach the last:
// for either room sheet, whose tables both grow outside the Prinalto mode.
TEST_F(RoomRowsTest, TemplateManagerCountsTheGrownRoomPages) {
    for (int kind : {506, 518}) {
        TemplateDefaults defaults;
        defaults.face = "ＭＳ 明朝";
        TemplateEntry e = DefaultTemplateEntry(kind, defaults);
        e.layout.xsu = 1;
        e.layout.ysu = 2;
        e.page.lin = 30;  // two grown tables never share a page
        const Counted counted = CountInTemplateManager(kind, e.layout, e.page);
        const TemplateEntry& entry = counted.entry;
        const int perPage = entry.layout.xsu * entry.layout.ysu;
        const int printed = CountEntitySheetPages(entry.layout, entry.page, 2, kind, PageDevice{});
        EXPECT_GT(printed, (g_roomCount + perPage - 1) / perPage) << kind;
        EXPECT_EQ(counted.pages, printed) << kind;
    }
}

}  // namespace
}  // namespace kvr
