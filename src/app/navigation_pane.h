// The navigation pane: the "Kavelo" and "Prinalto" tabs with a tree of the
// system's screens and dialogs each, the shared-entry switch and the button
// of the master-data exchange. Choosing an entry closes the screens of the
// entry chosen before and posts the entry's command to the main frame.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "app/span_bar.h"
#include "app_rules/navigation_choice.h"
#include "framework/dialog.h"
#include "framework/image_list.h"
#include "framework/tab_control.h"
#include "framework/tree_view.h"

namespace kvr::app {

class CNavigationPaneDlg : public fw::Dialog {
  public:
    CNavigationPaneDlg();
    ~CNavigationPaneDlg() override;

    HWND Tree(NavTab tab) const;
    NavTab CurrentTab() const { return tab_; }
    // The tree item with this text (the first found), nullptr when none.
    HTREEITEM FindItem(NavTab tab, const std::string& text) const;
    // The span bar at the top of the pane; repainted when the spans change.
    CSpanBar& SpanBar() { return spanBar_; }
    // Chooses an entry as a double click on it does.
    void OpenEntry(NavTab tab, HTREEITEM item);
    // Switches to a tab as clicking it does; false when the switch was refused.
    bool SelectTab(NavTab tab);
    const NavigationChoice& Choice() const { return choice_; }

  protected:
    bool OnInitDialog() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}

  private:
    void LoadImages();
    void FreeImages();
    void FillTree(NavTab tab);
    void ShowTree(NavTab tab);
    void OnTabChange();
    // Before the print sheets take the board: asks when the timetable is not
    // saved, then keeps work only the work copy holds. False to stay.
    bool LeaveWorkForSheets();
    void OnSharedEntryButton();
    bool Carry(const NavAction& action);
    NavTab TabOfTree(HWND tree) const;
    fw::TreeView& TreeOf(NavTab tab) { return trees_[tab == NavTab::kKavelo ? 0 : 1]; }
    const fw::TreeView& TreeOf(NavTab tab) const { return trees_[tab == NavTab::kKavelo ? 0 : 1]; }

    NavigationChoice choice_;
    NavTab tab_ = NavTab::kKavelo;
    fw::TabControl tabs_;
    fw::TreeView trees_[2];
    // Shared by both trees, which never destroy an image list themselves.
    fw::ImageList images_;
    CSpanBar spanBar_;
};

}  // namespace kvr::app
