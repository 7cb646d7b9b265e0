/*
 * Carries a layout over into the boards' hit-test form: mch becomes the name width, sx and sy the
 * first column and row, and the grid sizes are read at the call.
 */
#include "sheet/sheet_hit.h"

#include "base/paint_globals.h"

namespace kvr {

SheetHitLayout MakeSheetHitLayout(const SheetLayoutRec& l) {
    SheetHitLayout hit;
    hit.cellWidth = l.mm;
    hit.gapMode = l.ml;
    hit.linesPerRow = l.ksu;
    hit.columnsShown = l.xx;
    hit.rowsShown = l.yy;
    hit.nameWidth = l.mch;
    hit.firstColumn = l.sx;
    hit.firstRow = l.sy;
    hit.charWidth = g_sheetCharWidth;
    hit.lineHeight = g_sheetLineHeight;
    return hit;
}

}  // namespace kvr
