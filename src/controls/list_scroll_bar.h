// The owner's scroll-bar control as a painted list or matrix drives it.
#pragma once

#include <windows.h>

#include "base/scroll_bar_port.h"

namespace kvr::controls {

class ListScrollBar final : public ScrollBarPort {
  public:
    ListScrollBar() = default;
    explicit ListScrollBar(HWND bar) : bar_(bar) {}

    // Makes a scroll-bar control, child of parent.
    bool Create(HWND parent, int id, bool horizontal = false);
    // A horizontal bar answers its height for BarWidth and the Left- and
    // Right-arrow keys for kUp and kDown.
    void Attach(HWND bar, bool horizontal = false) {
        bar_ = bar;
        horizontal_ = horizontal;
    }
    HWND hwnd() const { return bar_; }

    // This bar when a WM_VSCROLL came from it, else nullptr, for OnVScroll.
    const ScrollBarPort* FromMessage(LPARAM lParam) const {
        return FromControl(reinterpret_cast<HWND>(lParam));
    }
    // The same for the control a scroll hook names.
    const ScrollBarPort* FromControl(HWND control) const {
        return control == bar_ && bar_ != nullptr ? this : nullptr;
    }

    void Move(int x, int y, int width, int height) override;
    void SetRange(int minimum, int maximum) override;
    void GetRange(int& minimum, int& maximum) const override;
    void SetPosition(int position) override;
    int BarWidth() const override;
    bool IsKeyHeld(ArrowKey key) const override;

  private:
    HWND bar_ = nullptr;
    bool horizontal_ = false;
};

}  // namespace kvr::controls
