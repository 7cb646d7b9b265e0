#include "controls/list_scroll_bar.h"

#include "framework/child_control.h"

namespace kvr::controls {

bool ListScrollBar::Create(HWND parent, int id, bool horizontal) {
    horizontal_ = horizontal;
    bar_ = fw::CreateChildControl(parent, L"SCROLLBAR",
                                  WS_VISIBLE | (horizontal ? SBS_HORZ : SBS_VERT), id);
    return bar_ != nullptr;
}

void ListScrollBar::Move(int x, int y, int width, int height) {
    if (bar_ == nullptr) return;
    MoveWindow(bar_, x, y, width, height, TRUE);
    InvalidateRect(bar_, nullptr, TRUE);
}

void ListScrollBar::SetRange(int minimum, int maximum) {
    if (bar_ != nullptr) SetScrollRange(bar_, SB_CTL, minimum, maximum, TRUE);
}

void ListScrollBar::GetRange(int& minimum, int& maximum) const {
    minimum = maximum = 0;
    if (bar_ != nullptr) GetScrollRange(bar_, SB_CTL, &minimum, &maximum);
}

void ListScrollBar::SetPosition(int position) {
    if (bar_ != nullptr) SetScrollPos(bar_, SB_CTL, position, TRUE);
}

int ListScrollBar::BarWidth() const {
    return GetSystemMetrics(horizontal_ ? SM_CYHSCROLL : SM_CXVSCROLL);
}

bool ListScrollBar::IsKeyHeld(ArrowKey key) const {
    const int back = horizontal_ ? VK_LEFT : VK_UP;
    const int on = horizontal_ ? VK_RIGHT : VK_DOWN;
    return (GetKeyState(key == ArrowKey::kUp ? back : on) & 0x8000) != 0;
}

}  // namespace kvr::controls
