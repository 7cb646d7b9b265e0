// The transposed all-entities sheet: entities across as columns, the days
// and periods of the week down as rows.
#pragma once

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

class SheetGeometry;

// Returns the 0-based table index the entity walk ended at.
int DrawTransposedSheetTable(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas,
                             double top, double left, int kind, int week);
int DrawTransposedRowHeading(const SheetLayoutRec& layout, Canvas& canvas, int y, int x, int day,
                             int period, int colour, int week, int firstOfDay);
// The slot headings down the left side of a table drawn at (top, left),
// each beside its row as the sheet's geometry lays the rows out.
void DrawTransposedSheetHeadings(const SheetDrawContext& ctx, const SheetLayoutRec& layout,
                                 Canvas& canvas, double top, double left, int week);
void DrawTransposedHeadingsOn(const SheetLayoutRec& layout, Canvas& canvas,
                              const SheetGeometry& geometry, double left);
// The name (and teacher extras) at the head of an entity's column.
void DrawTransposedColumnHeading(const SheetDrawContext& ctx, const SheetLayoutRec& layout,
                                 Canvas& canvas, double top, double x, int entity, int kind,
                                 int studentIndex);
// 1 for an entity out of range; a negative entity marks the last column.
int DrawTransposedSheetColumn(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas,
                              double top, double x, int entity, int kind, int week,
                              int studentIndex);
// The same in the rows of a geometry made for the table at top.
int DrawTransposedColumnOn(const SheetDrawContext& ctx, SheetLayoutRec& layout, Canvas& canvas,
                           const SheetGeometry& geometry, double top, double x, int entity,
                           int kind, int studentIndex);
// The whole sheet as CSV or text lines, or XML, into the export text.
int WriteTransposedSheetExport(const SheetDrawContext& ctx, SheetLayoutRec& layout, int kind,
                               int week);

}  // namespace kvr
