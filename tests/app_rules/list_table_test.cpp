// The painted list table on a recording canvas: layout, cells, cursor,
// flags, hit tests and scrolling, with a fake scroll bar.
#include "app_rules/list_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_rules/row_flags.h"
#include "base/paint_globals.h"
#include "data/settings.h"
#include "data/work_areas.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using Op = RecordingCanvas::Op;
using Kind = Op::Kind;

// Metrics 12/0/6 give 13-pixel lines; a bottom of 13 x 12 leaves 10 body rows.
constexpr int kBottom = 13 * 12;

// Each @ ends a column's heading and & parts it into two lines, so these three headings hold five
// texts. The table comes back without a layout, which the hit, scroll and draw tests add with
// LayOut.
CListTable Table(int rows, int widths = 10) {
    CListTable t;
    t.SetAttr(LIST_ATTR_COLUMNS, 3);
    for (int j = 0; j < 3; ++j) t.SetAttr(LIST_ATTR_COLUMN_WIDTH, widths, j);
    t.SetAttr(LIST_ATTR_ROWS, rows);
    t.SetHeadings("クラス@予定&時間数@実績&時間数@");
    return t;
}

// The caller owns the bar because Layout places it and sets its range and position, which the
// tests then read. The body holds (156 - 26) / 13 = 10 rows, whatever the row count.
void LayOut(CListTable& t, FakeScrollBar& bar) {
    RecordingCanvas canvas;
    t.Layout(canvas, 0, 0, 400, kBottom, bar);
}

// Ops keep their paint order, so fills[j] in a test is the background of the j-th cell drawn.
std::vector<Op> Fills(const RecordingCanvas& canvas) {
    std::vector<Op> out;
    for (const Op& op : canvas.ops)
        if (op.kind == Kind::kFill) out.push_back(op);
    return out;
}

// Shadow texts count too, which is why the high-school header yields twice as many.
std::vector<std::string> TextsOf(const RecordingCanvas& canvas) {
    std::vector<std::string> out;
    for (const Op& op : canvas.ops)
        if (op.kind == Kind::kText) out.push_back(op.text);
    return out;
}

class ListTables : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        // The high-school header paints its cells with this global, so it needs a known value.
        g_btnFaceColour = MakeColour(212, 208, 200);
    }
};

// The window starts between 0 and rows - 10 and moves just far enough to show the cursor. With 25
// rows, first 20 and cursor 17 come back to window 15; first 0 and cursor 12 give 12 - 9 = 3. A
// cursor on no row takes the window's first row.
TEST_F(ListTables, LayoutPlacesTheBarAndScrollsTheWindowToTheCursor) {
    struct Case {
        int rows, first, current;
        int expectedFirst, expectedCurrent, rangeMax;
    } cases[] = {
        {3, 0, 0, 0, 0, 0},
        {25, 15, 24, 15, 24, 15},
        // The cursor keeps its row; the window scrolls to show it.
        {25, 20, 3, 3, 3, 15},
        {25, 20, 17, 15, 17, 15},  // a window past the end comes back
        {25, 0, 12, 3, 12, 15},
        {25, 5, 2, 2, 2, 15},
        // A cursor on no row of the list comes into the window.
        {3, 0, 5, 0, 5, 0},
        {25, 4, -1, 4, 4, 15},
    };
    for (const Case& c : cases) {
        CListTable t = Table(c.rows);
        t.SetAttr(LIST_ATTR_FIRST_ROW, c.first);
        t.SetAttr(LIST_ATTR_CURRENT_ROW, c.current);
        FakeScrollBar bar;
        LayOut(t, bar);
        EXPECT_EQ(t.GetAttr(LIST_ATTR_VISIBLE_ROWS), 10);
        // A column is ten 6-pixel characters plus one grid pixel, 61. The bar stands at the
        // columns' right edge, 183, and runs from the body's top to the bottom inclusive: 156 - 26
        // + 1 = 131.
        EXPECT_EQ(t.totalWidth, 3 * 61);
        EXPECT_EQ(bar.x, 183);
        EXPECT_EQ(bar.y, 26);
        EXPECT_EQ(bar.height, 131);
        EXPECT_EQ(bar.maximum, c.rangeMax) << c.rows;
        EXPECT_EQ(t.firstRow, c.expectedFirst) << c.rows << "/" << c.first;
        EXPECT_EQ(t.currentRow, c.expectedCurrent) << c.rows << "/" << c.first;
        EXPECT_EQ(bar.position, t.firstRow);
    }
}

// A window laid out smaller and larger again, as when another screen's bars
// come and go: the cursor stays on the row the user chose, in view.
TEST_F(ListTables, ARelayoutSmallerKeepsTheCursorOnItsRowInView) {
    CListTable t = Table(25);
    FakeScrollBar bar;
    LayOut(t, bar);
    t.SetAttr(LIST_ATTR_CURRENT_ROW, 9);
    RecordingCanvas canvas;
    // Room for six rows, one, ten and then forty. Six need the window at 4 to show row 9 and one
    // needs it at 9, so the window has to move where the cursor must not.
    for (int bottom : {kBottom - 4 * 13, kBottom - 9 * 13, kBottom, kBottom + 30 * 13}) {
        t.Layout(canvas, 0, 0, 400, bottom, bar);
        const int visible = t.GetAttr(LIST_ATTR_VISIBLE_ROWS);
        EXPECT_EQ(t.currentRow, 9) << bottom;
        EXPECT_GE(t.currentRow, t.firstRow) << bottom;
        EXPECT_LT(t.currentRow, t.firstRow + visible) << bottom;
        EXPECT_EQ(bar.position, t.firstRow);
    }
    EXPECT_EQ(t.firstRow, 0);  // all 25 rows in view at last
}

TEST_F(ListTables, AShortListHasEmptySlotsThatHitNothingAndArePaintedWhite) {
    CListTable t = Table(3);
    FakeScrollBar bar;
    LayOut(t, bar);
    // The fifth slot, index 4: inside the body but past the three rows.
    const int slot5 = 26 + 4 * 13 + 2;
    EXPECT_EQ(t.HitTest(10, slot5), -1);
    EXPECT_EQ(t.HitTest(10, 26 + 2 * 13 + 2), 2);
    RecordingCanvas canvas;
    t.FillEmptyRows(canvas);
    const auto fills = Fills(canvas);
    ASSERT_EQ(fills.size(), 7u * 3u);  // slots 3 to 9, three columns
    // The fill starts one pixel right of and below the slot's corner, so it leaves the grid lines
    // alone: slot 3 begins at y = 65 and is filled from 66.
    EXPECT_EQ(fills.front().rect, (CanvasRect{1, 26 + 3 * 13 + 1, 61, 26 + 4 * 13}));
    for (const Op& f : fills) EXPECT_EQ(f.colour, 0xFFFFFFu);

    CListTable never;
    EXPECT_EQ(never.HitTest(0, 0), -1);  // never laid out
}

// Twelve rows with ten in view leave 2 as the last window start. The cursor goes from 24 to 11,
// the new last row, which window 2 to 11 still shows. SetAttr is given no bar, so
// UpdateScrollRange has to bring the bar in line.
TEST_F(ListTables, ARowCountThatDropsPullsTheWindowAndCursorBack) {
    CListTable t = Table(25);
    FakeScrollBar bar;
    LayOut(t, bar);
    t.SetAttr(LIST_ATTR_FIRST_ROW, 15);
    t.SetAttr(LIST_ATTR_CURRENT_ROW, 24);
    t.SetAttr(LIST_ATTR_ROWS, 12);
    t.UpdateScrollRange(bar);
    EXPECT_EQ(t.currentRow, 11);
    EXPECT_EQ(t.firstRow, 2);
    EXPECT_EQ(bar.maximum, 2);
    EXPECT_EQ(bar.position, 2);
}

// With no arrow held the window moves and the cursor is only pulled to its nearest edge: a page
// down from 0 goes five rows, so cursor 2 becomes 5, and a page up from 8 brings cursor 17 to 12.
// With Down held the cursor moves one row and the window follows only when it must: row 9 to 10
// takes the window to 1. The last window start for 18 rows is 8.
TEST_F(ListTables, ScrollingMovesTheViewOrWithAnArrowHeldTheCursor) {
    struct Case {
        int rows, first, current, code, position;
        bool up, down;
        int changed, expectedFirst, expectedCurrent;
    } cases[] = {
        {18, 0, 2, kScrollPageDown, 0, false, false, 1, 5, 5},
        {18, 8, 9, kScrollPageDown, 0, false, false, 0, 8, 9},  // at the end already
        {18, 8, 17, kScrollPageUp, 0, false, false, 1, 3, 12},
        {18, 0, 0, kScrollLineDown, 0, false, false, 1, 1, 1},
        {18, 0, 0, kScrollLineDown, 0, false, true, 1, 0, 1},  // Down held: the cursor moves
        {18, 0, 9, kScrollLineDown, 0, false, true, 1, 1, 10},
        {18, 3, 3, kScrollLineUp, 0, true, false, 1, 2, 2},
        {18, 0, 0, kScrollThumbTrack, 6, false, false, 1, 6, 6},
        {18, 0, 0, kScrollEnd, 0, false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CListTable t = Table(c.rows);
        FakeScrollBar bar;
        LayOut(t, bar);
        // Written directly and after the layout, so the starting pair stands as given while the
        // bar still sits at 0.
        t.firstRow = c.first;
        t.currentRow = c.current;
        bar.upHeld = c.up;
        bar.downHeld = c.down;
        EXPECT_EQ(t.OnVScroll(c.code, c.position, &bar, bar), c.changed) << c.code;
        EXPECT_EQ(t.firstRow, c.expectedFirst) << c.code << " from " << c.first;
        EXPECT_EQ(t.currentRow, c.expectedCurrent) << c.code << " from " << c.current;
        // Where nothing changed, the bar is still at the layout's 0 while firstRow may be 8, so
        // the two are compared only after a move.
        if (c.changed == 1) {
            EXPECT_EQ(bar.position, t.firstRow);
        }
    }
    CListTable t = Table(18);
    FakeScrollBar bar, other;
    LayOut(t, bar);
    EXPECT_EQ(t.OnVScroll(kScrollLineDown, 0, &other, bar), 0);  // another bar's message
}

// A width counts half-width characters, and each kanji takes two. Width 5 leaves one place after
// 学年, where half of 組 would fall, and a space fills it; width 10 holds all three and gets no
// padding.
TEST_F(ListTables, CellsAreCutAtCharacterBoundariesAndOnlyVisibleRowsDraw) {
    struct Case {
        int width;
        const char* shown;
    } cases[] = {{4, "学年"}, {5, "学年 "}, {6, "学年組"}, {10, "学年組"}, {0, ""}};
    for (const Case& c : cases) {
        CListTable t = Table(3, c.width);
        FakeScrollBar bar;
        LayOut(t, bar);
        RecordingCanvas canvas;
        t.DrawCell(canvas, 1, 2, "学年組");
        const auto texts = TextsOf(canvas);
        // Width 0 must record no text operation at all, not one with an empty string.
        if (c.shown[0] == '\0') {
            EXPECT_TRUE(texts.empty());
        } else {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0], c.shown) << c.width;
        }
    }
    CListTable t = Table(30);
    FakeScrollBar bar;
    LayOut(t, bar);
    t.firstRow = 12;
    RecordingCanvas canvas;
    // All 150 calls are made; DrawCell itself drops columns -1 and 3 and the rows outside the
    // window.
    for (int r = 0; r < 30; ++r)
        for (int j = -1; j <= 3; ++j) t.DrawCell(canvas, j, r, "x");
    EXPECT_EQ(TextsOf(canvas).size(), 10u * 3u);  // rows 12 to 21, real columns only
    EXPECT_EQ(canvas.ops.front().rect.top, 27);   // row 12 in the first slot
}

// Colours are written 0xBBGGRR, so 0xFFFF00 is cyan, 0xFF0000 blue and 0x00FFFF yellow.
TEST_F(ListTables, CursorAndFlagsPickTheColours) {
    CListTable t = Table(10);
    FakeScrollBar bar;
    LayOut(t, bar);
    t.SetAttr(LIST_ATTR_CURSOR_MODE, 0);
    // HitTest also moves the cursor: it makes row 4 and column 2 current, which the cells drawn
    // below rely on. x = 127 lies past two columns of 61.
    ASSERT_EQ(t.HitTest(2 * 61 + 5, 26 + 4 * 13 + 3), 4);
    EXPECT_EQ(t.GetAttr(LIST_ATTR_CURRENT_COLUMN), 2);
    RecordingCanvas canvas;
    for (int j = 0; j < 3; ++j) t.DrawCell(canvas, j, 4, "AB");
    const auto fills = Fills(canvas);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].colour, 0xFFFF00u);  // cyan row
    EXPECT_EQ(fills[1].colour, 0xFFFF00u);
    EXPECT_EQ(fills[2].colour, 0xFF0000u);           // blue cell
    // Each cell records its fill and then its text, so the last operation is the text of the blue
    // cell and ops[1] that of the first.
    EXPECT_EQ(canvas.ops.back().colour, 0xFFFFFFu);  // white text
    EXPECT_EQ(canvas.ops[1].colour, 0u);             // black on cyan

    // Flags: yellow rows; the cursor shows a flagged row inverted.
    int flags[4] = {1, 0, 1, 0};
    t.SetAttr(LIST_ATTR_CURSOR_MODE, 1);
    t.SetAttr(LIST_ATTR_FLAG_MODE, 1);
    // The table works on the caller's array itself, as the later write to flags[1] shows, so the
    // array must outlive that use. The count 4 limits the rows that have a flag, though the table
    // has ten.
    t.SelectOwnFlagArray(flags, 4);
    t.currentRow = 2;
    RecordingCanvas flagged;
    t.DrawCell(flagged, 0, 0, "a");
    t.DrawCell(flagged, 0, 1, "b");
    t.DrawCell(flagged, 0, 2, "c");
    const auto ff = Fills(flagged);
    EXPECT_EQ(ff[0].colour, 0x00FFFFu);
    EXPECT_EQ(ff[1].colour, 0xFFFFFFu);
    EXPECT_EQ(ff[2].colour, 0u);
    // Rows past the array keep no flag and write nothing.
    EXPECT_EQ(t.SetRowFlag(9, 1), 1);
    // The call above returns 1 although row 9 has no entry, so its result does not tell whether a
    // flag was stored.
    EXPECT_EQ(t.GetRowFlag(9), 0);
    t.SetRowFlag(1, 1);
    EXPECT_EQ(flags[1], 1);
    // With flag mode off a write is dropped and a read gives 0, although flags[0] still holds 1.
    t.SetAttr(LIST_ATTR_FLAG_MODE, 0);
    t.SetRowFlag(3, 1);
    EXPECT_EQ(flags[3], 0);
    EXPECT_EQ(t.GetRowFlag(0), 0);
}

TEST_F(ListTables, AttributesKeepTheirBounds) {
    CListTable t;
    t.SetAttr(LIST_ATTR_COLUMNS, 55);
    EXPECT_EQ(t.GetAttr(LIST_ATTR_COLUMNS), 40);
    // Columns run from 0 to 39; a width for 40 or -1 is dropped and must not land beside the
    // array.
    t.SetAttr(LIST_ATTR_COLUMN_WIDTH, 8, 40);
    t.SetAttr(LIST_ATTR_COLUMN_WIDTH, 8, -1);
    for (int w : t.columnWidths) EXPECT_EQ(w, 0);
    t.SetAttr(LIST_ATTR_USER_FLAG, 7);
    EXPECT_EQ(t.GetAttr(LIST_ATTR_USER_FLAG), 1);
    EXPECT_EQ(t.GetAttr(99), 0);
    t.SetColour(LIST_COLOUR_TEXT, 0x123456);
    EXPECT_EQ(t.GetColour(LIST_COLOUR_TEXT), 0x123456u);
    EXPECT_EQ(t.GetColour(14), 0u);

    // Headings: at most 199 bytes, 29 a column, never half a character.
    std::string longHeading = std::string(27, 'h') + "見出し@";
    for (int i = 0; i < 10; ++i) longHeading += "列@";
    longHeading += std::string(200, 'z');
    t.SetHeadings(longHeading);
    // The text built above is longer than 199 bytes, so it is cut and the end mark takes the last
    // place.
    EXPECT_EQ(t.headings[199], '\0');
    // The 27 letters leave two of the 29 bytes, which 見 fills; 出 would pass the limit.
    EXPECT_EQ(t.HeadingOf(0), std::string(27, 'h') + "見");
    // Cutting the first heading does not shift the second, which still starts after its own @.
    EXPECT_EQ(t.HeadingOf(1), "列");
    EXPECT_EQ(t.HeadingOf(30), "");
}

TEST_F(ListTables, HeaderDrawsItsCellsGridAndBorders) {
    for (int kind : {kJuniorHighEdition, kHighSchoolEdition}) {
        // DrawHeader chooses its look by this global: a fixed colour and plain texts, or the
        // button face with shadowed texts.
        g_schoolKind = kind;
        CListTable t = Table(3);
        FakeScrollBar bar;
        LayOut(t, bar);
        RecordingCanvas canvas;
        t.DrawHeader(canvas);
        const auto texts = TextsOf(canvas);
        const Colour back = canvas.ops[0].colour;
        if (kind == kJuniorHighEdition) {
            EXPECT_EQ(back, 0xF0C8A4u);
            EXPECT_EQ(texts,
                      (std::vector<std::string>{"クラス", "予定", "時間数", "実績", "時間数"}));
        } else {
            EXPECT_EQ(back, g_btnFaceColour);
            EXPECT_EQ(texts.size(), 10u);  // each with its white shadow
        }
        EXPECT_EQ(canvas.ops[0].rect, (CanvasRect{1, 0, 61, 26}));
        const Op& bottom = canvas.ops.back();
        // The bottom border is a line without height at y = 156, reaching one pixel past the
        // columns' 183.
        EXPECT_EQ(bottom.rect, (CanvasRect{0, 156, 184, 156}));
        EXPECT_EQ(bottom.colour, 0u);
    }
}

TEST_F(ListTables, RowFlagsAreClearedAndFilledOverTheirKindsCapacity) {
    // Entry i gets 10 * i + 1 here, so index 3 holds 31; kind 12 below is filled with plain 1s.
    FillRowFlags(5, 1);
    const int classes = g_maxClasses;
    for (int i = 0; i < classes; ++i) EXPECT_EQ(g_rowFlagArrays[5][i], 10 * i + 1);
    EXPECT_EQ(g_rowFlagArrays[5][classes], 0);  // the room kept for the end mark
    ClearRowFlags(5);
    EXPECT_EQ(g_rowFlagArrays[5][0], 0);
    FillRowFlags(12, 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(g_rowFlagArrays[12][i], 1);
    ClearRowFlags(12);
    EXPECT_EQ(RowFlagCount(12), 12);
    EXPECT_EQ(RowFlagCount(0),
              std::max({g_maxClasses, g_maxRooms, g_maxTeachers, g_maxSpecialSubjects}) + 1);
    // These kinds have no array and count 0, so clearing and filling them must touch nothing.
    for (int kind : {-1, 15, 99}) {
        ClearRowFlags(kind);
        FillRowFlags(kind, 0);
        EXPECT_EQ(RowFlagCount(kind), 0);
    }
    // A list longer than its array: the last rows simply have no flag.
    CListTable t;
    t.SetAttr(LIST_ATTR_FLAG_MODE, 1);
    t.SelectFlagArray(12);
    // Row 500 is past the 12 entries and its write is dropped; row 11 is the last with a flag. The
    // table's row count is not set here, so the array's size is the limit.
    t.SetRowFlag(500, 1);
    EXPECT_EQ(t.GetRowFlag(500), 0);
    t.SetRowFlag(11, 1);
    EXPECT_EQ(g_rowFlagArrays[12][11], 1);
}

}  // namespace
}  // namespace kvr
