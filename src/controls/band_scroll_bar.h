// A scroll-bar control that a painted list shows only while it has something
// to scroll (the frame band of the elective-subject list).
#pragma once

#include <windows.h>

#include "base/showable_scroll_bar.h"
#include "controls/list_scroll_bar.h"

namespace kvr::controls {

class BandScrollBar final : public ShowableScrollBar {
  public:
    // Makes a hidden scroll-bar control, child of parent.
    bool Create(HWND parent, int id, bool horizontal = true);
    void Attach(HWND bar, bool horizontal = true) { bar_.Attach(bar, horizontal); }
    HWND hwnd() const { return bar_.hwnd(); }
    // This bar when a scroll message came from it, else nullptr.
    const ShowableScrollBar* FromMessage(LPARAM lParam) const {
        return FromControl(reinterpret_cast<HWND>(lParam));
    }
    // The same for the control a scroll hook names.
    const ShowableScrollBar* FromControl(HWND control) const {
        return bar_.FromControl(control) != nullptr ? this : nullptr;
    }

    void Move(int x, int y, int width, int height) override { bar_.Move(x, y, width, height); }
    void SetRange(int minimum, int maximum) override { bar_.SetRange(minimum, maximum); }
    void GetRange(int& minimum, int& maximum) const override { bar_.GetRange(minimum, maximum); }
    void SetPosition(int position) override { bar_.SetPosition(position); }
    int BarWidth() const override { return bar_.BarWidth(); }
    bool IsKeyHeld(ArrowKey key) const override { return bar_.IsKeyHeld(key); }
    void Show(bool shown) override;

  private:
    ListScrollBar bar_;
};

}  // namespace kvr::controls
