// The icons a window class shows in captions and the task bar.
#pragma once

#include <windows.h>

namespace kvr::fw {

// An icon resource at the system's small icon size; shared, never destroyed.
HICON LoadSmallIconResource(HINSTANCE module, int id);
// Gives the class of window these icons, for every window of the class.
void SetClassIcons(HWND window, HICON large, HICON small);

}  // namespace kvr::fw
