// How much of a timetable sheet fits an area: columns, rows and the width
// of the entity heading, on the current sheet character grid.
#pragma once

#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// Days of the shown week: 2 (the whole cycle) or a weekly cycle give the
// days of the cycle, week 0 the first week's days, week 1 five.
int SheetWeekDays(int week);
// The line height the sheet routines step by: one unit more on screen.
double SheetLineStep(const SheetDrawContext& ctx);
// The lines an all-entities sheet's printed title takes above it: a page
// that carries the title (til 0, or 1 on the first page) starts three lines
// down, the title written or not.
int SheetTitleLines(const PageSetupRec& page);
// Characters the teacher heading extras of mcf take, parentheses included.
int TeacherExtrasWidth(int mcf);

// Sets mch, xx, yy and pulls sx back so that the shown columns end at the
// last one. width and height are the drawable area in device units; a
// layout with no cell width or no lines fits no cells rather than failing.
int FitSheetLayout(const SheetDrawContext& ctx, SheetLayoutRec& layout, double width, double height,
                   int week);
int FitTransposedSheetLayout(const SheetDrawContext& ctx, SheetLayoutRec& layout, double width,
                             double height, int week);

}  // namespace kvr
