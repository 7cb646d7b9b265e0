// A status bar along the bottom of a window, in parts of Shift-JIS text.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

#include "framework/window.h"

namespace kvr::fw {

class StatusBar : public Window {
  public:
    bool Create(HWND parent, int id);

    // The right edges of the parts in pixels; -1 runs to the window's edge.
    void SetParts(std::span<const int> rightEdges);
    bool SetPartText(int part, std::string_view sjis);
    std::string PartText(int part) const;
    // Follows the parent's new size (call from the parent's size handler).
    void FollowParent();
    int Height() const;
};

}  // namespace kvr::fw
