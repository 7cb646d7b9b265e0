/*
 * Holds the scroll position as the content pixel at the client area's top left and keeps the
 * window's two bars in step with it. Scroll messages and wheel turns become a wanted position,
 * which ScrollTo clamps, stores, shows on the bars and repaints. A resize clamps the old position
 * again. Until a window is attached, the client size counts as zero and no bar is updated.
 */
#include "framework/scroll_bars.h"

#include <algorithm>

namespace kvr::fw {

namespace {

SIZE ClientSize(HWND window) {
    RECT client{};
    if (window != nullptr) GetClientRect(window, &client);
    return {client.right, client.bottom};
}

}  // namespace

void ScrollBars::SetContent(SIZE content, SIZE line) {
    content_ = content;
    // A step of at least 1 keeps line requests moving and gives OnScroll a page above zero.
    line_ = {std::max<LONG>(line.cx, 1), std::max<LONG>(line.cy, 1)};
    position_ = Clamped(position_);
    UpdateBars();
}

POINT ScrollBars::Clamped(POINT position) const {
    const SIZE client = ClientSize(window_);
    // Content 1000 wide in a client 300 wide scrolls to 700 at most. Content that fits gives 0,
    // which also keeps the bounds of clamp in order.
    const LONG maxX = std::max<LONG>(content_.cx - client.cx, 0);
    const LONG maxY = std::max<LONG>(content_.cy - client.cy, 0);
    return {std::clamp<LONG>(position.x, 0, maxX), std::clamp<LONG>(position.y, 0, maxY)};
}

bool ScrollBars::ScrollTo(POINT position) {
    const POINT next = Clamped(position);
    if (next.x == position_.x && next.y == position_.y) return false;
    position_ = next;
    UpdateBars();
    if (window_ != nullptr) InvalidateRect(window_, nullptr, TRUE);
    return true;
}

bool ScrollBars::OnScroll(int bar, int request) {
    const bool horizontal = bar == SB_HORZ;
    const SIZE client = ClientSize(window_);
    const LONG line = horizontal ? line_.cx : line_.cy;
    const LONG page = std::max<LONG>(horizontal ? client.cx : client.cy, line);
    LONG value = horizontal ? position_.x : position_.y;
    switch (request) {
        case SB_LINEUP:
            value -= line;
            break;
        case SB_LINEDOWN:
            value += line;
            break;
        case SB_PAGEUP:
            value -= page;
            break;
        case SB_PAGEDOWN:
            value += page;
            break;
        case SB_TOP:
            value = 0;
            break;
        case SB_BOTTOM:
            // Past the last valid position on purpose; ScrollTo brings it back to the end.
            value = horizontal ? content_.cx : content_.cy;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The scroll message carries only 16 bits of the thumb's position; nTrackPos has 32,
            // so long content can be dragged to its end.
            SCROLLINFO info{};
            info.cbSize = sizeof(info);
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(window_, bar, &info);
            value = info.nTrackPos;
            break;
        }
        default:
            return false;
    }
    return ScrollTo(horizontal ? POINT{value, position_.y} : POINT{position_.x, value});
}

bool ScrollBars::OnWheel(int delta) {
    // A notch away from the user is +120 and scrolls up: -120 * 3 / 120 = -3 lines. The division
    // drops fractions, so a delta below 40 either way moves nothing.
    const LONG lines = -delta * 3 / WHEEL_DELTA;
    if (lines == 0) return false;
    return ScrollTo({position_.x, position_.y + lines * line_.cy});
}

void ScrollBars::OnSize() {
    const POINT next = Clamped(position_);
    if (next.x != position_.x || next.y != position_.y) {
        position_ = next;
        if (window_ != nullptr) InvalidateRect(window_, nullptr, TRUE);
    }
    // Needed even when the position stays, because the page follows the client size; ScrollTo
    // would return early in that case.
    UpdateBars();
}

void ScrollBars::UpdateBars() {
    if (window_ == nullptr) return;
    const SIZE client = ClientSize(window_);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range includes its end, hence the - 1: content 1000 with page 300 runs from 0 to 999 and
    // stops at 999 - 300 + 1 = 700, the same limit as in Clamped.
    info.nMax = std::max<LONG>(content_.cx - 1, 0);
    info.nPage = static_cast<UINT>(client.cx);
    info.nPos = position_.x;
    SetScrollInfo(window_, SB_HORZ, &info, TRUE);
    info.nMax = std::max<LONG>(content_.cy - 1, 0);
    info.nPage = static_cast<UINT>(client.cy);
    info.nPos = position_.y;
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
}

}  // namespace kvr::fw
