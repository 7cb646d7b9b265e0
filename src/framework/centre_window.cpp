/*
 * Places windows on the screen without resizing or activating them. Each public function picks a
 * monitor and a wanted corner, and MoveInside then fits that corner to the monitor's work area.
 */
#include "framework/centre_window.h"

#include <algorithm>

namespace kvr::fw {

namespace {

RECT WorkAreaOf(HMONITOR screen) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(screen, &monitor);
    return monitor.rcWork;
}

// Moves window to (x, y), kept inside the work area; where that is where
// it stands, it is left alone.
void MoveInside(HWND window, const RECT& work, int x, int y) {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) return;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // The right edge is applied first and the left edge last, so the left edge wins. In a work
    // area from 0 to 1000, a window 300 wide wanted at 900 goes to 700, and one 1200 wide goes to
    // 0 and sticks out on the right.
    x = std::max<int>(work.left, std::min<int>(x, work.right - width));
    y = std::max<int>(work.top, std::min<int>(y, work.bottom - height));
    if (x == rect.left && y == rect.top) return;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void CentreOnOwner(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    HWND owner = GetWindow(window, GW_OWNER);
    const RECT work =
        WorkAreaOf(MonitorFromWindow(owner != nullptr ? owner : window, MONITOR_DEFAULTTONEAREST));
    // The work area stands in for an owner that is missing, hidden or minimised, as a minimised
    // window's rectangle is no useful place to centre on.
    RECT around = work;
    if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &around);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // An owner from 100 to 700 and a window 200 wide give 100 + (600 - 200) / 2 = 300.
    MoveInside(window, work, around.left + ((around.right - around.left) - width) / 2,
               around.top + ((around.bottom - around.top) - height) / 2);
}

void PlaceAtOnScreen(HWND window, POINT topLeft) {
    MoveInside(window, WorkAreaOf(MonitorFromPoint(topLeft, MONITOR_DEFAULTTONEAREST)), topLeft.x,
               topLeft.y);
}

void KeepInsideWorkArea(HWND window) {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) return;
    MoveInside(window, WorkAreaOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)), rect.left,
               rect.top);
}

}  // namespace kvr::fw
