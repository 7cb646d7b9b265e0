// The size a window must have for its client area to have a given size.
#pragma once

#include <windows.h>

namespace kvr::fw {

// With these styles (and a menu bar when hasMenu).
SIZE OuterSize(SIZE client, DWORD style, DWORD exStyle, bool hasMenu = false);
// With the styles the window has now, without a menu bar.
SIZE OuterSizeOf(HWND window, SIZE client);

}  // namespace kvr::fw
