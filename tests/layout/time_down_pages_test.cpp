// Time-down sheets printed from their templates, in both modes: each page
// holds the days its lines hold, every period of every day is printed on
// some page, and the template manager counts the pages that print.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "base/canvas.h"
#include "base/paint_globals.h"
#include "base/screen_types.h"
#include "data/grids.h"
#include "data/settings.h"
#include "display/sheet_pages.h"
#include "layout/content_fit.h"
#include "layout/template_manager.h"
#include "layout/template_pages.h"
#include "sheet/print_template_file.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

// Loads the junior-high sample and gives each test an empty folder, cleared beforehand as well so
// that files left by an interrupted run cannot join the listing. CountInManager puts one template
// there and asks the manager for its page count; the test then splits and prints the same template
// itself and compares.
class TimeDownPagesTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        SheetSampleTest::TearDown();
    }
    // The kind's standard template as the sample ships it, turned time
    // down, in a folder of its own; the manager refreshed on it.
    int CountInManager(int kind, TemplateEntry* entry) {
        SheetLayoutRec layout = DefaultSheetLayout(kind, g_daysPerCycle, g_periodsPerDay);
        PageSetupRec page = DefaultPageSetup(kind, "VL Gothic", 15);
        const std::string base = StandardTemplateBaseName(TemplateGroupOfKind(kind));
        EXPECT_EQ(
            ReadPrintTemplate(std::string(KVR_SAMPLES_DIR) + "/junior-high/", base, layout, page),
            0);
        // 2 means time down. The change has to reach the file, because the manager is given only
        // the folder and not these records.
        layout.ty = 2;
        EXPECT_EQ(WritePrintTemplate(folder_, base, layout, page), 0);
        TemplateManager manager;
        manager.folder = folder_;
        manager.defaults.face = "VL Gothic";
        // The kind and week mode are set before the templates are listed, a template is selected
        // from that list, and Refresh comes last, so that the page count read afterwards belongs
        // to this sheet and printer.
        EXPECT_EQ(manager.SetSheetKind(kind, g_prinaltoMode), 0);
        EXPECT_EQ(manager.SetWeekMode(2), 0);
        EXPECT_EQ(manager.EnumerateTemplates(), 0);
        manager.SelectTemplateByFileName();
        const int entityKind = static_cast<int>(EntityOfSheetKind(kind));
        ManagedSheet sheet;
        sheet.context = SheetFitContext(kind, 2, {600, 600, 50, 25}, 1);
        sheet.selected = SelectedSheetEntities(entityKind);
        sheet.registered = SheetEntitiesOfKind(entityKind);
        FakePrinter printer;
        EXPECT_EQ(manager.Refresh(sheet, printer), "");
        // With nothing selected the count is 0 and the caller's entry stays as it was.
        if (manager.Current() == nullptr) return 0;
        *entry = *manager.Current();
        return manager.PageCount();
    }
    std::string folder_ = ::testing::TempDir() + "kvr-time-down-pages";
};

TEST_F(TimeDownPagesTest, EveryPeriodPrintsWithinThePageAndTheManagerCountsThePrintedPages) {
    struct Case {
        int kind;
        int prinalto;
    };
    const Case cases[] = {{SCREEN_ALL_CLASSES_TIMETABLE, 0},   {SCREEN_ALL_TEACHERS_TIMETABLE, 0},
                          {SCREEN_ALL_ROOMS_TIMETABLE, 0},     {SCREEN_PRINALTO_ALL_CLASSES_V, 1},
                          {SCREEN_PRINALTO_ALL_TEACHERS_V, 1}, {SCREEN_PRINALTO_ALL_ROOMS_V, 1}};
    PageDevice device;
    device.font = {15, 0, 8};
    const int slots = g_daysPerCycle * g_periodsPerDay;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Set before counting, since CountInManager passes this mode on to the manager.
        g_prinaltoMode = c.prinalto;
        TemplateEntry entry;
        const int counted = CountInManager(c.kind, &entry);
        const int entityKind = static_cast<int>(EntityOfSheetKind(c.kind));
        const int chosen = SelectedSheetEntities(entityKind);
        ASSERT_GT(chosen, 0);
        // The sample's day of periods fits a page, all its days do not.
        ASSERT_GT(entry.layout.ysu, 0);
        // Makes sure that the days are really split. If ysu reached the number of days, one page
        // would hold them all and the checks below would show little. That it is above 0 matters
        // too, as it is a divisor further down.
        ASSERT_LT(entry.layout.ysu, g_daysPerCycle);
        SheetLayoutRec l = entry.layout;
        // The split gets a copy whose sx is set from dx by hand, while the printing below gets the
        // entry's own layout.
        l.sx = l.dx;
        const std::vector<SheetPage> pages = SplitSheetPages(l, 2, entityKind);
        EXPECT_EQ(counted, static_cast<int>(pages.size()));
        if (c.kind != SCREEN_PRINALTO_ALL_ROOMS_V && c.kind != SCREEN_ALL_ROOMS_TIMETABLE) {
            // Each chosen entity has its own run of pages, the days divided by ysu and rounded up:
            // 5 days at 2 a page make 3 pages, so 4 entities make 12.
            EXPECT_EQ(counted, chosen * ((g_daysPerCycle + l.ysu - 1) / l.ysu));
        }
        // A set, because the pages of different entities repeat the same columns. As many distinct
        // columns as slots, with the highest at slots - 1, means that no day is lost at the end
        // and no column lies beyond it.
        std::set<int> printed;
        for (const SheetPage& page : pages)
            for (int s = page.firstColumn; s < page.firstColumn + page.columns; ++s)
                printed.insert(s);
        EXPECT_EQ(static_cast<int>(printed.size()), slots);
        EXPECT_EQ(printed.empty() ? -1 : *printed.rbegin(), slots - 1);

        const SheetPageGrid grid = StretchPageGrid(entry.page, device);
        // The cast cuts off any fraction of the product, and the added pixel makes up for it.
        const int bottom = static_cast<int>(grid.top + entry.page.lin * grid.lineHeight) + 1;
        for (int p = 1; p <= counted; ++p) {
            RecordingCanvas canvas;
            ASSERT_TRUE(PrintAllSheetPage(entry.layout, entry.page, 2, p, c.kind, entityKind,
                                          device, canvas));
            int lowest = 0;
            for (const auto& op : canvas.ops) lowest = std::max(lowest, op.rect.bottom);
            EXPECT_LE(lowest, bottom) << "page " << p;
        }
    }
}

}  // namespace
}  // namespace kvr
