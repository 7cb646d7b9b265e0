// A window's own scroll bars over content larger than its client area: the
// content size and the line step decide the bars' ranges and pages; the
// window passes its scroll messages, wheel turns and size changes here and
// draws its content shifted by Position().
#pragma once

#include <windows.h>

namespace kvr::fw {

class ScrollBars {
  public:
    void Attach(HWND window) { window_ = window; }
    // Content of this size in pixels, scrolled by lines of this size.
    void SetContent(SIZE content, SIZE line);
    SIZE Content() const { return content_; }
    POINT Position() const { return position_; }
    // Scrolls so that this point of the content is at the top left (kept
    // within the content) and repaints; false when nothing moved.
    bool ScrollTo(POINT position);

    // WM_HSCROLL (SB_HORZ) or WM_VSCROLL (SB_VERT) with its request word.
    bool OnScroll(int bar, int request);
    // WM_MOUSEWHEEL's delta: three lines a notch.
    bool OnWheel(int delta);
    // The client area changed size: ranges and pages follow.
    void OnSize();

  private:
    void UpdateBars();
    POINT Clamped(POINT position) const;

    HWND window_ = nullptr;
    SIZE content_{};
    SIZE line_{1, 1};
    POINT position_{};
};

}  // namespace kvr::fw
