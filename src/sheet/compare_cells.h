// Comparison sheets: cells whose piece differs in a second timetable show
// the current and the compared label, in blue.
#pragma once

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "data/grids.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// kno1 names the compared item: 0 subject, 1 teacher (class on teacher
// sheets), 2 room.
int DrawComparedCell(const SheetDrawContext& ctx, int piece, int comparedPiece, int x, int y,
                     int state, int cls, const SheetLayoutRec& layout, Canvas& canvas, int day,
                     int period, int charPos);
// kind 1 teacher, 2 room; roomLine picks the piece of a printed room slot
// in each timetable (a line neither timetable fills stays empty).
int DrawComparedTeacherRoomCell(const SheetDrawContext& ctx, int entity, int day, int period, int y,
                                int x, int kind, const SheetLayoutRec& layout, Canvas& canvas,
                                int charPos, int roomLine = 0);
// The cells of one class, teacher or room whose piece differs.
int DrawPerClassCompareCells(const SheetDrawContext& ctx, int cls, double y0, double x0,
                             const SheetLayoutRec& layout, Canvas& canvas, int week);
int DrawPerTeacherRoomCompareCells(const SheetDrawContext& ctx, int entity, double y0, double x0,
                                   int kind, const SheetLayoutRec& layout, Canvas& canvas,
                                   int week);

}  // namespace kvr
