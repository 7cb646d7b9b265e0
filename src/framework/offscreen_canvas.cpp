/*
 * Copies the area into a memory bitmap on construction and back to the target on destruction, with
 * the viewport origin shifted in between so that target coordinates land in the bitmap. For an
 * area starting at (100, 50) the origin becomes (-100, -50), and the point (100, 50) falls on
 * pixel (0, 0).
 */
#include "framework/offscreen_canvas.h"

namespace kvr::fw {

OffscreenCanvas::OffscreenCanvas(HDC target, const RECT& area)
    : target_(target), area_(area), memory_(target) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (memory_.get() == nullptr || width <= 0 || height <= 0) return;
    bitmap_ = ::CreateCompatibleBitmap(target, width, height);
    if (bitmap_ == nullptr) return;
    previous_ = ::SelectObject(memory_.get(), bitmap_);
    ::BitBlt(memory_.get(), 0, 0, width, height, target, area.left, area.top, SRCCOPY);
    ::SetViewportOrgEx(memory_.get(), -area.left, -area.top, &origin_);
    ready_ = true;
}

OffscreenCanvas::~OffscreenCanvas() {
    if (ready_) {
        ::SetViewportOrgEx(memory_.get(), origin_.x, origin_.y, nullptr);
        ::BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top,
                 memory_.get(), 0, 0, SRCCOPY);
    }
    // A bitmap cannot be deleted while it is selected into a context, so the earlier one goes back
    // first.
    if (previous_ != nullptr) ::SelectObject(memory_.get(), previous_);
    if (bitmap_ != nullptr) ::DeleteObject(bitmap_);
}

}  // namespace kvr::fw
