// Where pieces meet in a room, a printed sheet gives each of them a line
// of its own: the room's row grows to as many sub-rows as the room holds
// pieces in its busiest slot. This is the one place that says where rows
// grow and counts them; the fit, the page count and split, the drawing
// (time across, time down, comparison, one room a table) and the hit test
// all ask it.
#pragma once

#include <vector>

#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// Whether the rows of rooms grow on a sheet of entity kind 1-4 (3 rooms)
// drawn in this context: a printed page (paper, preview, clipboard)
// outside the Prinalto mode, whose rules are edited per cell, and outside
// export. The page split asks with the printer's context before a page is
// drawn.
bool RoomRowsGrow(const SheetDrawContext& ctx, int entityKind);

// The slot of the whole cycle (0-based, day-major) that a sheet's slot
// shows in week 0, 1 or 2: the second week's slots follow the first
// week's days.
int CycleSlot(int slot, int week);
// The cycle's slots first ... first + count - 1.
std::vector<int> CycleSlots(int first, int count);
// The cycle's slots of a layout's columns sx ... sx + xx - 1 in week,
// hidden ones included.
std::vector<int> LayoutCycleSlots(const SheetLayoutRec& layout, int week);

// The sub-rows that rooms take over slots of the cycle: the most pieces one
// of the rooms holds in one of the slots, at least 1.
int RoomSubRows(const std::vector<int>& rooms, const std::vector<int>& cycleSlots);

// A one-room table (days across, periods down): the sub-rows of its period
// row (0-based, period row + sy + 1) over the table's days sx + 1 ...
// sx + xx of week.
int RoomTableRowSubRows(const SheetLayoutRec& layout, int room, int row, int week);
// The lines of a printed room table of every period over the days of week
// (1 a period at least).
int RoomTableLines(int room, int week);

}  // namespace kvr
