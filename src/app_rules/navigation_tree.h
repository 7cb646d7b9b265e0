// The entries of the navigation pane's two trees: the groups and items of
// each edition and mode with the command each item posts, and which screens
// an item's screens are when the next choice closes them.
#pragma once

#include <string>
#include <vector>

namespace kvr {

enum class NavTab { kKavelo = 0, kPrinalto = 1 };

struct NavItem {
    std::string text;  // Shift-JIS
    int command;
    int image;  // 1-based position in its group; 0 for a top-level item
};

// A group heading with its items, or a top-level item (no items, a command).
struct NavNode {
    std::string text;
    int command = 0;  // 0 for a heading
    std::vector<NavItem> items;
};

// The tree of a tab: the high-school-only items only in the high-school
// edition, the detail-mode groups only in the detail mode.
std::vector<NavNode> NavigationTree(NavTab tab, int schoolKind, int detailMode);

// Items that open a dialog rather than a screen are not remembered: their
// choice closes nothing the next time.
bool IsRememberedItem(NavTab tab, const std::string& text);

// The screen types whose screens a remembered item leaves open, closed when
// another item is chosen.
std::vector<int> ScreensOfItem(NavTab tab, const std::string& text);

// The calendar screens every choice closes.
std::vector<int> CalendarScreens();

}  // namespace kvr
