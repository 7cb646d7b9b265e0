// The ruled lines of an all-entities sheet in the layout's nine styles:
// frame, heading lines, lines between rows (another style where the group
// changes) and between slot columns (days, the lunch break, periods).
#pragma once

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// The same origin as DrawSheetTable got. Nothing in the Prinalto mode.
int DrawSheetEntityRules(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas,
                         double top, double left, int week);
int DrawTransposedSheetRules(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas,
                             double top, double left, int week);
// The Prinalto mode's rules, drawn per cell so that the styles set in the
// print-content editor take effect; kind 1 class, 2 teacher, 3 room.
int DrawEditedSheetRules(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas,
                         int kind, double top, double left, int week);

// A printed all-rooms sheet, whose room rows (row-wise) or slot rows
// (transposed) grow with the pieces that meet in a room.
int DrawRoomSheetRules(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas,
                       double top, double left, int week);
int DrawTransposedRoomSheetRules(const SheetDrawContext& ctx, SheetLayoutRec& layout,
                                 Canvas& canvas, double top, double left, int week);
int DrawEditedTransposedSheetRules(const SheetDrawContext& ctx, SheetLayoutRec& layout,
                                   Canvas& canvas, int kind, double top, double left, int week);

}  // namespace kvr
