// The navigation pane driven with the mouse where its items and tabs stand.
#pragma once

#include <string>

#include "app/navigation_pane.h"

namespace kvr::uitest {

// Double-clicks the item with this text in the tab's tree, as the mouse
// would, and lets the posted command arrive.
void DoubleClickNavItem(app::CNavigationPaneDlg& pane, NavTab tab, const std::string& text);

// Clicks the tab of the pane; what the click leaves to be painted is painted
// when pump is set.
void ClickNavTab(app::CNavigationPaneDlg& pane, int index, bool pump = true);

}  // namespace kvr::uitest
