// Giving back a menu that no window took over (a window destroys its own menu).
#pragma once

#include <windows.h>

namespace kvr::fw {

inline void ReleaseMenu(HMENU menu) {
    ::DestroyMenu(menu);
}

}  // namespace kvr::fw
