// A tab control with Shift-JIS tab names; the screen shows the page itself.
#pragma once

#include <windows.h>

#include <string_view>

#include "framework/window.h"

namespace kvr::fw {

class TabControl : public Window {
  public:
    bool Attach(HWND parent, int id) { return SubclassDlgItem(id, parent); }

    // The new tab's index, -1 on failure.
    int AddTab(std::string_view sjis);
    int Count() const;
    // The chosen tab, -1 when none.
    int Selected() const;
    // Chooses a tab without telling the parent, as the control does for programs.
    bool Select(int index);
    // The area inside the tabs' frame, in the parent's coordinates.
    RECT PageRect() const;
};

}  // namespace kvr::fw
