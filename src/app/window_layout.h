// Placing function buttons along a view's bottom edge and centring windows.
#pragma once

#include <windows.h>

namespace kvr::app {

// The function button of slot (from the right) among count; mode 1 lets the
// last slot span the rest of the edge, mode -1 only gives the button its font.
void PlaceBottomButton(HWND view, HWND button, int slot, int count, int mode);
// The same with 66-pixel buttons.
void PlaceBottomButtonFixed(HWND view, HWND button, int slot, int count, int mode);
// Centred across the screen and a third down it; size and z-order unchanged.
void CenterWindowOnScreen(HWND window);
// Centred across the screen and down it; size and z-order unchanged.
void CentreWindowInMiddleOfScreen(HWND window);
// The 9-point "ＭＳ Ｐゴシック" every bottom button shares (made once).
HFONT BottomButtonFont();

}  // namespace kvr::app
