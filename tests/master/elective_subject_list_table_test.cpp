// The elective-subject list: its frame band, the band's bar, state colours,
// frame rules and the heading boundary hit test.
#include "master/elective_subject_list_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/rule_line.h"
#include "base/scroll_bar_port.h"

namespace kvr {
namespace {

// 6-pixel characters, 13-pixel lines (the recording canvas's default font).
class ElectiveList : public ::testing::Test {
  protected:
    void Lay(int columns, int frames) {
        list.SetAttr(LIST_ATTR_COLUMNS, columns);
        for (int j = 0; j < 4; ++j) list.SetAttr(LIST_ATTR_COLUMN_WIDTH, 8, j);
        list.SetAttr(ELECTIVE_ATTR_FRAMES, frames);
        list.SetAttr(LIST_ATTR_ROWS, 3);
        list.Layout(canvas, 0, 0, 800, 200, vbar, hbar);
    }
    std::vector<const RecordingCanvas::Op*> Ops(RecordingCanvas::Op::Kind kind) const {
        std::vector<const RecordingCanvas::Op*> out;
        for (const auto& op : canvas.ops)
            if (op.kind == kind) out.push_back(&op);
        return out;
    }

    CElectiveSubjectListTable list;
    RecordingCanvas canvas;
    FakeScrollBar vbar;
    FakeShowableScrollBar hbar;
};

TEST_F(ElectiveList, NoFramesMeansFourColumnsNoBarNoRules) {
    hbar.shown = true;
    Lay(4, 0);
    EXPECT_FALSE(hbar.shown);
    EXPECT_EQ(list.GetAttr(ELECTIVE_ATTR_FIRST_FRAME), 0);
    EXPECT_EQ(list.HeadingOf(3), "生徒数");
    EXPECT_EQ(list.HeadingOf(4), "");
    list.DrawFrameRules(canvas, -1);
    EXPECT_TRUE(canvas.ops.empty());
}

TEST_F(ElectiveList, ThirtyTwoFramesInRoomForTenScrollAndFitAgain) {
    Lay(14, 32);
    EXPECT_TRUE(hbar.shown);
    EXPECT_EQ(hbar.minimum, 0);
    EXPECT_EQ(hbar.maximum, 22);
    EXPECT_EQ(list.visibleFrames, 10);
    EXPECT_EQ(hbar.width, 10 * (2 * 6 + 1));
    EXPECT_EQ(hbar.x, 6 * 32 + 9);
    list.OnHScroll(kScrollThumbTrack, 20, hbar);
    EXPECT_EQ(list.HeadingOf(4), "21");
    EXPECT_EQ(list.OnHScroll(kScrollPageDown, 0, hbar), 1);
    EXPECT_EQ(list.firstFrame, 22);
    EXPECT_EQ(hbar.position, 22);
    EXPECT_EQ(list.HeadingOf(13), "32");
    list.OnHScroll(kScrollLineDown, 0, hbar);
    EXPECT_EQ(list.firstFrame, 22);
    list.OnHScroll(kScrollPageUp, 0, hbar);
    EXPECT_EQ(list.firstFrame, 12);
    EXPECT_EQ(list.OnHScroll(kScrollEnd, 0, hbar), 0);
    // Widened so that every frame fits: no bar, the band starts at frame 1.
    Lay(36, 32);
    EXPECT_FALSE(hbar.shown);
    EXPECT_EQ(list.firstFrame, 0);
    EXPECT_EQ(list.HeadingOf(4), "1");
    EXPECT_EQ(list.GetAttr(ELECTIVE_ATTR_FRAMES), 32);
}

TEST_F(ElectiveList, FitColumnsCountsTheFrameColumnsThatFit) {
    for (int j = 0; j < 4; ++j) list.SetAttr(LIST_ATTR_COLUMN_WIDTH, 8, j);
    // Fixed columns 4 x 49 = 196, minus 4 characters: (right - 24 - 196) / 13.
    EXPECT_EQ(list.FitColumns(220 + 13 * 10, canvas), 14);
    EXPECT_EQ(list.FitColumns(220 + 13 * 10 - 1, canvas), 13);
}

TEST_F(ElectiveList, AHeadingClickOnAFrameBoundaryNamesItsColumn) {
    Lay(8, 4);
    const int boundary = list.ColumnX(6);  // right edge of column 5
    EXPECT_EQ(list.HitTestBoundary(boundary + 3, 5), -5);
    EXPECT_EQ(list.GetAttr(LIST_ATTR_SPARE), 5);
    EXPECT_EQ(list.HitTestBoundary(boundary - 3, 5), -5);
    // Four pixels off is more than half a character: no boundary, no row.
    EXPECT_EQ(list.HitTestBoundary(boundary + 4, 5), -1);
    EXPECT_EQ(list.GetAttr(LIST_ATTR_SPARE), -1);
    // The rule after the last frame column and a fixed column's edge are
    // ordinary hits; so is a click on the rule in the body.
    EXPECT_EQ(list.HitTestBoundary(list.ColumnX(8), 5), -1);
    EXPECT_EQ(list.HitTestBoundary(list.ColumnX(4), 5), -1);
    EXPECT_EQ(list.HitTestBoundary(boundary - 1, 2 * 13 + 14), 1);
    EXPECT_EQ(list.currentRow, 1);
    EXPECT_EQ(list.currentColumn, 5);
}

TEST_F(ElectiveList, StateCellsTakeTheirColoursOnAndOffTheCursor) {
    Lay(8, 4);
    list.currentRow = 0;
    struct Case {
        int column, row, state, cursorMode;
        Colour back, text;
    };
    const Case cases[] = {
        {4, 1, 1, 1, 0xFFFFFF, 0x00FF00},  // green
        {4, 1, 2, 1, 0xFFFFFF, 0x0000FF},  // red
        {4, 0, 1, 1, 0xFF0000, 0xFFFF00},  // cyan on the blue cursor
        {4, 0, 2, 1, 0xFF0000, 0xFF00FF},  // magenta on the cursor
        {5, 0, 2, 0, 0xFFFF00, 0x00FFFF},  // another cell of the cursor row
        {4, 1, 0, 1, 0xFFFFFF, 0xFF0000},  // state 0: an ordinary cell
        {1, 1, 2, 1, 0xFFFFFF, 0xFF0000},  // fixed columns: ordinary
    };
    for (const Case& c : cases) {
        canvas.ops.clear();
        list.cursorMode = c.cursorMode;
        list.currentColumn = 4;
        list.DrawStateCell(canvas, c.column, c.row, "●●", c.state);
        const auto fills = Ops(RecordingCanvas::Op::Kind::kFill);
        const auto texts = Ops(RecordingCanvas::Op::Kind::kText);
        ASSERT_EQ(fills.size(), 1u);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(fills[0]->colour, c.back) << c.column << " " << c.state;
        EXPECT_EQ(texts[0]->colour, c.text) << c.column << " " << c.state;
        if (c.column >= 4) {
            EXPECT_EQ(texts[0]->text, "●") << "cut to the frame's two bytes";
        }
    }
    // A marked subject is red in a fixed column; plain draws as any cell.
    canvas.ops.clear();
    list.cursorMode = 1;
    list.DrawMarkedCell(canvas, 0, 1, "音楽", 0);
    list.DrawMarkedCell(canvas, 0, 2, "美術", 1);
    const auto texts = Ops(RecordingCanvas::Op::Kind::kText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->colour, 0x0000FFu);
    EXPECT_EQ(texts[1]->colour, 0xFF0000u);
}

TEST_F(ElectiveList, JoinedFramesAreDottedOthersSolid) {
    Lay(8, 6);
    list.OnHScroll(kScrollLineDown, 0, hbar);  // frames 2..5 visible
    list.DrawFrameRules(canvas, 0b0100);       // frame 3 (bit 2) joins frame 4
    const auto lines = Ops(RecordingCanvas::Op::Kind::kLine);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->style, LineStyle::kSolid);
    EXPECT_EQ(lines[1]->style, LineStyle::kDotted);
    EXPECT_EQ(lines[1]->colour, kBlack);
    EXPECT_EQ(lines[1]->rect.left, list.ColumnX(6));
    EXPECT_EQ(lines[2]->style, LineStyle::kSolid);
    EXPECT_EQ(lines[2]->colour, list.gridColour);
}

}  // namespace
}  // namespace kvr
