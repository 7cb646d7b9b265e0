/*
 * Works out what a pane choice leads to without carrying it out. Choose and LeaveTab only build a
 * NavAction, and the remembered item changes when Done gets that action back. Until then a further
 * choice still closes screens for the older item.
 */
#include "app_rules/navigation_choice.h"

namespace kvr {

std::vector<int> NavigationChoice::ClosingFor(const std::string& text) const {
    std::vector<int> close;
    // Choosing the remembered item again leaves its own screens open; only the calendar screens
    // close.
    if (!previous_.empty() && previous_ != text) close = ScreensOfItem(previousTab_, previous_);
    for (int type : CalendarScreens()) close.push_back(type);
    return close;
}

NavAction NavigationChoice::Choose(NavTab tab, const std::string& text, int command, bool heading,
                                   bool wizardShown) const {
    NavAction action;
    if (wizardShown || !IsArmed(tab) || heading || command == 0) return action;
    action.open = true;
    action.tab = tab;
    action.text = text;
    action.command = command;
    action.remember = IsRememberedItem(tab, text);
    // A dialog item closes no screen of the item before it.
    if (action.remember) {
        action.close = ClosingFor(text);
    } else {
        action.close = CalendarScreens();
    }
    return action;
}

NavAction NavigationChoice::LeaveTab() const {
    NavAction action;
    action.open = true;
    action.tab = previousTab_;
    action.remember = true;
    // An empty text differs from any remembered item, so that item's screens close; Done then
    // stores the empty text and nothing stays remembered.
    action.close = ClosingFor(std::string());
    return action;
}

void NavigationChoice::Done(const NavAction& action) {
    if (!action.open || !action.remember) return;
    previous_ = action.text;
    previousTab_ = action.tab;
}

}  // namespace kvr
