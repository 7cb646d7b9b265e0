// Drawing into a bitmap the size of an area that starts as a copy of what
// the target shows there, and copying it back whole when done, so that a
// picture made of overlapping fills never shows half drawn.
#pragma once

#include <windows.h>

#include "framework/gdi.h"

namespace kvr::fw {

class OffscreenCanvas {
  public:
    OffscreenCanvas(HDC target, const RECT& area);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Draw here in the target's coordinates; the target itself when no
    // bitmap could be had.
    HDC dc() const { return ready_ ? memory_.get() : target_; }

  private:
    HDC target_;
    RECT area_;
    MemoryDC memory_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    POINT origin_{0, 0};
    bool ready_ = false;
};

}  // namespace kvr::fw
