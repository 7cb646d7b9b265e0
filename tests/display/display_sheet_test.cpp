/*
 * Drives a DisplaySheet as a timetable screen would, without a window. Open takes a sheet kind and
 * a folder and picks the layout from the selection and template files there; Fit then sizes the
 * sheet to a pixel area, after which it can be scrolled, painted on a RecordingCanvas or asked
 * which cell lies under a point. One fixture works on the sample school with a temporary folder,
 * the other on a small two-week school. Both rely on global tables, row flags and character sizes,
 * so a test must set these before it opens or fits a sheet.
 */
#include "display/display_sheet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/paint_globals.h"
#include "base/screen_types.h"
#include "data/default_names.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "sheet/print_template_file.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"
#include "sheet/template_selection.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;

// The sheet's folder is a subfolder of the test's own one, so a selection that climbs out with
// ".." still lands inside the temporary tree, where a test can place a file to be found.
class DisplaySheetTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        // The process id and the test name keep tests that run at the same time out of each
        // other's files.
        folder_ = fs::temp_directory_path() /
                  ("kvr-display-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "inner");
        dir_ = (folder_ / "inner").string();
    }
    void TearDown() override {
        fs::remove_all(folder_);
        SheetSampleTest::TearDown();
    }
    void WriteSelection(const std::string& name) {
        // A header line, then the name as the file holds it, unchecked.
        std::ofstream(folder_ / "inner" / SelectionFileName(1), std::ios::binary)
            << "* KAVELO/2-DATA-FILE-TYPE=G\r\n"
            << name;
    }

    fs::path folder_;
    std::string dir_;
};

TEST_F(DisplaySheetTest, SelectionFileChoosesTheTemplateOrTheStandardOne) {
    SheetLayoutRec transposed = DefaultSheetLayout(501, g_daysPerCycle, g_periodsPerDay);
    // The standard layout has ty 1, so ty 2 shows that the written template was the one read.
    transposed.ty = 2;
    const PageSetupRec page = DefaultPageSetup(501, "VL Gothic", 12);
    ASSERT_EQ(WritePrintTemplate(dir_, "KVRPRN1-005", transposed, page), 0);
    // This template lies one level above the sheet's folder. If a selection such as "../x.DAT"
    // were followed, the sheet would come up with ty 2 instead of 1.
    ASSERT_EQ(WritePrintTemplate(folder_.string(), "x", transposed, page), 0);
    struct Case {
        std::string selection;
        int ty;
        std::string file;
    } cases[] = {
        {"KVRPRN1-005.DAT", 2, "KVRPRN1-005.DAT"},
        {"KVRPRN1-009.DAT", 1, "KVRPRN1-000.DAT"},
        // A name that leads out of the folder is not followed.
        {"..\\x.DAT", 1, "KVRPRN1-000.DAT"},
        {"../x.DAT", 1, "KVRPRN1-000.DAT"},
        {std::string(600, 'A') + ".DAT", 1, "KVRPRN1-000.DAT"},
    };
    // KVRPRN1-009 was not written, so it falls back to the standard file just as the outside names
    // and the 600-character name do.
    for (const Case& c : cases) {
        WriteSelection(c.selection);
        DisplaySheet sheet;
        sheet.Open(501, dir_, "VL Gothic", 12);
        EXPECT_EQ(sheet.Layout().ty, c.ty) << c.selection.substr(0, 20);
        EXPECT_EQ(sheet.TemplateFile(), c.file) << c.selection.substr(0, 20);
    }
    // Opening must also leave no backup beside the template outside the folder.
    EXPECT_FALSE(fs::exists(folder_ / "x.BAK"));
}

TEST_F(DisplaySheetTest, ClosingWritesTheSelectionAndEndWritesTheLayoutFile) {
    DisplaySheet sheet;
    sheet.Open(503, dir_, "VL Gothic", 12);
    EXPECT_EQ(sheet.Caption(""), "全先生時間割 ");
    ASSERT_EQ(sheet.WriteSelection(dir_), 0);
    EXPECT_TRUE(fs::exists(folder_ / "inner" / SelectionFileName(TemplateGroupOfKind(503))));
    // The two writes are separate: saving the selection must not produce the layout file, which
    // appears only after WriteLayoutFile.
    EXPECT_FALSE(fs::exists(folder_ / "inner" / "KVRPRN1T.DAT"));
    ASSERT_EQ(sheet.WriteLayoutFile(dir_), 0);
    EXPECT_TRUE(fs::exists(folder_ / "inner" / "KVRPRN1T.DAT"));

    // The comparison kind 553 uses the teachers' pat 12 but writes its layout to a file of its
    // own, ending in Y rather than T.
    DisplaySheet compare;
    compare.Open(553, dir_, "VL Gothic", 12);
    EXPECT_EQ(compare.Caption("HIKAKU"), "全先生比較時間割 ：HIKAKU");
    EXPECT_EQ(compare.Layout().pat, 12);
    EXPECT_EQ(compare.WriteSelection(dir_), 0);
    ASSERT_EQ(compare.WriteLayoutFile(dir_), 0);
    EXPECT_TRUE(fs::exists(folder_ / "inner" / "KVRPRN1Y.DAT"));
}

TEST_F(DisplaySheetTest, BarsScrollRowsByTheShownRowsAndColumnsByADay) {
    DisplaySheet sheet;
    sheet.Open(503, dir_, "VL Gothic", 12);
    sheet.SetWeek(2);
    // Room for a few teachers and two days.
    sheet.Fit(6 * 6 + (sheet.Layout().mc + 2 + 2 * 10) * 6, 3 * 12 + (2 + 2 * 4) * 13);
    const int yy = sheet.Layout().yy;
    // The bar needs some travel: at least one row shown, but fewer rows than teachers.
    ASSERT_GT(yy, 0);
    ASSERT_LT(yy, g_teacherCount);
    EXPECT_EQ(sheet.EntityScrollLimit(), g_teacherCount - yy);
    // Code 3 moves on by the rows shown and stops at the limit. Code 5 goes to the given position,
    // so 1000 is cut back to the limit, and a further step with code 1 returns false because
    // nothing moves.
    EXPECT_TRUE(sheet.Scroll(true, 3, 0));
    EXPECT_EQ(sheet.EntityPosition(), std::min(yy, g_teacherCount - yy));
    EXPECT_TRUE(sheet.Scroll(true, 5, 1000));
    EXPECT_EQ(sheet.EntityPosition(), g_teacherCount - yy);
    EXPECT_FALSE(sheet.Scroll(true, 1, 0));
    // Along the time axis code 3 moves by one day's periods, while code 0 goes back a single
    // period. Code 7 is not acted on and returns false.
    EXPECT_TRUE(sheet.Scroll(false, 3, 0));
    EXPECT_EQ(sheet.TimePosition(), g_periodsPerDay);
    EXPECT_TRUE(sheet.Scroll(false, 0, 0));
    EXPECT_EQ(sheet.TimePosition(), g_periodsPerDay - 1);
    EXPECT_FALSE(sheet.Scroll(false, 7, 0));
    // The last teacher is painted at the end of the bar.
    RecordingCanvas canvas;
    sheet.Paint(canvas);
    SheetLayoutRec names = sheet.Layout();
    const std::string last = SheetEntityName(names, 2, g_teacherCount);
    bool found = false;
    // Only the start of the text is compared, so a painted text that goes on after the name still
    // counts.
    for (const auto& op : canvas.ops) found = found || op.text.rfind(last, 0) == 0;
    EXPECT_TRUE(found);
}

// A click on a cell names the class drawn there, its day and its period,
// in both orientations, also when classes are left out: with 1年1組 left
// out the first row shows 1年2組, and a click there names 1年2組.
TEST_F(DisplaySheetTest, ClickNamesTheClassDrawnThere) {
    SheetLayoutRec transposed = DefaultSheetLayout(501, g_daysPerCycle, g_periodsPerDay);
    transposed.ty = 2;
    ASSERT_EQ(
        WritePrintTemplate(dir_, "KVRPRN1-005", transposed, DefaultPageSetup(501, "VL Gothic", 12)),
        0);
    for (int ty : {1, 2}) {
        for (bool leftOut : {false, true}) {
            // The flags are global and the previous pass may have cleared the first one, so they
            // are all set again. Index 0 belongs to class 1.
            std::fill(g_rowFlagArrays[5], g_rowFlagArrays[5] + g_rowFlagLengths[5], 1);
            if (leftOut) g_rowFlagArrays[5][0] = 0;
            // The second name has no file behind it, which brings up the standard layout with ty
            // 1.
            WriteSelection(ty == 2 ? "KVRPRN1-005.DAT" : "KVRPRN1-009.DAT");
            DisplaySheet sheet;
            sheet.Open(501, dir_, "VL Gothic", 12);
            ASSERT_EQ(sheet.Layout().ty, ty);
            sheet.Fit(1024, 768);
            const SheetLayoutRec l = sheet.Layout();
            ASSERT_EQ(l.sy, 0);
            // The classes in drawing order: with class 1 left out, row 0 stands for class 2. This
            // holds only while the sheet is unscrolled, hence the check on sy.
            std::vector<int> shown;
            for (int e = 1; e <= g_classCount; ++e)
                if (!leftOut || e != 1) shown.push_back(e);
            const double cw = g_sheetCharWidth, lineH = SheetLineStep(sheet.DrawContext());
            for (int i = 0; i < 3; ++i) {
                // The first two periods of day 1, then a slot on day 2: with 6 periods a day, slot
                // 8 is day 2, period 3.
                for (int slot : {0, 1, g_periodsPerDay + 2}) {
                    // The middle of the cell's text, where the sheet draws it.
                    int x = 0, y = 0;
                    if (ty == 1) {
                        const CanvasRect cell = SheetCellRect(sheet.DrawContext(), l, sheet.Top(),
                                                              sheet.Left(), i, slot);
                        x = (cell.left + cell.right) / 2;
                        y = (cell.top + cell.bottom) / 2;
                    } else {
                        // The column pitch is cut to whole pixels before it is multiplied by i: a
                        // pitch of 10.9 puts column 2 at 20, not 21. Multiplying first would drift
                        // away from the drawn columns.
                        x = static_cast<int>(sheet.Left() + (3 * l.ml + 4) * cw) +
                            i * static_cast<int>((l.mm + l.ml) * cw) +
                            static_cast<int>(l.mm * cw / 2);
                        // Each slot is ksu lines high below the mch heading lines, so with ksu 2
                        // the middle of slot 1 is 3 lines below the heading.
                        y = static_cast<int>(sheet.Top() + l.mch * lineH +
                                             (slot + 0.5) * l.ksu * lineH);
                    }
                    int entity = 0, day = 0, period = 0;
                    ASSERT_TRUE(sheet.CellAt(x, y, &entity, &day, &period))
                        << "ty " << ty << " " << i << "," << slot;
                    EXPECT_EQ(entity, shown[static_cast<std::size_t>(i)])
                        << "ty " << ty << " left out " << leftOut;
                    EXPECT_EQ(day, slot / g_periodsPerDay + 1);
                    EXPECT_EQ(period, slot % g_periodsPerDay + 1);
                }
            }
            int entity = 0, day = 0, period = 0;
            // The corner lies outside the cells, so the click must be refused.
            EXPECT_FALSE(sheet.CellAt(0, 0, &entity, &day, &period));
        }
    }
}

TEST_F(DisplaySheetTest, AComparisonHidesAnEntityBarThatHasNoHeight) {
    struct Case {
        int kind, ty, barHeight, systemBarHeight;
        bool shown;
    };
    // For a comparison, ty 1 goes by the bar's own height and ty 2 by the system's, so a bar
    // height of 40 does not help when the system's is 0.
    const Case cases[] = {
        {553, 1, 0, 17, false},
        {553, 1, -5, 17, false},
        {553, 1, 1, 17, true},
        // Time down: the entity bar lies under the sheet, the system's height.
        {553, 2, 0, 17, true},
        {553, 2, 40, 0, false},
        // The timetable screens keep theirs.
        {503, 1, 0, 17, true},
        {503, 2, 40, 0, true},
    };
    for (const Case& c : cases) {
        DisplaySheet sheet;
        sheet.Open(c.kind, dir_, "VL Gothic", 12);
        // Layout gives access to the sheet's own layout, so the orientation can be turned here
        // without a template file.
        sheet.Layout().ty = c.ty;
        EXPECT_EQ(sheet.EntityBarShown(c.barHeight, c.systemBarHeight), c.shown)
            << c.kind << " ty " << c.ty << " " << c.barHeight << " " << c.systemBarHeight;
    }
}

}  // namespace
}  // namespace kvr

namespace kvr {
namespace {

// A small school on a two-week cycle of five days each.
class TwoWeekDisplayTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Three classes, ten days and six periods; the ten days make the two weeks of five.
        Reallocate(3, 10, 6);
        SetDefaultNames();
        AddSmallSchool();
        for (int i = 0; i < g_rowFlagLengths[5]; ++i) g_rowFlagArrays[5][i] = 1;
        g_sheetCharWidth = 6;
        g_sheetLineHeight = 12;
        g_drawForPrinter = g_printPageMode = 0;
        checkAtEnd_ = false;
    }
    // The day headings the sheet paints, in order.
    std::vector<std::string> DayHeadings(DisplaySheet& sheet) {
        // The area is large enough for the whole cycle, so no heading is missing for lack of room.
        sheet.Fit(4000, 4000);
        RecordingCanvas canvas;
        sheet.Paint(canvas);
        // The day labels stand on the heading's first line.
        std::vector<std::string> days;
        // Blank texts on that line are dropped, so the size of the result is the number of days
        // shown.
        for (const auto& op : canvas.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kText &&
                op.rect.top == static_cast<int>(sheet.Top()) &&
                op.text.find_first_not_of(' ') != std::string::npos)
                days.push_back(op.text);
        return days;
    }
};

TEST_F(TwoWeekDisplayTest, SecondWeekShowsItsFiveDaysAndAllShowsTen) {
    DisplaySheet sheet;
    sheet.Open(501, "", "VL Gothic", 12);
    // Weeks count from 0, so 1 is the second week; 2, one past the last, shows the whole cycle.
    sheet.SetWeek(1);
    const std::vector<std::string> second = DayHeadings(sheet);
    ASSERT_EQ(second.size(), 5u);
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(second[d - 1], SheetDayLabel(d)) << d;
    // Five days fit in the area, which leaves the time bar nothing to scroll.
    EXPECT_EQ(sheet.TimeScrollLimit(), 0);
    sheet.SetWeek(2);
    EXPECT_EQ(DayHeadings(sheet).size(), 10u);
}

}  // namespace
}  // namespace kvr
