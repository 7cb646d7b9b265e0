// One class (or student) cell of a timetable sheet: drawn at its place,
// or written into the export lines while a sheet is filed or exported.
#pragma once

#include <string>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// (x, y) the cell's drawing origin; charPos its column in the export lines.
// A negative period is taken as its absolute value (the last shown column).
// student: on a student sheet the student's head row, else -1.
int DrawClassSheetCell(const SheetDrawContext& ctx, int piece, int x, int y, int state, int cls,
                       const SheetLayoutRec& layout, Canvas& canvas, int day, int period,
                       int charPos, int student);

// The text of a class cell's tooltip, "" when the cell has none; the
// all-classes screen adds the piece's violation reasons.
std::string ClassCellTooltip(const SheetDrawContext& ctx, int piece, int state, int cls,
                             const SheetLayoutRec& layout, int day, int period, int student = -1);

}  // namespace kvr
