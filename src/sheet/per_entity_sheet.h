// The per-entity sheet: one class, teacher or room per table, days
// across, periods down; and the board's redraw of one class cell.
#pragma once

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// Day headings across, period labels down, then the table's rules. Either
// week of a two-week cycle names its days as the first week does.
int DrawPerEntitySheetHeadings(const SheetDrawContext& ctx, Canvas& canvas,
                               const SheetLayoutRec& layout, double y0, double x0, int week);
int DrawPerEntitySheetRules(const SheetDrawContext& ctx, Canvas& canvas,
                            const SheetLayoutRec& layout, double y0, double x0);
// A room table whose period rows grow with the pieces that meet in the
// room (room is 1-based): headings and rules.
int DrawPerRoomSheetHeadings(const SheetDrawContext& ctx, Canvas& canvas,
                             const SheetLayoutRec& layout, double y0, double x0, int room,
                             int week);
int DrawPerRoomSheetRules(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& layout,
                          double y0, double x0, int room, int week);
// The table rules, then the per-cell horizontal segments the Prinalto
// editor set for the entity's cells.
int DrawPrinaltoCellRules(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& layout,
                          int entity, double y0, double x0, int week);
// Every shown cell of one class, or of one teacher (kind 1) or room (2).
int DrawPerClassSheetCells(const SheetDrawContext& ctx, int cls, double y0, double x0,
                           const SheetLayoutRec& layout, Canvas& canvas, int week,
                           int exportOffset);
// The table of the student at head row student: its class's cells, an
// elective group's lesson as the student's chosen subject; 1 when the
// student or its class is not found.
int DrawPerStudentSheetCells(const SheetDrawContext& ctx, int student, double y0, double x0,
                             const SheetLayoutRec& layout, Canvas& canvas, int week,
                             int exportOffset);
int DrawPerTeacherRoomSheetCells(const SheetDrawContext& ctx, int entity, double y0, double x0,
                                 int kind, const SheetLayoutRec& layout, Canvas& canvas, int week,
                                 int exportOffset);
// The day headings of a per-entity table into export line 1.
void WriteExportDayHeadings(const SheetLayoutRec& layout, int offset);

// Redraws a class cell of an all-classes board drawn at (top, left) when
// it is shown and the state is not 99: 1 when drawn, else 0.
int DrawBoardCellIfVisible(const SheetDrawContext& ctx, int cls, int day, int period, int state,
                           Canvas& canvas, const SheetLayoutRec& layout, double top, double left);

}  // namespace kvr
