// Placing a dialog in the middle of its owner or at a point, kept on the screen.
#pragma once

#include <windows.h>

namespace kvr::fw {

// Centres window on its owner (the screen's work area when it has none or the
// owner is minimised), moved back inside the work area where it would stick out.
void CentreOnOwner(HWND window);
// Puts window's top-left corner at a point of the screen, moved back inside
// the work area where it would stick out.
void PlaceAtOnScreen(HWND window, POINT topLeft);
// Moves window the least that brings it whole onto its monitor's work area
// (its top-left corner first when it is larger); where it already lies whole
// it stays.
void KeepInsideWorkArea(HWND window);

}  // namespace kvr::fw
