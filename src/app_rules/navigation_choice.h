// What choosing an entry of the navigation pane does: which screens close
// first, which command is posted, and which item is remembered for the next
// choice. The pane carries it out and reports back when it did.
#pragma once

#include <string>
#include <vector>

#include "app_rules/navigation_tree.h"

namespace kvr {

struct NavAction {
    bool open = false;        // false: the choice is ignored
    std::vector<int> close;   // screen types to close first, in order
    int command = 0;          // posted once every screen closed
    NavTab tab = NavTab::kKavelo;
    std::string text;         // the chosen item
    bool remember = false;
};

class NavigationChoice {
  public:
    // A click arms a tree; expanding or collapsing a group disarms it, so
    // the double click that expanded a group opens nothing.
    void Arm(NavTab tab) { armed_[Index(tab)] = true; }
    void Disarm(NavTab tab) { armed_[Index(tab)] = false; }
    bool IsArmed(NavTab tab) const { return armed_[Index(tab)]; }

    // A double click or Enter on an entry: heading is true for a group
    // heading (which opens nothing); command is the entry's command.
    NavAction Choose(NavTab tab, const std::string& text, int command, bool heading,
                     bool wizardShown) const;
    // Leaving a tab: the screens of the remembered item close.
    NavAction LeaveTab() const;
    // The action was carried out (its screens closed, its command posted).
    void Done(const NavAction& action);

    const std::string& Previous() const { return previous_; }

  private:
    static int Index(NavTab tab) { return tab == NavTab::kKavelo ? 0 : 1; }
    std::vector<int> ClosingFor(const std::string& text) const;

    bool armed_[2] = {true, true};
    std::string previous_;
    NavTab previousTab_ = NavTab::kKavelo;
};

}  // namespace kvr
