/*
 * Small questions about a handle's place, focus and class, each answered by the system at the
 * call.
 */
#include "framework/window_relatives.h"

namespace kvr::fw {

void InvalidateWithDescendants(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool IsDescendant(HWND ancestor, HWND window) {
    return IsChild(ancestor, window) != FALSE;
}

HWND FocusWindow() {
    return GetFocus();
}

bool IsOfClass(HWND window, const wchar_t* className) {
    if (window == nullptr) return false;
    // Zeroed, so a failed query compares as an empty name.
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return lstrcmpiW(name, className) == 0;
}

}  // namespace kvr::fw
