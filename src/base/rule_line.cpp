/*
 * Draws ruled lines as one stroke or two parallel ones. The layout entry point erases in the face
 * colour, turns its line code into a style and draws in black, all through DrawRuleLine. Only the
 * dotted style looks at the shared print mode and face colour to choose its pen.
 */
#include "base/rule_line.h"

#include "base/paint_globals.h"

namespace kvr {

int DrawRuleLine(Canvas& canvas, int x1, int y1, int x2, int y2, Colour colour, int style) {
    const bool vertical = x1 == x2;
    const bool horizontal = y1 == y2;
    switch (style) {
        case 1:
            canvas.Line(x1, y1, x2, y2, colour, LineStyle::kSolid);
            break;
        case 2: {
            // Dotted white on paper would vanish, and erasing must cover every
            // pixel a dotted line might have left.
            const bool solid =
                (colour == kWhite && g_printPageMode == 1) || colour == g_btnFaceColour;
            canvas.Line(x1, y1, x2, y2, colour, solid ? LineStyle::kSolid : LineStyle::kDotted);
            break;
        }
        case 3:
            // The second stroke lies one pixel to the left or above; a slanted line keeps this
            // single stroke.
            canvas.Line(x1, y1, x2, y2, colour, LineStyle::kSolid);
            if (vertical)
                canvas.Line(x1 - 1, y1, x2 - 1, y2, colour, LineStyle::kSolid);
            else if (horizontal)
                canvas.Line(x1, y1 - 1, x2, y2 - 1, colour, LineStyle::kSolid);
            break;
        // A slanted line matches neither branch, so nothing is drawn and 1 is still returned.
        case 4:
            if (vertical) {
                canvas.Line(x1 - 1, y1, x2 - 1, y2, colour, LineStyle::kSolid);
                canvas.Line(x1 + 1, y1, x2 + 1, y2, colour, LineStyle::kSolid);
            } else if (horizontal) {
                canvas.Line(x1, y1 - 1, x2, y2 - 1, colour, LineStyle::kSolid);
                canvas.Line(x1, y1 + 1, x2, y2 + 1, colour, LineStyle::kSolid);
            }
            break;
        default:
            // A layout's own rule byte: the caller chose the pen already.
            canvas.LineWithCurrentPen(x1, y1, x2, y2);
            break;
    }
    return 1;
}

int DrawRuleLineSwapped(Canvas& canvas, int y1, int x1, int y2, int x2, Colour colour, int style) {
    return DrawRuleLine(canvas, x1, y1, x2, y2, colour, style);
}

void DrawLayoutRuleLine(Canvas& canvas, int y1, int x1, int y2, int x2, int lineCode) {
    // For a vertical line style 3 covers x - 1 and x, style 4 covers x - 1 and x + 1; both are
    // needed to clear what any style may have left.
    DrawRuleLine(canvas, x1, y1, x2, y2, g_btnFaceColour, 3);
    DrawRuleLine(canvas, x1, y1, x2, y2, g_btnFaceColour, 4);
    if (lineCode == 1) return;
    // Codes 2 to 5 become styles 1 to 4, so 4 gives 3 (thick); 0 and unknown codes give dotted.
    const int style = lineCode >= 2 && lineCode <= 5 ? lineCode - 1 : 2;
    DrawRuleLine(canvas, x1, y1, x2, y2, kBlack, style);
}

}  // namespace kvr
