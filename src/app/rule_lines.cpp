/*
 * Wraps the device context in a canvas for a single call and leaves the drawing to the functions
 * of the same names in kvr.
 */
#include "app/rule_lines.h"

#include "base/rule_line.h"
#include "framework/gdi_canvas.h"

namespace kvr::app {

int DrawRuleLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour, int style) {
    fw::GdiCanvas canvas(dc);
    return kvr::DrawRuleLine(canvas, x1, y1, x2, y2, colour, style);
}

// Each pair is y before x; all are ints, so the compiler will not notice a mix-up.
int DrawRuleLineSwapped(HDC dc, int y1, int x1, int y2, int x2, COLORREF colour, int style) {
    fw::GdiCanvas canvas(dc);
    return kvr::DrawRuleLineSwapped(canvas, y1, x1, y2, x2, colour, style);
}

void DrawLayoutRuleLine(HDC dc, int y1, int x1, int y2, int x2, int lineCode) {
    fw::GdiCanvas canvas(dc);
    kvr::DrawLayoutRuleLine(canvas, y1, x1, y2, x2, lineCode);
}

}  // namespace kvr::app
