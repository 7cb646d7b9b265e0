// The days x periods grid of the time-attribute dialog: where each cell
// lies, which cell a point hits, and the picture of headings, rules and marks.
#pragma once

#include "base/canvas.h"

namespace kvr {

struct AttrGridLayout {
    int charWidth = 8;
    int rowHeight = 16;
    // Where the grid's area starts in its window (a screen puts more above it).
    int originX = 0;
    int originY = 0;

    int CellWidth() const { return charWidth * 3; }
    int Left() const { return originX + charWidth * 4 + 2; }
    int Top() const { return originY + rowHeight * 2 + 2; }
    // The dialog's client size for the current days and periods.
    int Width() const;
    int Height() const;
    CanvasRect Cell(int day, int period) const;
};

// The cell under a point; false outside the grid or on a rule.
bool AttrCellAt(const AttrGridLayout& layout, int x, int y, int* day, int* period);

// Headings, a white cell area, black rules (the week boundary of a two-week
// mode blue, the rule under the lunch period red) and every cell's mark.
void DrawAttrGrid(Canvas& canvas, const AttrGridLayout& layout, int kind, int entity);

}  // namespace kvr
