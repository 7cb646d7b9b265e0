// Small shapes the self-drawn calendars and lists paint straight into a
// device context: arrow triangles and Shift-JIS text at a point.
#pragma once

#include <windows.h>

#include <string_view>

namespace kvr::fw {

// A black triangle inside cell pointing left or right; its tip and base stand
// a 1/insetDivisor of the cell's width in from the cell's sides.
void FillArrowTriangle(HDC dc, const RECT& cell, bool pointsLeft, int insetDivisor);

// Shift-JIS text at (x, y) in the context's current text colour.
void TextAtSjis(HDC dc, int x, int y, std::string_view sjis);

}  // namespace kvr::fw
