// The navigation pane under real windows: a double click on an entry opens
// its screen, a later entry of the basics replaces it, a heading opens
// nothing; leaving the Prinalto tab asks before it drops sheet changes.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "app_rules/screen_entry.h"
#include "data/settings.h"
#include "frame_fixture.h"
#include "modal_script.h"
#include "navigation_driver.h"
#include "navigation_ids.h"
#include "ui_driver.h"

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

}  // namespace
}  // namespace kvr::uitest
