// Tooltips over rectangles of one window's client area, such as the cells
// of a painted sheet. The window adds its areas as it paints, after
// clearing the old ones, and hands its mouse messages over with Relay,
// since the areas are no windows the tooltip could watch by itself.
#pragma once

#include <windows.h>

#include <string_view>

#include "framework/tool_tips.h"

namespace kvr::fw {

class AreaToolTips {
  public:
    // The control over owner's client area: prefixes shown as typed, a
    // second before a tip shows, ten seconds shown, long lines kept whole.
    bool Create(HWND owner);
    HWND hwnd() const { return tips_.hwnd(); }

    // Removes every area.
    void Clear();
    // An area in the owner's client coordinates with its Shift-JIS text
    // ("\r\n" breaks lines).
    void Add(const RECT& area, std::string_view sjis);
    int Count() const;
    // Lets the control see the mouse over the owner.
    void Relay(const MSG& message) const;

  private:
    ToolTips tips_;
    HWND owner_ = nullptr;
    UINT_PTR nextId_ = 1;
};

}  // namespace kvr::fw
