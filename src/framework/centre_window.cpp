#include "framework/centre_window.h"

#include <algorithm>

namespace kvr::fw {

namespace {

RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

}  // namespace

void CentreOnOwner(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    HWND owner = GetWindow(window, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(owner != nullptr ? owner : window, MONITOR_DEFAULTTONEAREST),
                    &monitor);
    const RECT work = monitor.rcWork;
    RECT around = work;
    if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &around);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    int x = around.left + ((around.right - around.left) - width) / 2;
    int y = around.top + ((around.bottom - around.top) - height) / 2;
    x = std::max<int>(work.left, std::min<int>(x, work.right - width));
    y = std::max<int>(work.top, std::min<int>(y, work.bottom - height));
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void KeepInsideWorkArea(HWND window) {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) return;
    const RECT work = WorkAreaOf(window);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int x = std::max<int>(work.left, std::min<int>(rect.left, work.right - width));
    const int y = std::max<int>(work.top, std::min<int>(rect.top, work.bottom - height));
    if (x == rect.left && y == rect.top) return;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kvr::fw
