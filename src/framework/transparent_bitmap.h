// A picture drawn with one of its colours left out, so what lies under that
// colour shows through.
#pragma once

#include <windows.h>

namespace kvr::fw {

// Draws picture with its top left at (x, y); the picture itself is not changed.
void DrawTransparentBitmap(HDC dc, int x, int y, HBITMAP picture, COLORREF transparent);

}  // namespace kvr::fw
