/*
 * Drives an up-down control through its 32-bit messages, so values beyond 16 bits survive.
 * SetPosition limits the value to the range the control holds at that moment, so the range should
 * be set first.
 */
#include "framework/up_down.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace kvr::fw {

void UpDown::SetBuddy(HWND buddy) {
    SendMessageW(hwnd(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
}

void UpDown::SetRange(int lowest, int highest) {
    SendMessageW(hwnd(), UDM_SETRANGE32, static_cast<WPARAM>(lowest), static_cast<LPARAM>(highest));
}

int UpDown::Position() const {
    return static_cast<int>(SendMessageW(hwnd(), UDM_GETPOS32, 0, 0));
}

void UpDown::SetPosition(int position) {
    int lowest = 0;
    int highest = 0;
    SendMessageW(hwnd(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest),
                 reinterpret_cast<LPARAM>(&highest));
    // The range may run downwards, while std::clamp needs ordered bounds: with 100 to 0, a
    // position of 130 becomes 100.
    if (lowest > highest) std::swap(lowest, highest);
    position = std::clamp(position, lowest, highest);
    SendMessageW(hwnd(), UDM_SETPOS32, 0, static_cast<LPARAM>(position));
}

}  // namespace kvr::fw
