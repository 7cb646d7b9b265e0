// The all-entities comparison sheet: the headings and names of the ordinary
// sheet, and only the cells whose piece differs in the compared timetable.
#pragma once

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// Whether the cell of a class (kind 1), teacher (2) or room (3) holds
// another piece in the compared timetable; false while none is loaded.
bool CompareCellDiffers(int kind, int entity, int day, int period);

// On screen every entity is shown, a printed sheet follows the selection.
// Returns the visible-row counter, like DrawSheetTable.
int DrawCompareSheetTable(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas,
                          double top, double left, int kind, int week);
// One row; 1 for an entity out of range. Student rows show nothing.
int DrawCompareSheetCells(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas,
                          double y, double x, int entity, int kind, int week, int subRowCount,
                          int subRow);
// Returns the entity index the walk reached.
int DrawCompareTransposedSheetTable(const SheetDrawContext& ctx, SheetLayoutRec& layout,
                                    Canvas& canvas, double top, double left, int kind, int week);
// 1 for an entity out of range; a negative entity marks the last column.
int DrawCompareTransposedSheetColumn(const SheetDrawContext& ctx, SheetLayoutRec& layout,
                                     Canvas& canvas, double top, double x, int entity, int kind,
                                     int week);

}  // namespace kvr
