// The matrix table painted on a real window as the co-choice screen uses
// it: one fixed column of row headings, a data column per member, a cell
// cursor moved by clicks, and its own vertical and horizontal bars.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "app_rules/matrix_table.h"
#include "base/paint_globals.h"
#include "controls/list_scroll_bar.h"
#include "data/settings.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/window.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr int kMembers = 12;

class MatrixWindow : public fw::Window {
  public:
    MatrixWindow() {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        RegisterClass(instance, L"KvrMatrixTest", LoadCursorW(nullptr, IDC_ARROW),
                      GetSysColorBrush(COLOR_BTNFACE));
        EXPECT_TRUE(CreateEx(0, L"KvrMatrixTest", "matrix", WS_POPUP | WS_VISIBLE, 40, 40, 420, 260,
                             nullptr, nullptr, instance));
        vBar.Create(hwnd(), 1007);
        hBar.Create(hwnd(), 1008, true);
        table.SetAttr(3, 1, 0);
        table.SetHeadings("        @");
        table.SetAttr(5, kMembers, 0);
        table.SetAttr(24, kMembers, 0);
        table.SetAttr(27, 8, 0);
        table.SetAttr(28, 8, 0);
        table.SetAttr(1, 20, 0);
        table.SetAttr(2, 16, 0);
        table.SetAttr(11, 0, 0);  // cell cursor
        Layout();
    }
    ~MatrixWindow() override { DestroyWindow(); }

    void Layout() {
        fw::ClientDC dc(hwnd());
        fw::SelectGuard font(dc.get(), GetStockObject(DEFAULT_GUI_FONT));
        fw::GdiCanvas canvas(dc.get());
        RECT client{};
        GetClientRect(hwnd(), &client);
        table.Layout(canvas, 16, 20, client.right, client.bottom, vBar, hBar);
    }

    CMatrixTable table;
    controls::ListScrollBar vBar, hBar;

  protected:
    bool OnPaint() override {
        fw::PaintDC paint(hwnd());
        fw::SelectGuard font(paint.get(), GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(paint.get(), TRANSPARENT);
        fw::GdiCanvas canvas(paint.get());
        table.DrawFixedHeadings(canvas);
        for (int i = 0; i < kMembers; ++i) {
            const std::string name = "科目" + std::to_string(i + 1);
            table.DrawRowHeader(canvas, i, name);
            table.DrawColumnHeading(canvas, i, name);
            for (int j = 0; j < kMembers; ++j) {
                char text[16];
                if (j < i)
                    std::snprintf(text, sizeof text, "%8d", i + j);
                else
                    std::snprintf(text, sizeof text, "    -   ");
                table.DrawCell(canvas, i, j, text);
            }
        }
        return true;
    }
    bool OnMouseButton(UINT message, int x, int y) override {
        if (message != WM_LBUTTONDOWN) return false;
        if (table.HitTest(x, y) >= 0) InvalidateRect(hwnd(), nullptr, FALSE);
        return true;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message != WM_HSCROLL && message != WM_VSCROLL) return false;
        const int code = LOWORD(wParam);
        const int position = static_cast<short>(HIWORD(wParam));
        const int changed = message == WM_HSCROLL
                                ? table.OnHScroll(code, position, hBar.FromMessage(lParam), hBar)
                                : table.OnVScroll(code, position, vBar.FromMessage(lParam), vBar);
        if (changed != 0) InvalidateRect(hwnd(), nullptr, FALSE);
        result = 0;
        return true;
    }
};

// The middle of cell (column, row) as the table places it.
POINT CellPoint(const CMatrixTable& t, int column, int row) {
    return POINT{t.ColumnX(column) + t.ColumnPitch() / 2, t.RowY(row) + t.lineHeight / 2};
}

TEST(MatrixTableWindow, ClicksMoveTheCellCursorAndTheBandScrolls) {
    g_btnFaceColour = 0xC8D0D4;
    g_schoolKind = kHighSchoolEdition;
    MatrixWindow window;
    CMatrixTable& t = window.table;
    ASSERT_GT(t.visibleColumns, 2);
    ASSERT_LT(t.visibleColumns, kMembers);
    int low = 0, high = 0;
    GetScrollRange(window.hBar.hwnd(), SB_CTL, &low, &high);
    EXPECT_EQ(high, kMembers - t.visibleColumns);
    RECT hRect{};
    GetWindowRect(window.hBar.hwnd(), &hRect);
    EXPECT_EQ(hRect.right - hRect.left, t.ColumnPitch() * t.visibleColumns);

    const POINT cell = CellPoint(t, 2, 1);
    Click(window.hwnd(), cell.x, cell.y);
    DrainMessages();
    EXPECT_EQ(t.currentRow, 1);
    EXPECT_EQ(t.currentColumn, 2);
    // The current cell in the list's text colour, the rest of its row cyan,
    // another row white; the gap between cells shows the background.
    const POINT corner{t.ColumnX(2) + 2, t.RowY(1) + 2};
    EXPECT_EQ(ClientPixel(window.hwnd(), corner.x, corner.y), RGB(0, 0, 255));
    EXPECT_EQ(ClientPixel(window.hwnd(), t.ColumnX(1) + 2, corner.y), RGB(0, 255, 255));
    EXPECT_EQ(ClientPixel(window.hwnd(), corner.x, t.RowY(3) + 2), RGB(255, 255, 255));
    EXPECT_EQ(ClientPixel(window.hwnd(), t.ColumnX(2), t.RowY(3) + 2), GetSysColor(COLOR_BTNFACE));
    // A click on a row heading moves nothing.
    Click(window.hwnd(), t.left + 5, CellPoint(t, 0, 4).y);
    EXPECT_EQ(t.currentRow, 1);
    SaveWindowPng(window.hwnd(), "matrix_table.png");

    // Page right on the horizontal bar moves the band, never the rows.
    SendMessageW(window.hwnd(), WM_HSCROLL, SB_PAGERIGHT,
                 reinterpret_cast<LPARAM>(window.hBar.hwnd()));
    DrainMessages();
    EXPECT_EQ(t.firstColumn, std::min(5, kMembers - t.visibleColumns));
    EXPECT_EQ(t.firstRow, 0);
    EXPECT_EQ(GetScrollPos(window.hBar.hwnd(), SB_CTL), t.firstColumn);
    // The first column in the band now is the scrolled-to one.
    Click(window.hwnd(), t.DataBandLeft() + 3, CellPoint(t, t.firstColumn, 0).y);
    EXPECT_EQ(t.currentColumn, t.firstColumn);
}

}  // namespace
}  // namespace kvr::uitest
