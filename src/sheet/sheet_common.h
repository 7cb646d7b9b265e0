// What every sheet routine shares: the labels of days and periods, the
// columns a printed sheet leaves out, which entities a sheet shows, and
// the colours of cells.
#pragma once

#include <string>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// The two-byte label of day 1-14 (a week without Saturday labels days 6
// and later like the day after them), of period 1-9; two blanks outside.
std::string SheetDayLabel(int day);
std::string SheetPeriodLabel(int period);
// The one letter of a day in a heading one character wide: its weekday's
// initial, for cycles of any length.
char SheetDayLetter(int dayIndex);
// The day of slot column j (0-based over the shown cycle) and its period.
int SlotDay(int slot, int week);
int SlotPeriod(int slot);
// A column a printed sheet leaves out: the school's "×" with prn bit 0.
bool IsHiddenSlot(const SheetDrawContext& ctx, const SheetLayoutRec& layout, int day, int period);
// The entity kind 1-4 of a sheet pattern; its selection flags (the
// placement boards show every entity); the table's entity count. Students
// count as their head rows: entity n of a student sheet is the n-th.
int SheetEntityKind(const SheetLayoutRec& layout);
bool IsEntityShown(const SheetDrawContext& ctx, const SheetLayoutRec& layout, int entity);
int SheetEntityCount(int kind);
// The group a row belongs to for the rule between rows: grade of a class,
// subject area of a teacher, class of a student; empty when there is none.
std::string SheetEntityGroup(int kind, int entity);
// The text colour of a colour class (2, 5, 6, 7), black on a printed page
// without colour printing.
Colour CellTextColour(const SheetDrawContext& ctx, int colourClass, const SheetLayoutRec& layout);
bool IsPrintedSheet(const SheetDrawContext& ctx, const SheetLayoutRec& layout);

}  // namespace kvr
