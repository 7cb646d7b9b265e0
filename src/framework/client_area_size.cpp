/*
 * Grows the wanted client size by the frame the window's current styles give, counting no menu
 * bar, and resizes the window without moving or restacking it.
 */
#include "framework/client_area_size.h"

namespace kvr::fw {

void SizeForClientArea(HWND window, int width, int height) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
}

}  // namespace kvr::fw
