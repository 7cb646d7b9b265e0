// Ruled lines in the styles of the print layouts: 1 solid, 2 dotted, 3 thick
// (two lines), 4 double (two lines with a gap where the line itself runs).
#pragma once

#include "base/canvas.h"

namespace kvr {

// Returns 1 (the line was drawn, or there was nothing to draw). Any other
// style draws the line with the pen the context already holds.
int DrawRuleLine(Canvas& canvas, int x1, int y1, int x2, int y2, Colour colour, int style);
// The same with each point given as (y, x).
int DrawRuleLineSwapped(Canvas& canvas, int y1, int x1, int y2, int x2, Colour colour, int style);
// A layout's line code: 0 standard (dotted), 1 none, 2 solid, 3 dotted, 4 thick,
// 5 double, in black, after erasing whatever thick or double line was there.
void DrawLayoutRuleLine(Canvas& canvas, int y1, int x1, int y2, int x2, int lineCode);

}  // namespace kvr
