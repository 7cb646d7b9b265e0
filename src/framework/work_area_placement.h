// Placing a window on the desktop's work area (the screen without the task
// bar), for windows that have no owner to be centred on.
#pragma once

#include <windows.h>

namespace kvr::fw {

// Centred across the work area, and down it by the free height divided by
// downDivisor (2 for the middle, 3 for a third of the way down).
void PlaceInWorkArea(HWND window, int downDivisor);

}  // namespace kvr::fw
