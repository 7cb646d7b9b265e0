// The clicks of a painted list: which row a button makes current, when the
// screen acts on it, and how the list moves under a dragged row.
#include "app_rules/list_click.h"

#include <gtest/gtest.h>

#include "base/canvas.h"
#include "base/scroll_bar_port.h"

namespace kvr {
namespace {

// Metrics 12/0/6 give 13-pixel lines: the body starts at 26 and a bottom of
// 13 x 12 leaves ten rows in view.
constexpr int kBodyTop = 26;
constexpr int kLine = 13;

// Two columns of ten 6-pixel characters, each with a grid line, end near x = 122, so x = 10 falls
// in the first, 70 in the second and 300 right of both. The list must be laid out, since an
// untouched table hits nothing.
CListTable LaidOutList(int rows, int first) {
    CListTable t;
    t.SetAttr(LIST_ATTR_COLUMNS, 2);
    for (int j = 0; j < 2; ++j) t.SetAttr(LIST_ATTR_COLUMN_WIDTH, 10, j);
    t.SetAttr(LIST_ATTR_ROWS, rows);
    t.SetHeadings("組@名前@");
    RecordingCanvas canvas;
    FakeScrollBar bar;
    t.Layout(canvas, 0, 0, 400, 13 * 12, bar);
    // Set after Layout, which scrolls the window to the cursor and could move a pair set before
    // it. With both at first, a click that picks no row must leave currentRow at that value.
    t.firstRow = first;
    t.currentRow = first;
    return t;
}

// Two pixels below the slot's top, clear of the grid line: slot 2 gives 26 + 2 * 13 + 2 = 54.
int SlotY(int slot) {
    return kBodyTop + slot * kLine + 2;
}

// taken and row are separate answers: a press on the heading or beside the columns is taken with
// row -1 and leaves the cursor, while a double click on a list that acts on presses is not taken
// at all.
TEST(ListClicks, AButtonMakesTheRowCurrentAndTheScreenActsOnItsOwnButton) {
    struct Case {
        const char* what;
        int rows, first;
        ListButton button;
        ListActs acts;
        int x, y;
        bool taken;
        int row;
        bool act;
        int current;
    } cases[] = {
        {"press, acting on double clicks", 18, 0, ListButton::kPress, ListActs::kOnDoubleClick, 10,
         SlotY(2), true, 2, false, 2},
        {"double click on a row", 18, 0, ListButton::kDoubleClick, ListActs::kOnDoubleClick, 70,
         SlotY(4), true, 4, true, 4},
        {"a scrolled list counts from its first row", 18, 5, ListButton::kDoubleClick,
         ListActs::kOnDoubleClick, 10, SlotY(1), true, 6, true, 6},
        {"double click on an empty slot", 3, 0, ListButton::kDoubleClick, ListActs::kOnDoubleClick,
         10, SlotY(5), true, -1, false, 0},
        {"press right of the columns", 18, 0, ListButton::kPress, ListActs::kOnDoubleClick, 300,
         SlotY(3), true, -1, false, 0},
        {"press on the heading", 18, 0, ListButton::kPress, ListActs::kOnPress, 10, 5, true, -1,
         false, 0},
        {"press, acting on presses", 18, 0, ListButton::kPress, ListActs::kOnPress, 10, SlotY(3),
         true, 3, true, 3},
        {"double click, acting on presses", 18, 0, ListButton::kDoubleClick, ListActs::kOnPress, 10,
         SlotY(7), false, -1, false, 0},
    };
    for (const Case& c : cases) {
        CListTable t = LaidOutList(c.rows, c.first);
        const ListClick click = ClickList(t, c.button, c.acts, c.x, c.y);
        EXPECT_EQ(click.taken, c.taken) << c.what;
        EXPECT_EQ(click.row, c.row) << c.what;
        EXPECT_EQ(click.act, c.act) << c.what;
        EXPECT_EQ(t.currentRow, c.current) << c.what;
    }
}

// With ten of 25 rows in view the window can start at 0 to 15. From 5, the first slot gives 4, the
// last gives 6 and one between leaves 5; at 0 and at 15 there is no further step.
TEST(ListClicks, ADraggedRowMovesTheListByOneOverItsFirstOrLastRowInView) {
    struct Case {
        int rows, first, y, expected;
    } cases[] = {
        {25, 5, SlotY(0), 4}, {25, 5, SlotY(9), 6},   {25, 5, SlotY(4), 5},
        {25, 0, SlotY(0), 0}, {25, 15, SlotY(9), 15}, {25, 5, 2, 4},  // over the heading
        {6, 0, SlotY(9), 0},                                          // a short list never moves
    };
    for (const Case& c : cases) {
        const CListTable t = LaidOutList(c.rows, c.first);
        EXPECT_EQ(FirstRowWhileDragging(t, c.y), c.expected)
            << c.rows << " rows from " << c.first << " at " << c.y;
    }
}

}  // namespace
}  // namespace kvr
