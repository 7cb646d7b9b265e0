// The cell grid on a real static control: clicks and double clicks posted to
// the parent with the cell hit, and the selecting grid's colours on screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "controls/cell_grid_ctrl.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using controls::CSelectGridCtrl;

constexpr int kGridId = 77;

// A parent that keeps the grid's posted messages.
class RecordingParent : public fw::Window {
  public:
    struct Posted {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    RecordingParent() {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        RegisterClass(instance, L"KvrGridTestParent", LoadCursorW(nullptr, IDC_ARROW),
                      GetSysColorBrush(COLOR_BTNFACE));
        EXPECT_TRUE(CreateEx(0, L"KvrGridTestParent", "grid", WS_POPUP | WS_VISIBLE, 50, 50, 300,
                             200, nullptr, nullptr, instance));
    }
    ~RecordingParent() override { DestroyWindow(); }
    std::vector<Posted> posted;

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message != WM_USER_GRID_CLICK && message != WM_USER_GRID_DBLCLK) return false;
        posted.push_back({message, wParam, lParam});
        result = 0;
        return true;
    }
};

class CellGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 10, 130, 70,
                                     parent.hwnd(), reinterpret_cast<HMENU>(kGridId),
                                     GetModuleHandleW(nullptr), nullptr);
        ASSERT_TRUE(grid.Subclass(child));
        SelectGridModel& g = grid.Grid();
        ASSERT_EQ(g.SetSize(3, 3), 1);
        for (int c = 0; c < 3; ++c) g.SetColumnWidth(c, 40);
        for (int r = 0; r < 3; ++r) g.SetRowHeight(r, 20);
        g.SetCellText(0, 0, "月");
        g.SetCellText(1, 1, "12");
        InvalidateRect(child, nullptr, TRUE);
        DrainMessages();
    }
    void TearDown() override { grid.Unsubclass(); }

    RecordingParent parent;
    CSelectGridCtrl grid;
};

TEST_F(CellGrid, ClicksPostTheCellHit) {
    struct Case {
        int x, y;
        bool posted;
        LPARAM cell;
    };
    const Case cases[] = {
        {39, 25, true, 0 * 65536 + 1},
        {40, 25, true, 1 * 65536 + 1},
        {119, 5, true, 2 * 65536 + 0},
        {125, 25, false, 0},  // right of the last column
        {20, 65, false, 0},   // below the last row
    };
    for (const Case& c : cases) {
        parent.posted.clear();
        Click(grid.hwnd(), c.x, c.y);
        DrainMessages();
        ASSERT_EQ(parent.posted.size(), c.posted ? 1u : 0u) << c.x << "," << c.y;
        if (!c.posted) continue;
        EXPECT_EQ(parent.posted[0].message, WM_USER_GRID_CLICK);
        EXPECT_EQ(parent.posted[0].wParam, static_cast<WPARAM>(kGridId));
        EXPECT_EQ(parent.posted[0].lParam, c.cell) << c.x;
    }
    parent.posted.clear();
    DoubleClick(grid.hwnd(), 85, 45);
    DrainMessages();
    bool doubled = false;
    for (const auto& p : parent.posted)
        if (p.message == WM_USER_GRID_DBLCLK && p.lParam == 2 * 65536 + 2) doubled = true;
    EXPECT_TRUE(doubled);
}

TEST_F(CellGrid, CurrentColumnAndCellShowTheirColours) {
    grid.SetSelectMode(kGridSelectColumn);
    grid.SetHighlight(1);
    grid.SetCurrentCell(1, 2);
    DrainMessages();
    int column = -1, row = -1;
    EXPECT_EQ(grid.GetCurrentCell(&column, &row), 1);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(ClientPixel(grid.hwnd(), 42, 22), RGB(0, 0, 0));            // its column: black
    EXPECT_EQ(ClientPixel(grid.hwnd(), 42, 42), RGB(255, 0, 0));          // current cell: red
    EXPECT_EQ(ClientPixel(grid.hwnd(), 2 + 80, 22), RGB(255, 255, 255));  // another column
    // The current column's text is white: some white pixel inside "12".
    bool white = false;
    for (int x = 41; x < 78 && !white; ++x)
        for (int y = 21; y < 38 && !white; ++y)
            if (ClientPixel(grid.hwnd(), x, y) == RGB(255, 255, 255)) white = true;
    EXPECT_TRUE(white);
    // The heading row is refused as current cell.
    grid.SetCurrentCell(2, 0);
    grid.GetCurrentCell(&column, &row);
    EXPECT_EQ(column, 1);
    grid.SetCurrentCell(2, 1);
    DrainMessages();
    EXPECT_EQ(ClientPixel(grid.hwnd(), 42, 22), RGB(255, 255, 255));  // the old column again
    EXPECT_EQ(ClientPixel(grid.hwnd(), 82, 42), RGB(0, 0, 0));
    SaveWindowPng(parent.hwnd(), "cell_grid.png");
}

// A text of three lines centred vertically without the one-line flag is
// centred as a block; a black row pen draws under its row.
TEST_F(CellGrid, MultiLineTextIsCentredAsABlock) {
    SelectGridModel& g = grid.Grid();
    ASSERT_EQ(g.SetSize(1, 2), 1);
    g.SetColumnWidth(0, 120);
    g.SetRowHeight(0, 10);
    g.SetRowHeight(1, 58);
    g.SetCellText(0, 1, "参考\n単位数\n三行");
    g.SetCellFormat(0, 1, DT_CENTER | DT_VCENTER);
    g.SetPenSpec(1, 1, GridPenSpec{PS_SOLID, 1, 0});
    InvalidateRect(grid.hwnd(), nullptr, TRUE);
    DrainMessages();
    EXPECT_EQ(ClientPixel(grid.hwnd(), 60, 67), RGB(0, 0, 0));  // the pen under row 1
    int first = -1, last = -1;
    for (int y = 11; y < 66; ++y)
        for (int x = 2; x < 118; ++x) {
            const COLORREF c = ClientPixel(grid.hwnd(), x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    ASSERT_GE(first, 0);
    // Three lines stand in the middle of the row: as much room above as below.
    const int above = first - 10;
    const int below = 67 - last;
    EXPECT_LE(std::abs(above - below), 6) << first << ".." << last;
    EXPECT_GT(last - first, 24);  // more than two lines' worth of ink
}

}  // namespace
}  // namespace kvr::uitest
