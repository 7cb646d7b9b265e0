// Placing a dialog in the middle of its owner, kept on the owner's monitor.
#pragma once

#include <windows.h>

namespace kvr::fw {

// Centres window on its owner (the screen's work area when it has none or the
// owner is minimised), moved back inside the work area where it would stick out.
void CentreOnOwner(HWND window);
// Puts window's top-left corner at a point of the screen, moved back inside
// the work area where it would stick out.
void PlaceAtOnScreen(HWND window, POINT topLeft);

}  // namespace kvr::fw
