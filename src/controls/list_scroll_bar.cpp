/*
 * Passes a list's scroll requests on to a Windows scroll-bar control. Without a control the calls
 * that move or set it do nothing, so a list can run before its bar exists. The direction flag set
 * at creation or attachment decides which system metric and which arrow keys apply.
 */
#include "controls/list_scroll_bar.h"

#include "framework/child_control.h"
#include "framework/keyboard_state.h"
#include "framework/scroll_bar_control.h"
#include "framework/window_ops.h"

namespace kvr::controls {

bool ListScrollBar::Create(HWND parent, int id, bool horizontal) {
    horizontal_ = horizontal;
    bar_ = fw::CreateChildControl(parent, L"SCROLLBAR",
                                  WS_VISIBLE | (horizontal ? SBS_HORZ : SBS_VERT), id);
    return bar_ != nullptr;
}

void ListScrollBar::Move(int x, int y, int width, int height) {
    if (bar_ == nullptr) return;
    const fw::WindowRef bar(bar_);
    bar.Move(x, y, width, height);
    bar.Invalidate();
}

void ListScrollBar::SetRange(int minimum, int maximum) {
    if (bar_ != nullptr) fw::ScrollBarControl(bar_).SetRange(minimum, maximum);
}

void ListScrollBar::GetRange(int& minimum, int& maximum) const {
    // Both ends are 0 when there is no bar, so the caller has defined values in either case.
    minimum = maximum = 0;
    if (bar_ == nullptr) return;
    const POINT range = fw::ScrollBarControl(bar_).Range();
    minimum = range.x;
    maximum = range.y;
}

void ListScrollBar::SetPosition(int position) {
    if (bar_ != nullptr) fw::ScrollBarControl(bar_).SetPosition(position);
}

int ListScrollBar::BarWidth() const {
    // This is the bar's thickness: the height of a horizontal bar, the width of a vertical one.
    return fw::SystemMetric(horizontal_ ? SM_CYHSCROLL : SM_CXVSCROLL);
}

bool ListScrollBar::IsKeyHeld(ArrowKey key) const {
    const int back = horizontal_ ? VK_LEFT : VK_UP;
    const int on = horizontal_ ? VK_RIGHT : VK_DOWN;
    return fw::IsKeyHeld(key == ArrowKey::kUp ? back : on);
}

}  // namespace kvr::controls
