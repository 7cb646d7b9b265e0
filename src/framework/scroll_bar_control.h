// A scroll bar control (SB_CTL) of someone else's making: a dialog's item or
// a bar made by child_control.h. Its range, page and thumb.
#pragma once

#include <windows.h>

namespace kvr::fw {

class ScrollBarControl {
  public:
    explicit ScrollBarControl(HWND bar = nullptr) : bar_(bar) {}
    HWND hwnd() const { return bar_; }

    void SetRange(int minimum, int maximum) const;
    // Minimum and maximum; {0, 0} for none.
    POINT Range() const;
    // The range, the page and the thumb at once, redrawn once.
    void SetRangePageAndPosition(int minimum, int maximum, int page, int position) const;
    void SetPosition(int position) const;

  private:
    HWND bar_;
};

}  // namespace kvr::fw
