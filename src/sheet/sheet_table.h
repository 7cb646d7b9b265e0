// The all-entities sheet, one row per class, teacher, room or student and
// one column per day and period: headings, rows and their cells, drawn on
// a canvas or written as export lines.
#pragma once

#include <string>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

class SheetGeometry;

// Headings at top, the shown rows below, from left; kind 1-4. Returns the
// visible-row counter the walk reached.
int DrawSheetTable(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas, double top,
                   double left, int kind, int week);
// The day and period headings of the shown columns along the top of a
// table drawn at (top, left); returns the columns drawn.
int DrawSheetHeadings(const SheetDrawContext& ctx, const SheetLayoutRec& layout, Canvas& canvas,
                      double top, double left, int week);
// One slot column heading: the day on the first line, the period below.
int DrawSheetColumnHeading(const SheetDrawContext& ctx, const SheetLayoutRec& layout,
                           Canvas& canvas, int y, int x, int day, int period, int colour, int week,
                           int charPos, int firstOfDay);
// One entity row; 1 when the entity is out of range.
int DrawSheetCells(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas, double y,
                   double x, int entity, int kind, int week, int subRowCount, int subRow,
                   int studentIndex);
// The head of one XML cell: piece, title, day and period tags.
void WriteXmlPieceHead(const SheetLayoutRec& layout, const std::string& name, int day, int period,
                       int week);

// The grown room rows of a printed sheet as its geometry lays them out: a
// room's row takes as many sub-rows as its busiest shown slot holds
// pieces, while the page's ysu sub-rows last.
void DrawPrintedRoomRows(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas,
                         const SheetGeometry& geometry, double left, int week);

// The name field of an entity row (name or abbreviation, mc bytes) and the
// teacher extras of mcf ("" when none).
std::string SheetEntityName(const SheetLayoutRec& layout, int kind, int entity);
std::string TeacherHeadingExtras(const SheetDrawContext& ctx, const SheetLayoutRec& layout,
                                 int teacher);

// Where a shown cell lies: the device rectangle of the cell at visible row
// r (0-based) and shown column c (0-based) of a table drawn at (top, left).
CanvasRect SheetCellRect(const SheetDrawContext& ctx, const SheetLayoutRec& layout, double top,
                         double left, int row, int column);

}  // namespace kvr
