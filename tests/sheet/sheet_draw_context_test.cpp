#include "sheet/sheet_draw_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/canvas.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "base/screen_types.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/work_areas.h"
#include "sheet/export_lines.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_rules.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

// The all-classes sheet of the junior-high sample, fitted to a screen.
class SheetDrawContextTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        layout = DefaultSheetLayout(SCREEN_ALL_CLASSES_TIMETABLE, g_daysPerCycle, g_periodsPerDay);
        FitSheetLayout(SheetDrawContext{}, layout, 1024, 768, 2);
        layout.ml = 1;
    }
    void TearDown() override {
        g_prinaltoMode = 0;
        g_exportText.clear();
        SheetSampleTest::TearDown();
    }
    // What a context makes of the sheet: the canvas ops and the export text.
    struct Drawn {
        std::vector<std::string> ops;
        std::string text;
        int opaque = 0;
        int tooltips = 0;
    };
    Drawn Draw(const SheetDrawContext& context, SheetLayoutRec l) {
        g_exportText.clear();
        RecordingCanvas canvas;
        SheetLayoutRec rules = l;
        DrawSheetEntityRules(context, rules, canvas, 20, 10, 2);
        DrawSheetTable(context, l, canvas, 20, 10, 1, 2);
        Drawn drawn{canvas.DumpLines(), g_exportText};
        for (const RecordingCanvas::Op& op : canvas.ops) {
            drawn.opaque += op.kind == RecordingCanvas::Op::Kind::kOpaqueText;
            drawn.tooltips += op.kind == RecordingCanvas::Op::Kind::kTooltip;
        }
        return drawn;
    }
    static SheetDrawContext Of(SheetTarget target, int screenType) {
        SheetDrawContext context;
        context.target = target;
        context.screenType = screenType;
        return context;
    }
    SheetLayoutRec layout{};
};

// Each target draws the way its medium needs: a window erases its cells
// and gives the all-classes screen its tooltips, paper neither, a file
// writes lines and draws nothing.
TEST_F(SheetDrawContextTest, EachTargetDrawsForItsMedium) {
    struct Case {
        SheetTarget target;
        int screen;
        bool drawsCells, erases, tooltips, writesText;
    };
    const Case cases[] = {
        {SheetTarget::kScreen, SCREEN_ALL_CLASSES_TIMETABLE, true, true, true, false},
        {SheetTarget::kScreen, SCREEN_ALL_TEACHERS_TIMETABLE, true, true, false, false},
        {SheetTarget::kPrinter, SCREEN_ALL_CLASSES_TIMETABLE, true, false, false, false},
        {SheetTarget::kFile, SCREEN_ALL_CLASSES_TIMETABLE, false, false, false, true},
        {SheetTarget::kTags, SCREEN_ALL_CLASSES_TIMETABLE, false, false, false, true},
    };
    for (const Case& c : cases) {
        const Drawn drawn = Draw(Of(c.target, c.screen), layout);
        const int target = static_cast<int>(c.target);
        EXPECT_EQ(drawn.opaque > 0, c.erases) << target;
        EXPECT_EQ(drawn.tooltips > 0, c.tooltips) << target;
        EXPECT_EQ(!drawn.text.empty(), c.writesText) << target;
        const bool texts = std::any_of(drawn.ops.begin(), drawn.ops.end(), [](const auto& line) {
            return line.rfind("text ", 0) == 0;
        });
        EXPECT_EQ(texts, c.drawsCells) << target;
    }
    EXPECT_NE(Draw(Of(SheetTarget::kTags, 501), layout).text.find("<piece>"), std::string::npos);
    EXPECT_EQ(Draw(Of(SheetTarget::kFile, 501), layout).text.find("<piece>"), std::string::npos);
}

// The program's mode flags, whatever they say, change nothing the sheet
// draws: the context alone decides.
TEST_F(SheetDrawContextTest, TheModeFlagsDoNotReachTheDrawing) {
    for (SheetTarget target : {SheetTarget::kScreen, SheetTarget::kPrinter, SheetTarget::kFile}) {
        const SheetDrawContext context = Of(target, SCREEN_ALL_CLASSES_TIMETABLE);
        const Drawn clean = Draw(context, layout);
        g_exportFormat = 2;
        g_drawForPrinter = g_printPageMode = target == SheetTarget::kPrinter ? 0 : 1;
        g_currentScreenType = SCREEN_MANUAL;
        g_prinaltoMode = 1;
        const Drawn stirred = Draw(context, layout);
        g_exportFormat = g_drawForPrinter = g_printPageMode = g_prinaltoMode = 0;
        g_currentScreenType = 0;
        EXPECT_EQ(stirred.ops, clean.ops) << static_cast<int>(target);
        EXPECT_EQ(stirred.text, clean.text) << static_cast<int>(target);
    }
}

// A column the school closed leaves the paper and a filing laid out as
// its page, with print bit 0; a window and a plain export keep it.
TEST_F(SheetDrawContextTest, ClosedColumnsLeaveOnlyWhatIsLaidOutForPaper) {
    SetSchoolCellAttr(1, 2, -11);
    layout.prn = 1;
    auto shownColumns = [&](const SheetDrawContext& context) {
        RecordingCanvas canvas;
        ClearExportLines();
        return DrawSheetHeadings(context, layout, canvas, 20, 10, 2);
    };
    const int all = shownColumns(Of(SheetTarget::kScreen, 501));
    ASSERT_GT(all, 2);
    EXPECT_EQ(shownColumns(Of(SheetTarget::kPrinter, 501)), all - 1);
    EXPECT_EQ(shownColumns(FileSheetContext(1, true)), all - 1);
    EXPECT_EQ(shownColumns(FileSheetContext(1, false)), all);
}

// The printer's grid steps by the font's line; a window's one unit more.
TEST_F(SheetDrawContextTest, PaperStepsByTheFontsLine) {
    g_sheetLineHeight = 12;
    EXPECT_EQ(SheetLineStep(Of(SheetTarget::kScreen, 501)), 13);
    EXPECT_EQ(SheetLineStep(Of(SheetTarget::kFile, 501)), 13);
    EXPECT_EQ(SheetLineStep(FileSheetContext(1, true)), 12);
    EXPECT_EQ(SheetLineStep(Of(SheetTarget::kPrinter, 501)), 12);
}

// A board's context shows every entity, a display screen's only those
// chosen.
TEST_F(SheetDrawContextTest, ABoardShowsEveryEntity) {
    std::fill(g_rowFlagArrays[5], g_rowFlagArrays[5] + g_rowFlagLengths[5], 1);
    g_rowFlagArrays[5][0] = 0;
    EXPECT_FALSE(IsEntityShown(Of(SheetTarget::kScreen, 501), layout, 1));
    EXPECT_TRUE(IsEntityShown(Of(SheetTarget::kScreen, SCREEN_MANUAL), layout, 1));
    EXPECT_TRUE(IsEntityShown(Of(SheetTarget::kScreen, 501), layout, 2));
}

// The flags the rule lines still read follow the context while it draws
// and are given back after, whatever they were.
TEST_F(SheetDrawContextTest, TheModeScopeSetsTheFlagsFromTheContextAndGivesThemBack) {
    g_exportFormat = 0;
    g_drawForPrinter = g_printPageMode = 0;
    {
        const SheetModeScope scope(Of(SheetTarget::kPrinter, 501));
        EXPECT_EQ(g_drawForPrinter, 1);
        EXPECT_EQ(g_printPageMode, 1);
        EXPECT_EQ(g_exportFormat, 0);
        // White on paper is a solid line.
        RecordingCanvas canvas;
        DrawRuleLine(canvas, 0, 0, 10, 0, kWhite, 2);
        ASSERT_EQ(canvas.ops.size(), 1u);
        EXPECT_EQ(canvas.ops[0].style, LineStyle::kSolid);
        {
            const SheetModeScope tags(FileSheetContext(2, false));
            EXPECT_EQ(g_exportFormat, 2);
            EXPECT_EQ(g_printPageMode, 0);
        }
        EXPECT_EQ(g_exportFormat, 0);
        EXPECT_EQ(g_printPageMode, 1);
    }
    EXPECT_EQ(g_drawForPrinter, 0);
    EXPECT_EQ(g_printPageMode, 0);
}

// The program's own contexts: its current screen and mode.
TEST_F(SheetDrawContextTest, TheProgramsContextsCarryItsScreenAndMode) {
    g_currentScreenType = SCREEN_ALL_ROOMS_TIMETABLE;
    g_prinaltoMode = 1;
    const SheetDrawContext printer = PrinterSheetContext();
    EXPECT_EQ(printer.target, SheetTarget::kPrinter);
    EXPECT_EQ(printer.screenType, SCREEN_ALL_ROOMS_TIMETABLE);
    EXPECT_TRUE(printer.prinalto);
    EXPECT_TRUE(printer.Printed());
    const SheetDrawContext filing = FileSheetContext(2, true);
    EXPECT_EQ(filing.ExportFormat(), 2);
    EXPECT_TRUE(filing.Printed());
    EXPECT_FALSE(FileSheetContext(1, false).Printed());
    EXPECT_EQ(ScreenSheetContext(SCREEN_CLASS_TIMETABLE).screenType, SCREEN_CLASS_TIMETABLE);
    g_currentScreenType = 0;
}

}  // namespace
}  // namespace kvr
