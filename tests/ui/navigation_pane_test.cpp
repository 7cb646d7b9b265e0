// The navigation pane under real windows: a double click on an entry opens
// its screen, a later entry of the basics replaces it, a heading opens
// nothing; leaving the Prinalto tab asks before it drops sheet changes; a
// tree taller than the pane scrolls under its one scroll bar.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app_rules/screen_entry.h"
#include "data/settings.h"
#include "frame_fixture.h"
#include "modal_script.h"
#include "mouse_drag.h"
#include "navigation_driver.h"
#include "navigation_ids.h"
#include "ui_driver.h"
#include "x_screen.h"

namespace kvr::uitest {
namespace {

using NavigationPane = FrameTest;

std::vector<int> OpenTypes(const std::vector<app::CChildFrame*>& screens) {
    std::vector<int> types;
    for (app::CChildFrame* screen : screens) types.push_back(screen->ScreenType());
    return types;
}

void DoubleClickItem(app::CNavigationPaneDlg& pane, const std::string& text) {
    DoubleClickNavItem(pane, NavTab::kKavelo, text);
}

TEST_F(NavigationPane, AnEntryOpensItsScreenAndTheNextOfItsGroupReplacesIt) {
    app::CNavigationPaneDlg& pane = frame->NavigationPane();

    DoubleClickItem(pane, "基礎");
    EXPECT_TRUE(Screens().empty());

    DoubleClickItem(pane, "先生情報設定");
    EXPECT_EQ(OpenTypes(Screens()), std::vector<int>{208});
    EXPECT_EQ(Caption(Active()), "先生情報設定");

    DoubleClickItem(pane, "普通科目情報設定");
    const std::vector<int> types = OpenTypes(Screens());
    ASSERT_EQ(types.size(), 1u);
    EXPECT_NE(types[0], 208);
    EXPECT_EQ(Caption(Active()), "普通科目情報設定");
}

void ClickTab(app::CNavigationPaneDlg& pane, int index) {
    ClickNavTab(pane, index);
}

TEST_F(NavigationPane, LeavingPrinaltoWithUnsavedSheetChangesAsksFirst) {
    app::CNavigationPaneDlg& pane = frame->NavigationPane();
    // Entering Prinalto saves the master data; there is no data set here.
    const int update = g_envUpdate;
    g_envUpdate = 0;
    ClickTab(pane, 1);
    ASSERT_EQ(pane.CurrentTab(), NavTab::kPrinalto);
    g_sheetChanged[3] = 1;

    SeenBox seen;
    {
        ModalScript script({AnswerBox("Prinalto", IDNO, &seen)});
        ClickTab(pane, 0);
    }
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(pane.CurrentTab(), NavTab::kPrinalto);
    EXPECT_EQ(SendMessageW(FindControl(pane.hwnd(), IDC_NAV_TAB), TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(g_sheetChanged[3], 1);

    {
        ModalScript script({AnswerBox("Prinalto", IDYES, nullptr)});
        ClickTab(pane, 0);
    }
    EXPECT_EQ(pane.CurrentTab(), NavTab::kKavelo);
    EXPECT_EQ(g_sheetChanged[3], 0);
    g_envUpdate = update;
}

// The shown windows inside window that show a vertical scroll bar: their own
// or a scroll bar control standing upright.
std::vector<HWND> VerticalScrollBarsIn(HWND window) {
    std::vector<HWND> found;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
            if (!IsWindowVisible(child)) return TRUE;
            const LONG style = GetWindowLongW(child, GWL_STYLE);
            wchar_t className[32] = {};
            GetClassNameW(child, className, 32);
            const bool uprightBar =
                lstrcmpiW(className, L"ScrollBar") == 0 && (style & SBS_VERT) != 0;
            if ((style & WS_VSCROLL) != 0 || uprightBar)
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

RECT ClientOnScreen(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The tree, made taller than the pane, scrolled as a teacher scrolls it: the tree's own bar is the
// only one in the pane, and the screen shows inside the tree what a full repaint of the pane draws.
TEST_F(NavigationPane, AScrolledTreeShowsOneScrollBarAndNothingLeftInside) {
    app::CNavigationPaneDlg& pane = frame->NavigationPane();
    const HWND tree = pane.Tree(NavTab::kKavelo);
    const HWND dock = frame->NavigationBar().hwnd();
    // A frame made small, as on a small screen, and two groups opened.
    ShowWindow(frame->hwnd(), SW_RESTORE);
    SetWindowPos(frame->hwnd(), nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
    for (const char* group : {"基礎", "表示"}) DoubleClickItem(pane, group);
    RECT client{};
    GetClientRect(tree, &client);
    const POINT middle{client.right / 2, client.bottom / 2};
    ASSERT_NE(GetWindowLongW(tree, GWL_STYLE) & WS_VSCROLL, 0) << "the groups fit the pane";

    // The wheel turns the window that has the focus: the teacher clicks the
    // tree first. The top row stands whole in the tree, so a click there
    // scrolls nothing.
    SetForegroundWindow(frame->hwnd());
    const POINT topRow{middle.x, 5};
    SystemMouseQuickClick(tree, topRow);
    ASSERT_EQ(GetFocus(), tree);
    SystemMouseWheel(tree, middle, 10);
    ASSERT_EQ(GetScrollPos(tree, SB_VERT), 0) << "the wheel did not reach the top";
    const struct {
        const char* what;
        std::function<void()> scroll;
    } cases[] = {
        {"the bar's down arrow",
         [&] {
             SystemMouseQuickClick(tree, {client.right + GetSystemMetrics(SM_CXVSCROLL) / 2,
                                          client.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2});
         }},
        {"the wheel a notch towards the user", [&] { SystemMouseWheel(tree, middle, -1); }},
        {"End in the tree",
         [&] {
             SystemMouseQuickClick(tree, topRow);
             SystemKeys({VK_END});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = GetScrollPos(tree, SB_VERT);
        c.scroll();
        // On a busy machine the input may reach the tree a while later.
        const ULONGLONG deadline = GetTickCount64() + kDefaultTimeoutMs;
        while (GetScrollPos(tree, SB_VERT) <= before && GetTickCount64() < deadline)
            PumpMessages(50);
        DrainMessages();
        EXPECT_GT(GetScrollPos(tree, SB_VERT), before) << "the tree did not scroll down";
        EXPECT_EQ(VerticalScrollBarsIn(dock), std::vector<HWND>{tree});

        // The mouse off the pane, so that no part of it is drawn as hovered.
        const RECT elsewhere = ClientOnScreen(frame->Client());
        SetCursorPos((elsewhere.left + elsewhere.right) / 2,
                     (elsewhere.top + elsewhere.bottom) / 2);
        const RECT inside = ClientOnScreen(tree);
        const auto scrolled = SettledXScreen(KVR_SCREEN_READER, inside, kDefaultTimeoutMs);
        ASSERT_TRUE(scrolled.has_value()) << "the X screen could not be read or did not settle";
        RedrawWindow(dock, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const auto repainted = SettledXScreen(KVR_SCREEN_READER, inside, kDefaultTimeoutMs);
        ASSERT_TRUE(repainted.has_value());
        const int differing = DifferingPixels(*scrolled, *repainted, inside);
        if (differing != 0) {
            SavePicture(*scrolled, KvrBuildPath("tests/ui/navigation-tree-scrolled.png"));
            SavePicture(*repainted, KvrBuildPath("tests/ui/navigation-tree-repainted.png"));
        }
        EXPECT_EQ(differing, 0) << "of "
                                << (inside.right - inside.left) * (inside.bottom - inside.top)
                                << " pixels inside the tree, the scrolled screen shows otherwise";
    }
}

}  // namespace
}  // namespace kvr::uitest
