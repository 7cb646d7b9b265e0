// The two-way table's drawing: where its headings, row headers and cells
// stand, what an invisible one draws, and the cursor and flag colours.
#include "app_rules/matrix_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/paint_globals.h"
#include "data/settings.h"
#include "data/work_areas.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using MatrixOp = RecordingCanvas::Op;
using MatrixKind = MatrixOp::Kind;

class MatrixDrawing : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        g_btnFaceColour = MakeColour(212, 208, 200);
        // One fixed column and 32 data columns of 8 characters: 13-pixel
        // lines, 6-pixel characters, both pitches 49 pixels; room for 10.
        t.SetAttr(3, 1, 0);
        t.SetAttr(24, 32, 0);
        t.SetAttr(27, 8, 0);
        t.SetAttr(28, 8, 0);
        t.SetAttr(5, 4, 0);
        t.SetHeadings("科目@");
        RecordingCanvas canvas;
        t.Layout(canvas, 0, 0, 49 + 16 + 10 * 48 + 5, 400, vBar, hBar);
    }
    static std::vector<MatrixOp> OfKind(const RecordingCanvas& canvas, MatrixKind kind) {
        std::vector<MatrixOp> out;
        for (const MatrixOp& op : canvas.ops)
            if (op.kind == kind) out.push_back(op);
        return out;
    }
    CMatrixTable t;
    FakeScrollBar vBar, hBar;
};

TEST_F(MatrixDrawing, LayoutMovesBothBars) {
    EXPECT_EQ(t.visibleColumns, 10);
    EXPECT_EQ(hBar.maximum, 22);
    EXPECT_EQ(hBar.x, 49);
    EXPECT_EQ(hBar.y, (t.visibleRows + 2) * 13);
    EXPECT_EQ(hBar.width, 490);
    EXPECT_EQ(hBar.height, 16);
    EXPECT_EQ(vBar.x, 49 + 1 + 490);  // past the last cell's fill (up to 539)
    EXPECT_EQ(vBar.y, 26);
    EXPECT_EQ(vBar.maximum, 0);  // four rows fit
}

// Column 3 starts at 50 + 3 x 49 = 197, row 1 at 3 x 13 = 39: its fill runs
// from (198, 40) up to (246, 52), its text at (198, 40).
TEST_F(MatrixDrawing, CellsStandInTheirColumnAndRow) {
    RecordingCanvas canvas;
    t.currentRow = 0;
    t.DrawCell(canvas, 3, 1, "数学Ａ演習です");
    const std::vector<MatrixOp> fills = OfKind(canvas, MatrixKind::kFill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, (CanvasRect{198, 40, 246, 52}));
    const std::vector<MatrixOp> texts = OfKind(canvas, MatrixKind::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rect.left, 198);
    EXPECT_EQ(texts[0].rect.top, 40);
    EXPECT_EQ(texts[0].text, "数学Ａ演");  // 8 bytes, never half a character
    // Outside the windows nothing is drawn.
    RecordingCanvas outside;
    t.DrawCell(outside, 10, 1, "x");
    t.DrawCell(outside, 3, t.visibleRows, "x");
    t.DrawCell(outside, -1, 0, "x");
    EXPECT_TRUE(outside.ops.empty());
    // Scrolled by five columns, column 5 is the first in the band.
    t.firstColumn = 5;
    RecordingCanvas scrolled;
    t.DrawCell(scrolled, 5, 0, "x");
    t.DrawCell(scrolled, 3, 0, "x");
    ASSERT_EQ(OfKind(scrolled, MatrixKind::kFill).size(), 1u);
    EXPECT_EQ(OfKind(scrolled, MatrixKind::kFill)[0].rect.left, 51);
}

TEST_F(MatrixDrawing, CursorAndFlagColours) {
    t.SelectFlagArray(0);
    t.SetAttr(22, 1, 0);
    g_rowFlagArrays[0][2] = 1;
    g_rowFlagArrays[0][3] = 1;
    struct Case {
        int cursorMode, currentRow, currentColumn, column, row;
        Colour back, text;
    };
    const Colour blue = 0xFF0000, white = 0xFFFFFF, cyan = 0xFFFF00, yellow = 0x00FFFF;
    const Case cases[] = {
        {1, 1, 0, 4, 1, blue, white},   // the cursor's row, any column
        {1, 1, 0, 4, 0, white, blue},   // a plain row
        {1, 1, 0, 4, 2, yellow, 0},     // a flagged row
        {1, 3, 0, 4, 3, 0, yellow},     // the cursor on a flagged row
        {0, 1, 3, 3, 1, blue, white},   // the current cell
        {0, 1, 3, 4, 1, cyan, 0},       // the rest of its row
        {-1, 1, 3, 3, 1, white, blue},  // no cursor
    };
    for (const Case& c : cases) {
        t.cursorMode = c.cursorMode;
        t.currentRow = c.currentRow;
        t.currentColumn = c.currentColumn;
        RecordingCanvas canvas;
        t.DrawCell(canvas, c.column, c.row, "12");
        ASSERT_EQ(canvas.ops.size(), 2u);
        EXPECT_EQ(canvas.ops[0].colour, c.back) << c.cursorMode << " " << c.column << "," << c.row;
        EXPECT_EQ(canvas.ops[1].colour, c.text) << c.cursorMode << " " << c.column << "," << c.row;
    }
}

// The bars' messages reach their own axis only; a held Right-arrow key
// moves the cell cursor and scrolls the band past the window.
TEST_F(MatrixDrawing, ScrollMessagesOfEachBar) {
    t.SetAttr(5, 40, 0);
    RecordingCanvas canvas;
    t.Layout(canvas, 0, 0, 49 + 16 + 10 * 48 + 5, 400, vBar, hBar);
    EXPECT_EQ(t.OnHScroll(kMatrixPageOn, 0, &vBar, hBar), 0);
    EXPECT_EQ(t.OnHScroll(kMatrixPageOn, 0, &hBar, hBar), 1);
    EXPECT_EQ(hBar.position, 5);
    EXPECT_EQ(t.firstRow, 0);
    EXPECT_EQ(t.OnVScroll(kMatrixLineOn, 0, &vBar, vBar), 1);
    EXPECT_EQ(vBar.position, 1);
    EXPECT_EQ(t.firstColumn, 5);
    t.currentColumn = 14;
    hBar.downHeld = true;
    EXPECT_EQ(t.OnHScroll(kMatrixLineOn, 0, &hBar, hBar), 1);
    EXPECT_EQ(t.currentColumn, 15);
    EXPECT_EQ(t.firstColumn, 6);
    EXPECT_EQ(hBar.position, 6);
}

TEST_F(MatrixDrawing, HeadingsAndRowHeadersAreHeadingCells) {
    RecordingCanvas canvas;
    t.DrawFixedHeadings(canvas);
    EXPECT_EQ(t.headingCells[0].GetRect(), (CanvasRect{1, 0, 49, 25}));
    EXPECT_EQ(t.headingCells[0].GetText(), "科目");
    EXPECT_EQ(t.headingCells[0].backColour, g_btnFaceColour);
    EXPECT_EQ(t.headingCells[0].effect, 1);
    // The junior-high edition's headings are blue and flat.
    g_schoolKind = kJuniorHighEdition;
    t.DrawColumnHeading(canvas, 2, "英語");
    EXPECT_EQ(t.columnHeadingCell.GetRect(), (CanvasRect{148, 0, 196, 25}));
    EXPECT_EQ(t.columnHeadingCell.backColour, 0xF0C8A4u);
    EXPECT_EQ(t.columnHeadingCell.effect, 0);
    EXPECT_EQ(t.DrawRowHeader(canvas, 2, "2年1組"), 1);
    EXPECT_EQ(t.rowHeaderCell.GetRect(), (CanvasRect{1, 53, 49, 64}));
    // An invisible heading or header draws nothing.
    RecordingCanvas hidden;
    t.DrawColumnHeading(hidden, 12, "x");
    EXPECT_EQ(t.DrawRowHeader(hidden, t.visibleRows, "x"), 1);
    EXPECT_TRUE(hidden.ops.empty());
    // A heading text short of pieces leaves the column blank.
    t.SetAttr(3, 2, 0);
    EXPECT_EQ(t.HeadingOf(1), "");
}

}  // namespace
}  // namespace kvr
