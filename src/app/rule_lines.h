// Ruled lines on a device context, in the styles of the print layouts.
#pragma once

#include <windows.h>

namespace kvr::app {

// Each returns the result of deleting the last pen it made (nonzero).
int DrawRuleLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour, int style);
int DrawRuleLineSwapped(HDC dc, int y1, int x1, int y2, int x2, COLORREF colour, int style);
void DrawLayoutRuleLine(HDC dc, int y1, int x1, int y2, int x2, int lineCode);

}  // namespace kvr::app
