/*
 * Draws timetable sheets of a loaded sample into a recording canvas or into export text, and
 * checks the result against golden files, literal XML or the board's hit test. A test loads its
 * sample first, because the layout is built from the global day and period counts, then fits a
 * layout and hands it to Draw or Export. Exported text gathers in the global g_exportText, so each
 * reading of it depends on when it was last cleared. The last test drives the export lines
 * directly and needs no sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/canvas.h"
#include "base/paint_globals.h"
#include "construction/hit_test.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "sheet/export_lines.h"
#include "sheet/per_entity_sheet.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_hit.h"
#include "sheet/sheet_rules.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"
#include "sheet/transposed_table.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

class SheetDrawingTest : public SheetSampleTest {
  protected:
    // The all-entities sheet of a kind on a 1024 x 768 screen.
    SheetLayoutRec FittedLayout(int sheetKind) {
        SheetLayoutRec layout = DefaultSheetLayout(sheetKind, g_daysPerCycle, g_periodsPerDay);
        FitSheetLayout(ctx, layout, 1024, 768, 2);
        return layout;
    }
    // The table goes before the rules on one canvas, so the dumped lines, and with them the golden
    // files, depend on this order. The layout is passed by reference, so a change made while
    // drawing would stay with the caller.
    std::vector<std::string> Draw(SheetLayoutRec& layout, int kind) {
        RecordingCanvas canvas;
        DrawSheetTable(ctx, layout, canvas, 20, 10, kind, 2);
        DrawSheetEntityRules(ctx, layout, canvas, 20, 10, 2);
        return canvas.DumpLines();
    }
    // Works on copies of the layout and of ctx, so the switch to a file target ends with the call
    // and later drawing still goes to the canvas. Format 2 selects tags and any other value plain
    // file text. The empty canvas proves that an export draws nothing.
    std::string Export(SheetLayoutRec layout, int kind, int format) {
        SheetDrawContext file = ctx;
        file.target = format == 2 ? SheetTarget::kTags : SheetTarget::kFile;
        g_exportText.clear();
        RecordingCanvas canvas;
        DrawSheetTable(file, layout, canvas, 0, 0, kind, 2);
        EXPECT_TRUE(canvas.ops.empty());
        return g_exportText;
    }
};

TEST_F(SheetDrawingTest, AllClassesOfTheJuniorHighSample) {
    LoadSample("junior-high");
    ctx.screenType = 501;
    SheetLayoutRec layout = FittedLayout(501);
    ExpectGolden("junior_high_all_classes", Draw(layout, 1));
    // The gap changes without a new fit, so both exports keep the column and row counts found for
    // the screen drawing.
    layout.ml = 1;
    ExpectGolden("junior_high_all_classes.csv", Export(layout, 1, 1));
    ExpectGolden("junior_high_all_classes.xml", Export(layout, 1, 2));
}

TEST_F(SheetDrawingTest, AllTeachersTransposedAndOneTeacher) {
    LoadSample("junior-high");
    SheetLayoutRec all = FittedLayout(513);
    // A ty of 2 runs time down and the entities across. The test stops here if screen type 513 no
    // longer defaults to that, since the transposed goldens would mean nothing.
    ASSERT_EQ(all.ty, 2);
    ExpectGolden("junior_high_all_teachers_transposed", Draw(all, 2));
    all.ml = 1;
    WriteTransposedSheetExport(FileSheetContext(1, false), all, 2, 2);
    ExpectGolden("junior_high_all_teachers_transposed.csv", g_exportText);

    ctx.screenType = 504;
    SheetLayoutRec one = DefaultSheetLayout(504, g_daysPerCycle, g_periodsPerDay);
    FitSheetLayout(ctx, one, 1024, 768, 2);
    RecordingCanvas canvas;
    DrawPerEntitySheetHeadings(ctx, canvas, one, 20, 10, 2);
    DrawPerTeacherRoomSheetCells(ctx, 1, 20, 10, 1, one, canvas, 2, 0);
    ExpectGolden("junior_high_one_teacher", canvas.DumpLines());
}

// Without gaps the vertical rules fall on the cells' edges and a CSV
// filing has no commas at all.
TEST_F(SheetDrawingTest, NoGapMeansEdgesAndNoCommas) {
    LoadSample("junior-high");
    SheetLayoutRec layout = FittedLayout(501);
    layout.ml = 0;
    // The column count depends on the gap, so the layout is fitted again once ml is 0.
    FitSheetLayout(ctx, layout, 1024, 768, 2);
    RecordingCanvas canvas;
    DrawSheetEntityRules(ctx, layout, canvas, 20, 10, 2);
    std::vector<int> verticals;
    for (const auto& op : canvas.ops)
        if (op.rect.left == op.rect.right) verticals.push_back(op.rect.left);
    // Starts at 1 because the left edge of column v is the boundary it shares with column v - 1;
    // the outer left edge is not looked for.
    for (int v = 1; v < layout.xx; ++v) {
        const CanvasRect cell = SheetCellRect(ctx, layout, 20, 10, 0, v);
        EXPECT_NE(std::find(verticals.begin(), verticals.end(), cell.left), verticals.end()) << v;
    }
    const std::string csv = Export(layout, 1, 1);
    // An empty export would also have no commas, so this keeps the next check meaningful.
    EXPECT_FALSE(csv.empty());
    EXPECT_EQ(csv.find(','), std::string::npos);
}

TEST_F(SheetDrawingTest, XmlCellIsPieceTitleDayPeriodItemsAndClose) {
    LoadSample("junior-high");
    SheetLayoutRec layout = FittedLayout(501);
    // Cutting the sheet to one row and one column leaves class 1 on day 1, period 1, short enough
    // to compare as a whole. The padding shows the cell width of 8, with a full-width character
    // counting as two: 国語 takes 4 and gets 4 spaces.
    layout.xx = 1;
    layout.yy = 1;
    const std::string xml = Export(layout, 1, 2);
    EXPECT_EQ(xml,
              "<rowdata>\n<piece>\n<title>1年1組  </title>\n<day>月</day>\n<period>１</period>\n"
              "<subject>国語    </subject>\n<teacher>佐藤一郎</teacher>\n<room>   ＊   </room>\n"
              "</piece>\n</rowdata>\n");
}

// A line showing anything but the subject, teacher or room is tagged as
// holding nothing.
TEST_F(SheetDrawingTest, XmlLineOfNoSubjectTeacherOrRoomIsTaggedNull) {
    LoadSample("junior-high");
    SheetLayoutRec layout = FittedLayout(501);
    layout.xx = 1;
    layout.yy = 1;
    // The three values choose what each line of the cell shows. Here 2 and 0 come out as null tags
    // still padded to 8 spaces, while 4 gives the room.
    layout.kno1 = 2;
    layout.kno2 = 0;
    layout.kno3 = 4;
    const std::string xml = Export(layout, 1, 2);
    EXPECT_NE(xml.find("</period>\n<null>        </null>\n<null>        </null>\n<room>   ＊   "
                       "</room>\n</piece>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("<class>"), std::string::npos);
}

// Every drawn cell's centre lies in the cell the board's hit test names,
// and a board redraws a cell exactly where the sheet drew it.
TEST_F(SheetDrawingTest, CellsHitTestToThemselvesAndRedrawInPlace) {
    LoadSample("junior-high");
    ctx.screenType = 409;
    for (int ml = 0; ml <= 2; ++ml) {
        SheetLayoutRec layout = FittedLayout(501);
        layout.ml = ml;
        FitSheetLayout(ctx, layout, 1024, 768, 2);
        const SheetHitLayout hit = MakeSheetHitLayout(layout);
        RecordingCanvas sheet;
        DrawSheetTable(ctx, layout, sheet, 20, 10, 1, 2);
        // More rows may fit on the screen than there are classes, and a row past the last class
        // has no cell to compare.
        for (int row = 0; row < std::min(layout.yy, g_classCount); ++row) {
            for (int column = 0; column < layout.xx; ++column) {
                const CanvasRect cell = SheetCellRect(ctx, layout, 20, 10, row, column);
                int c = 0, r = 0;
                // The hit test takes the left origin before the top, the reverse of the drawing
                // calls. It returns 0 for a hit and counts columns and rows from 1.
                ASSERT_EQ(HitTestAllEntitiesGrid(hit, 10, 20, (cell.left + cell.right) / 2,
                                                 (cell.top + cell.bottom) / 2, &c, &r),
                          0);
                EXPECT_EQ(c, column + 1) << "ml " << ml;
                EXPECT_EQ(r, row + 1) << "ml " << ml;
                // Splits the column into day and period, which holds while the sheet starts at its
                // first slot. With 6 periods a day, column 7 is day 2, period 2.
                const int day = column / g_periodsPerDay + 1;
                const int period = column % g_periodsPerDay + 1;
                RecordingCanvas board;
                // Row + 1 can stand for the class number because LoadSample chose every class and
                // the sheet is not scrolled down.
                ASSERT_EQ(DrawBoardCellIfVisible(ctx, row + 1, day, period,
                                                 GetClassCellState(row + 1, day, period), board,
                                                 layout, 20, 10),
                          1);
                const auto& first = board.ops.front();
                EXPECT_EQ(first.rect.left, cell.left) << "ml " << ml;
                EXPECT_EQ(first.rect.top, cell.top) << "ml " << ml;
                bool drawnThere = false;
                // The sheet's canvas holds the operations of the whole table, so the match needs
                // the same corner and the same text.
                for (const auto& op : sheet.ops)
                    drawnThere |= op.rect.left == cell.left && op.rect.top == cell.top &&
                                  op.text == first.text;
                EXPECT_TRUE(drawnThere) << "ml " << ml << " row " << row << " column " << column;
            }
        }
        RecordingCanvas none;
        // A state of 99 and a class number past the last are both refused with 0, and neither
        // leaves anything on the canvas.
        EXPECT_EQ(DrawBoardCellIfVisible(ctx, 1, 1, 1, 99, none, layout, 20, 10), 0);
        EXPECT_EQ(DrawBoardCellIfVisible(ctx, g_classCount + 1, 1, 1, 0, none, layout, 20, 10), 0);
        EXPECT_TRUE(none.ops.empty());
    }
}

// A row wider than the old fixed line (2,048 characters) is written whole.
TEST_F(SheetDrawingTest, ExportLinesGrowWithTheRow) {
    ClearExportLines();
    // Twelve characters from column 2040 end at 2052, so this text straddles the 2,048 mark.
    PutExportText(0, 2040, "ABCDEFGHIJKL");
    PutExportText(0, 3000, "Z");
    // Z fills column 3000, so the line ends at 3001 and the newline makes 3002 characters.
    EndExportLine(0, 3001);
    g_exportText.clear();
    WriteExportLine(0);
    ASSERT_EQ(g_exportText.size(), 3002u);
    EXPECT_EQ(g_exportText.substr(2040, 12), "ABCDEFGHIJKL");
    EXPECT_EQ(g_exportText.substr(3000), "Z\n");
}

}  // namespace
}  // namespace kvr
