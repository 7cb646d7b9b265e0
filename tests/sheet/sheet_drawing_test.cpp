#include <gtest/gtest.h>

#include <string>

#include "base/canvas.h"
#include "base/paint_globals.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "sheet/export_lines.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_rules.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

class SheetDrawingTest : public SheetSampleTest {
  protected:
    // The all-entities sheet of a kind on a 1024 x 768 screen.
    SheetLayoutRec FittedLayout(int sheetKind) {
        SheetLayoutRec layout = DefaultSheetLayout(sheetKind, g_daysPerCycle, g_periodsPerDay);
        FitSheetLayout(layout, 1024, 768, 2);
        return layout;
    }
    std::vector<std::string> Draw(SheetLayoutRec& layout, int kind) {
        RecordingCanvas canvas;
        DrawSheetTable(layout, canvas, 20, 10, kind, 2);
        DrawSheetEntityRules(layout, canvas, 20, 10, 2);
        return canvas.DumpLines();
    }
    std::string Export(SheetLayoutRec layout, int kind, int format) {
        g_exportFormat = format;
        g_exportText.clear();
        RecordingCanvas canvas;
        DrawSheetTable(layout, canvas, 0, 0, kind, 2);
        g_exportFormat = 0;
        EXPECT_TRUE(canvas.ops.empty());
        return g_exportText;
    }
};

TEST_F(SheetDrawingTest, AllClassesOfTheJuniorHighSample) {
    LoadSample("junior-high");
    g_currentScreenType = 501;
    SheetLayoutRec layout = FittedLayout(501);
    ExpectGolden("junior_high_all_classes", Draw(layout, 1));
    layout.ml = 1;
    ExpectGolden("junior_high_all_classes.csv", Export(layout, 1, 1));
    ExpectGolden("junior_high_all_classes.xml", Export(layout, 1, 2));
}

}  // namespace
}  // namespace kvr
