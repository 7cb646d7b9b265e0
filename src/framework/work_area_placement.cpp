/*
 * Measures the window and the work area, then moves the window without resizing, restacking or
 * activating it.
 */
#include "framework/work_area_placement.h"

namespace kvr::fw {

void PlaceInWorkArea(HWND window, int downDivisor) {
    RECT rect{};
    GetWindowRect(window, &rect);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    const int x = work.left + (work.right - work.left - width) / 2;
    // 300 free pixels with divisor 3 leave 100 above; zero or less divides by 2.
    const int y =
        work.top + (work.bottom - work.top - height) / (downDivisor > 0 ? downDivisor : 2);
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kvr::fw
