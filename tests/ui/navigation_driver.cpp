/*
 * Finds where a tree item or tab stands by asking the control for its rectangle, then clicks the
 * middle of it. An item is first scrolled into view, since the mouse can only hit what is shown.
 * Draining messages afterwards lets the click's posted results arrive.
 */
#include "navigation_driver.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstring>

#include "navigation_ids.h"
#include "ui_driver.h"

namespace kvr::uitest {

void DoubleClickNavItem(app::CNavigationPaneDlg& pane, NavTab tab, const std::string& text) {
    HWND tree = pane.Tree(tab);
    HTREEITEM item = pane.FindItem(tab, text);
    ASSERT_NE(item, nullptr) << text;
    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    // The message takes the item in the rectangle it fills.
    RECT rect{};
    // Copies the handle's bytes to the start of the rectangle, which avoids writing through a cast
    // pointer.
    std::memcpy(&rect, &item, sizeof item);
    ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)));
    DoubleClick(tree, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    DrainMessages();
}

void ClickNavTab(app::CNavigationPaneDlg& pane, int index, bool pump) {
    HWND tabs = FindControl(pane.hwnd(), IDC_NAV_TAB);
    RECT rect{};
    SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    Click(tabs, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    if (pump) DrainMessages();
}

}  // namespace kvr::uitest
