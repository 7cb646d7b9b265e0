// A painted board inside a screen's form: it keeps the arrow keys and Enter
// while Tab moves on, takes typed characters, scrolls its content, and drags
// a cell's value onto another cell or onto the list beside it with real mouse
// messages, and takes a drop from the list; Esc cancels a drag and nothing
// moves.
#include <gtest/gtest.h>
#include <windows.h>
#include <windowsx.h>

#include <optional>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "frame_test_ids.h"
#include "framework/message_pump.h"
#include "framework/painted_view.h"

namespace kvr::uitest {
namespace {

// Four columns by three rows of cells at the board's top left, a cursor cell moved
// by the arrows, and values that drags move.
class TestBoard : public fw::PaintedView {
  public:
    // These bound the drawing, the cursor and the values array alike, so a change here reaches all
    // three.
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;

    SIZE Cell() const { return {30, 16}; }
    // The centre of a cell in client coordinates (the board not scrolled).
    POINT Centre(int column, int row) const {
        const SIZE cell = Cell();
        return {column * cell.cx + cell.cx / 2, row * cell.cy + cell.cy / 2};
    }
    // Integer division turns a content point into a cell: (75, 24) gives column 2, row 1. The
    // result is not clamped, and x 120 would give column 4, so a point used to index values must
    // lie within the 120 by 48 grid.
    POINT CellAt(POINT content) const {
        const SIZE cell = Cell();
        return {content.x / cell.cx, content.y / cell.cy};
    }

    POINT cursor{0, 0};
    int enters = 0;
    std::string typed;
    std::vector<POINT> doubleClicks;
    int cancels = 0;
    // Indexed by row, then column, so a cell's y comes first. Only the top left cell starts
    // filled, and it is the one the drags on the board begin from.
    std::string values[kRows][kColumns] = {{"国", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}};
    HWND droppedOn = nullptr;
    std::string droppedValue;

  protected:
    void OnDraw(HDC dc, const RECT&) override {
        const SIZE cell = Cell();
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const RECT box{column * cell.cx, row * cell.cy, (column + 1) * cell.cx,
                               (row + 1) * cell.cy};
                FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
            }
        }
    }
    bool OnKey(UINT key) override {
        switch (key) {
            case VK_LEFT:
                // The cursor stops at the edges instead of wrapping, and the key still counts as
                // handled there.
                cursor.x = cursor.x > 0 ? cursor.x - 1 : 0;
                return true;
            case VK_RIGHT:
                cursor.x = cursor.x + 1 < kColumns ? cursor.x + 1 : cursor.x;
                return true;
            case VK_UP:
                cursor.y = cursor.y > 0 ? cursor.y - 1 : 0;
                return true;
            case VK_DOWN:
                cursor.y = cursor.y + 1 < kRows ? cursor.y + 1 : cursor.y;
                return true;
            case VK_RETURN:
                ++enters;
                return true;
            default:
                return false;
        }
    }
    void OnChar(const std::string& sjis) override {
        // Enter also yields a carriage return character besides its key message; dropping it keeps
        // typed to the text alone, even after Enter was pressed.
        if (sjis != "\r") typed += sjis;
    }
    void OnDoubleClick(Button, POINT at) override { doubleClicks.push_back(at); }
    // An empty cell refuses the drag, so OnDrop has a value to move.
    bool CanDragFrom(POINT at) override {
        const POINT cell = CellAt(at);
        return !values[cell.y][cell.x].empty();
    }
    void OnDrop(POINT from, const fw::DropPlace& place) override {
        const POINT source = CellAt(from);
        std::string& value = values[source.y][source.x];
        // The point is read as a cell only when the drop is on the board itself; for another
        // window just the window and the value are kept for the test to check.
        if (place.window == hwnd()) {
            const POINT target = CellAt(place.point);
            values[target.y][target.x] = value;
        } else {
            droppedOn = place.window;
            droppedValue = value;
        }
        // value refers into the source cell, so it is emptied last, once the target or
        // droppedValue has its copy.
        value.clear();
    }
    // Only counts: the values are left alone, so the source cell keeps what it held.
    void OnDragCancelled(POINT) override { ++cancels; }
};

// The list beside the board as a drag source: the framework's tracker on a
// control of the system's, which keeps its own clicks.
class DragList : public fw::Window {
  public:
    TestBoard* board = nullptr;

  protected:
    bool OnMouseButton(UINT message, int x, int y) override {
        if (message == WM_LBUTTONDOWN) {
            drag_.Press(hwnd(), {x, y});
        } else if (message == WM_LBUTTONUP) {
            // An empty result means there is no drop to carry out, and a drop on a window other
            // than the board is ignored.
            const std::optional<fw::DropPlace> place = drag_.Release({x, y});
            if (place && board != nullptr && place->window == board->hwnd()) {
                // The tracker's point goes through the board's ContentPoint before CellAt, whereas
                // the board's own OnDrop passes its point to CellAt directly.
                const POINT cell = board->CellAt(board->ContentPoint(place->point));
                board->values[cell.y][cell.x] = "理";
            }
        }
        return false;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) override {
        // Moves without the left button held are not passed to the tracker.
        if (message == WM_MOUSEMOVE && (wParam & MK_LBUTTON) != 0)
            drag_.Move({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, nullptr);
        return false;
    }

  private:
    fw::DragTracker drag_;
};

class BoardView : public app::CScreenView {
  public:
    explicit BoardView(int type) : app::CScreenView(IDD_TEST_BOARD_FORM, type) {}
    void OnInitialUpdate() override {
        app::CScreenView::OnInitialUpdate();
        board.CreateInPlaceOf(hwnd(), IDC_TEST_BOARD);
        // Set before the subclassing, so the pointer is in place when the list's messages start
        // coming through DragList.
        list.board = &board;
        list.SubclassDlgItem(IDC_TEST_BOARD_LIST, hwnd());
        SendMessageW(list.hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"理科"));
    }
    // list is declared after board and so is destroyed first; its pointer does not outlive the
    // board it points to.
    TestBoard board;
    DragList list;
};

// Opens a new BoardView for each test, so cursor, values and counters start as declared. The
// messages that Key and Mouse post go through the queue and take effect only when it is pumped:
// Key does that itself, after Mouse the test must.
class PaintedBoard : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Registered before the command below, since the view it opens has to come from this
        // factory for the cast to BoardView to succeed.
        app->Opener().SetViewFactory(101,
                                     [](int type) { return std::make_unique<BoardView>(type); });
        Command(32768);
        ASSERT_NE(Active(), nullptr);
        view = dynamic_cast<BoardView*>(Active()->View());
        ASSERT_NE(view, nullptr);
        board = &view->board;
        ASSERT_NE(board->hwnd(), nullptr);
        fw::PumpWaitingMessages();
    }
    // A key as the keyboard gives it to the window with the focus, through
    // the program's own message loop.
    void Key(UINT key) {
        // Read once, before either message is handled: the key up goes to the window that had the
        // focus at the key down, even when Tab moves the focus on.
        HWND focus = GetFocus();
        PostMessageW(focus, WM_KEYDOWN, key, 1);
        // Bits 30 and 31 mark a key that was down and is now released; the low 1 is the repeat
        // count.
        PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
        fw::PumpWaitingMessages();
    }
    // The point is in the board's client coordinates even when it lies outside the board, as in a
    // drag onto the list.
    void Mouse(UINT message, WPARAM keys, POINT at) {
        PostMessageW(board->hwnd(), message, keys, MAKELPARAM(at.x, at.y));
    }

    BoardView* view = nullptr;
    TestBoard* board = nullptr;
};

TEST_F(PaintedBoard, KeepsArrowsAndEnterWhileTabMovesOn) {
    // It sits in the tab order where its placeholder was.
    EXPECT_EQ(GetDlgCtrlID(board->hwnd()), IDC_TEST_BOARD);
    SetFocus(view->Item(IDC_TEST_BOARD_EDIT));
    Key(VK_TAB);
    ASSERT_EQ(GetFocus(), board->hwnd());

    // From (0, 0) the column goes 1, 2, then back to 1, and the row goes to 1.
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Key(VK_DOWN);
    Key(VK_LEFT);
    EXPECT_EQ(board->cursor.x, 1);
    EXPECT_EQ(board->cursor.y, 1);
    EXPECT_EQ(GetFocus(), board->hwnd());

    Key(VK_RETURN);
    EXPECT_EQ(board->enters, 1);
    EXPECT_EQ(GetFocus(), board->hwnd());
    PostMessageW(board->hwnd(), WM_CHAR, L'a', 1);
    PostMessageW(board->hwnd(), WM_CHAR, L'国', 1);
    fw::PumpWaitingMessages();
    EXPECT_EQ(board->typed, "a国");

    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), view->Item(IDC_TEST_BOARD_LIST));
    EXPECT_EQ(board->cursor.x, 1);
}

TEST_F(PaintedBoard, ADragMovesAValueToAnotherCell) {
    const POINT from = board->Centre(0, 0);
    const POINT to = board->Centre(2, 1);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, from);
    // From (15, 8) to (25, 14), still inside the 30 by 16 source cell; the next move, to (75, 24),
    // crosses into column 2, row 1.
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, {from.x + 10, from.y + 6});
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, to);
    Mouse(WM_LBUTTONUP, 0, to);
    fw::PumpWaitingMessages();
    EXPECT_EQ(board->values[0][0], "");
    EXPECT_EQ(board->values[1][2], "国");
    EXPECT_EQ(GetFocus(), board->hwnd());
    EXPECT_NE(GetCapture(), board->hwnd());
}

TEST_F(PaintedBoard, ADragOntoTheListDropsThere) {
    HWND list = view->Item(IDC_TEST_BOARD_LIST);
    RECT rect;
    GetWindowRect(list, &rect);
    POINT over{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    // The messages go to the board throughout the drag, so the list's centre has to be given in
    // the board's coordinates.
    ScreenToClient(board->hwnd(), &over);
    const POINT from = board->Centre(0, 0);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, from);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, over);
    Mouse(WM_LBUTTONUP, 0, over);
    fw::PumpWaitingMessages();
    EXPECT_EQ(board->droppedOn, list);
    EXPECT_EQ(board->droppedValue, "国");
}

TEST_F(PaintedBoard, ADragFromTheListDropsOnACell) {
    HWND list = view->list.hwnd();
    const LPARAM row = MAKELPARAM(10, 5);
    POINT over = board->Centre(3, 2);
    // Here the list receives the messages, so the cell's centre, (105, 40) on the board, is
    // converted to the list's coordinates.
    MapWindowPoints(board->hwnd(), list, &over, 1);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, row);
    PostMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(over.x, over.y));
    PostMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(over.x, over.y));
    fw::PumpWaitingMessages();
    EXPECT_EQ(board->values[2][3], "理");
    EXPECT_NE(GetCapture(), list);
}

TEST_F(PaintedBoard, EscCancelsADragAndNothingMoves) {
    const POINT from = board->Centre(0, 0);
    const POINT to = board->Centre(3, 2);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, from);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, to);
    // Pumped before Esc is sent, so that the drag is under way when the key arrives.
    fw::PumpWaitingMessages();
    ASSERT_TRUE(board->IsDragging());
    EXPECT_EQ(GetCapture(), board->hwnd());
    Key(VK_ESCAPE);
    EXPECT_FALSE(board->IsDragging());
    EXPECT_EQ(board->cancels, 1);
    // The button is still down after Esc; its release over the other cell must not drop anything.
    Mouse(WM_LBUTTONUP, 0, to);
    fw::PumpWaitingMessages();
    EXPECT_EQ(board->values[0][0], "国");
    EXPECT_EQ(board->values[2][3], "");
    EXPECT_NE(GetCapture(), board->hwnd());
    // The screen is still there: Esc did not reach the form.
    EXPECT_NE(Active(), nullptr);
}

TEST_F(PaintedBoard, ContentLargerThanTheBoardScrollsAndHooksSeeContentPoints) {
    const SIZE cell = board->Cell();
    board->SetContentSize({cell.cx * 20, cell.cy * 20}, cell);
    SendMessageW(board->hwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(board->ScrollPosition().y, cell.cy);
    // Client (45, 8) with the content scrolled by 16 is content (45, 24), which is row 1 and not
    // row 0.
    Mouse(WM_LBUTTONDBLCLK, MK_LBUTTON, board->Centre(1, 0));
    fw::PumpWaitingMessages();
    ASSERT_EQ(board->doubleClicks.size(), 1u);
    EXPECT_EQ(board->CellAt(board->doubleClicks[0]).y, 1);
    // A wheel notch down scrolls three rows.
    POINT screen = board->Centre(1, 1);
    // WM_MOUSEWHEEL carries screen coordinates, unlike the button and move messages.
    ClientToScreen(board->hwnd(), &screen);
    SendMessageW(board->hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                 MAKELPARAM(screen.x, screen.y));
    // The 16 pixels of the line scrolled before plus three rows of 16 make 64, four rows.
    EXPECT_EQ(board->ScrollPosition().y, cell.cy * 4);
    // No further than the content goes.
    SendMessageW(board->hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
    RECT client;
    GetClientRect(board->hwnd(), &client);
    // The content is 320 pixels high, so at the furthest position its last row ends at the client
    // area's bottom edge.
    EXPECT_EQ(board->ScrollPosition().y, cell.cy * 20 - client.bottom);
}

}  // namespace
}  // namespace kvr::uitest
