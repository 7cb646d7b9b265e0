// A sheet of tabbed pages over OK and Cancel. The sheet's own template holds
// the tab control and the two buttons; each page is a child dialog template
// (DS_CONTROL | WS_CHILD) made inside the tabs' frame when the sheet opens,
// and only the chosen tab's page is shown.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/tab_control.h"

namespace kvr::fw {

class TabbedSheet : public Dialog {
  public:
    TabbedSheet(int templateId, int tabId);

    // Pages are shown in the order they were added; the page outlives the sheet.
    void AddPage(Dialog& page, std::string sjisTitle);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int ShownPage() const { return shown_; }
    // Shows the page of this tab and hides the one shown before.
    bool ShowPage(int index);

    // Ctrl+PgDn and Ctrl+PgUp turn to the next and the previous page (round
    // the end) from wherever the focus is; the pages leave their keys here.
    bool PreTranslateMessage(MSG& message) override;

  protected:
    // Every other key-down goes straight to the focused control: Enter and
    // Esc then do not act on the sheet.
    void PassKeyDownsToFocus() { keyDownsToFocus_ = true; }

    bool OnInitDialog() override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void OnDestroy() override;

  private:
    struct Page {
        Dialog* dialog;
        std::string title;
    };
    int tabId_;
    TabControl tabs_;
    std::vector<Page> pages_;
    int shown_ = -1;
    bool keyDownsToFocus_ = false;
};

}  // namespace kvr::fw
