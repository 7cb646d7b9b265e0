// Where a window stands among the windows around it.
#pragma once

#include <windows.h>

namespace kvr::fw {

// The top-level window a window stands in: the owner a dialog made over it gets.
inline HWND TopLevelOf(HWND window) {
    return ::GetAncestor(window, GA_ROOT);
}
// The active window of this thread: the owner messages and questions take.
inline HWND ActiveWindow() {
    return ::GetActiveWindow();
}
// Whether window lies inside ancestor, at any depth.
inline bool IsInside(HWND ancestor, HWND window) {
    return ::IsChild(ancestor, window) != FALSE;
}

}  // namespace kvr::fw
