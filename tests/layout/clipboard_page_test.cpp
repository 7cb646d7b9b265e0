/*
 * Checks the picture of a sheet made for the clipboard: its size in pixels, the refusal of table
 * counts that do not fit, and what is drawn on it. The drawing tests load a sample school through
 * the fixture, build a default layout and page setup for a sheet kind, change a few fields and
 * draw onto a canvas that records its operations, whose texts and positions are then examined. Two
 * smaller tests cover the item labels of comparison sheets and the part of the page a zoomed
 * preview shows.
 */
#include "layout/clipboard_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "base/paint_globals.h"
#include "data/settings.h"
#include "data/work_areas.h"
#include "display/list_output.h"
#include "layout/compare_items.h"
#include "layout/page_grid.h"
#include "layout/preview_zoom.h"
#include "sheet/per_entity_export.h"
#include "sheet/sheet_common.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

TEST(ClipboardPage, ThreePixelsPerMillimetreOfThePaper) {
    struct Case {
        int siz, ang, xln, yln, width, height;
    };
    // Sizes are millimetres times three: A4 is 210 x 297, giving 630 x 891, and turning A3 puts
    // its 420 side across, giving 1260. Only the user paper takes its size from xln and yln, here
    // 100 x 50.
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
    // Each row is wrong in one direction at most. The limit itself still fits: 2 across and 3 down
    // give an empty message, while one more either way is refused, and a count of 0 has its own
    // message.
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

// The junior-high sample: six classes, each chosen for the one-class sheet.
class ClipboardSampleTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        // Sheet kind 502 picks its classes from flag array 8 and kind 504 its teachers from array
        // 9. Setting every flag chooses them all, so the first page is filled in entity order.
        for (int array : {8, 9})
            std::fill(g_rowFlagArrays[array], g_rowFlagArrays[array] + g_rowFlagLengths[array], 1);
        device.font = {12, 0, 6};
    }
    // Draws one page and returns its texts in drawing order, dropping the other operations. A
    // refused drawing is reported but does not stop the test, so the caller then looks through
    // whatever was recorded.
    std::vector<std::string> Texts(const SheetLayoutRec& layout, const PageSetupRec& page,
                                   int kind) {
        RecordingCanvas canvas;
        EXPECT_TRUE(DrawClipboardPage(layout, page, kind, 2, device, canvas, "")) << kind;
        std::vector<std::string> texts;
        for (const auto& op : canvas.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kText) texts.push_back(op.text);
        return texts;
    }
    // True when some text starts with the prefix: rfind from position 0 can match only at the very
    // start. Padding or further words after the prefix do not matter.
    static bool Has(const std::vector<std::string>& texts, const std::string& prefix) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    }
    PageDevice device;
};

TEST_F(ClipboardSampleTest, AOneEntitySheetCopiesTheTablesOfItsFirstPageAndTheTitle) {
    struct Case {
        int kind, tableKind, across, down;
    };
    // Classes two by two: four of six; teachers two by three: six of the rest.
    const Case cases[] = {{502, 1, 2, 2}, {504, 2, 2, 3}};
    for (const Case& c : cases) {
        SheetLayoutRec layout = DefaultSheetLayout(c.kind, g_daysPerCycle, g_periodsPerDay);
        layout.xsu = c.across;
        layout.ysu = c.down;
        PageSetupRec page = DefaultPageSetup(c.kind, "VL Gothic", 12);
        page.ctl = "学期時間割";
        page.til = 0;
        const std::vector<std::string> texts = Texts(layout, page, c.kind);
        EXPECT_TRUE(Has(texts, "  学期時間割")) << c.kind;
        const int onPage = c.across * c.down;
        // The loop goes one entity past the page, so that entity has to exist. With 2 x 2 tables,
        // entities 1 to 4 must appear and entity 5 must not.
        ASSERT_GT(SheetEntityCount(c.tableKind), onPage) << c.kind;
        for (int entity = 1; entity <= onPage + 1; ++entity) {
            std::string name = PerEntityHeading(ctx, layout, c.tableKind, entity);
            // The heading may end in blanks that the drawn text lacks, so they are cut before the
            // comparison. A heading of blanks alone becomes empty, since npos + 1 is 0.
            name.erase(name.find_last_not_of(' ') + 1);
            EXPECT_EQ(Has(texts, name), entity <= onPage) << c.kind << " " << name;
        }
    }
}

TEST_F(ClipboardSampleTest, TheAllClassesSheetIsCopiedAndAnotherKindDrawsNothing) {
    SheetLayoutRec layout = DefaultSheetLayout(501, g_daysPerCycle, g_periodsPerDay);
    PageSetupRec page = DefaultPageSetup(501, "VL Gothic", 12);
    EXPECT_TRUE(Has(Texts(layout, page, 501), "3年2組"));
    // Cleared after the drawing above, so the checks at the end concern the refused kinds alone.
    g_drawForPrinter = g_printPageMode = 0;
    for (int kind : {0, 599, 610}) {
        RecordingCanvas canvas;
        EXPECT_FALSE(IsClipboardSheetKind(kind)) << kind;
        EXPECT_FALSE(DrawClipboardPage(layout, page, kind, 2, device, canvas, "")) << kind;
        EXPECT_TRUE(canvas.ops.empty()) << kind;
    }
    // The printing form is given back for the screen.
    EXPECT_EQ(g_drawForPrinter, 0);
    EXPECT_EQ(g_printPageMode, 0);
}

TEST(CompareItems, EachComparisonOffersTheSubjectAndTheOtherEntities) {
    using Labels = std::array<std::string_view, 3>;
    // The entity left out is the sheet's own: classes for 551, teachers for 553, rooms for 556.
    // The subject comes first in all three.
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
    // Zoomed, the window is 200 x 300 of the 600 x 900 page and can travel the remaining 400 x 600
    // in ten steps. Across 5 and down 1 put its corner at 5 x 40 = 200 and 1 x 60 = 60. Steps 12
    // and -1 are held to 10 and 0, and without zoom the steps have no effect.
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

// The picture carries the title block as filing writes it: the stamp of
// date, time and page 1, the school's name and the title, one line each in
// the room the printed page keeps for its title, above every table text;
// without a title (til 2) none of it.
TEST_F(ClipboardSampleTest, ThePictureCarriesTheTitleBlockAboveItsTables) {
    std::tm stamp{};
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 3 come out as 26 and 4 in the stamp
    // line.
    stamp.tm_year = 126;
    stamp.tm_mon = 3;
    stamp.tm_mday = 7;
    stamp.tm_hour = 9;
    stamp.tm_min = 5;
    g_listStampTime = &stamp;
    const std::string stampLine = "☆　  Kavelo　           日付 26/ 4/ 7   時刻  9: 5    　頁    1";
    for (const int kind : {501, 502, 518}) {
        for (const int til : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(kind) + " til " + std::to_string(til));
            SheetLayoutRec layout = DefaultSheetLayout(kind, g_daysPerCycle, g_periodsPerDay);
            PageSetupRec page = DefaultPageSetup(kind, "VL Gothic", 12);
            page.ctl = "学期時間割";
            page.til = til;
            RecordingCanvas canvas;
            ASSERT_TRUE(DrawClipboardPage(layout, page, kind, 2, device, canvas, "県立第一高校"));
            // -1 marks a line not yet found. The table value starts above any real position, so
            // that the minimum taken below settles on the topmost table text.
            int stampTop = -1, schoolTop = -1, titleTop = -1, tableTop = 1 << 30;
            for (const auto& op : canvas.ops) {
                if (op.kind != RecordingCanvas::Op::Kind::kText) continue;
                // The stamp is matched by its beginning, the school and title as whole texts, the
                // title with its two leading blanks. Any text that is none of these counts as
                // table text.
                if (op.text.rfind(stampLine, 0) == 0)
                    stampTop = op.rect.top;
                else if (op.text == "県立第一高校")
                    schoolTop = op.rect.top;
                else if (op.text == "  学期時間割")
                    titleTop = op.rect.top;
                else
                    tableTop = std::min(tableTop, static_cast<int>(op.rect.top));
            }
            if (til == 2) {
                EXPECT_EQ(stampTop, -1);
                EXPECT_EQ(schoolTop, -1);
                EXPECT_EQ(titleTop, -1);
                continue;
            }
            // Only the stamp needs its own check for being found: a school or title left at -1
            // would fail the comparisons that follow.
            ASSERT_GE(stampTop, 0);
            EXPECT_LT(stampTop, schoolTop);
            EXPECT_LT(schoolTop, titleTop);
            EXPECT_LT(titleTop, tableTop);
        }
    }
    // The global points at a local of this test, so it must not keep that address once the test is
    // over.
    g_listStampTime = nullptr;
}

}  // namespace
}  // namespace kvr
