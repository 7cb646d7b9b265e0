/*
 * Paints with the system's stock pen and brush or the context's own settings, so there is no GDI
 * object to delete afterwards.
 */
#include "framework/gdi_shapes.h"

#include <string>

#include "framework/gdi.h"
#include "framework/sjis_text.h"

namespace kvr::fw {

void FillArrowTriangle(HDC dc, const RECT& cell, bool pointsLeft, int insetDivisor) {
    const int midY = (cell.top + cell.bottom) / 2;
    const int half = (cell.bottom - cell.top) / 3;
    // In a cell 30 wide and 12 high at the origin, a divisor of 5 gives an inset of 6: pointing
    // left, the tip is at (6, 6) and the base runs from (24, 2) to (24, 10). A divisor of zero or
    // less counts as 1.
    const int inset = (cell.right - cell.left) / (insetDivisor > 0 ? insetDivisor : 1);
    const int tipX = pointsLeft ? cell.left + inset : cell.right - inset;
    const int baseX = pointsLeft ? cell.right - inset : cell.left + inset;
    const POINT points[3] = {{tipX, midY}, {baseX, midY - half}, {baseX, midY + half}};
    SelectGuard brush(dc, GetStockObject(BLACK_BRUSH));
    SelectGuard pen(dc, GetStockObject(BLACK_PEN));
    Polygon(dc, points, 3);
}

void TextAtSjis(HDC dc, int x, int y, std::string_view sjis) {
    const std::wstring wide = ToWide(sjis);
    TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

}  // namespace kvr::fw
