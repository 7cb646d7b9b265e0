#include "controls/list_scroll_bar.h"

namespace kvr::controls {

bool ListScrollBar::Create(HWND parent, int id) {
    bar_ = CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 0, 0,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)),
                           nullptr);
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
    return GetSystemMetrics(SM_CXVSCROLL);
}

bool ListScrollBar::IsKeyHeld(ArrowKey key) const {
    return (GetKeyState(key == ArrowKey::kUp ? VK_UP : VK_DOWN) & 0x8000) != 0;
}

}  // namespace kvr::controls
