// The top-level window a child belongs to: the owner a screen gives the
// dialogs and print jobs it starts.
#pragma once

#include <windows.h>

namespace kvr::fw {

// window itself when it is top-level; null for null.
inline HWND TopLevelWindow(HWND window) {
    return window != nullptr ? ::GetAncestor(window, GA_ROOT) : nullptr;
}

}  // namespace kvr::fw
