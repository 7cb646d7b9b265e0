// The top-level window a child window sits in: the owner a screen gives its
// modal dialogs, printing and preview.
#pragma once

#include <windows.h>

namespace kvr::fw {

inline HWND TopLevelWindowOf(HWND window) {
    return ::GetAncestor(window, GA_ROOT);
}

}  // namespace kvr::fw
