/*
 * Counts the sub-rows of room rows by turning sheet slots into slots of the cycle and taking the
 * fullest one. Slots are 0-based, day times periods plus period, and become a 1-based day and
 * period just for GetRoomCellCount.
 */
#include "sheet/room_rows.h"

#include <algorithm>

#include "data/grids.h"
#include "data/settings.h"
#include "sheet/sheet_fit.h"

namespace kvr {

namespace {

// At least 1, since RoomSubRows divides by it.
int Periods() {
    return g_periodsPerDay > 0 ? g_periodsPerDay : 1;
}

}  // namespace

bool RoomRowsGrow(const SheetDrawContext& ctx, int entityKind) {
    return entityKind == 3 && ctx.Printed() && !ctx.prinalto && !ctx.Exporting();
}

int CycleSlot(int slot, int week) {
    // With 5 first-week days of 6 periods, slot 2 in week 1 becomes 32.
    return slot + (week == 1 ? g_firstWeekDays * Periods() : 0);
}

std::vector<int> CycleSlots(int first, int count) {
    std::vector<int> slots;
    for (int j = first; j < first + count; ++j) slots.push_back(j);
    return slots;
}

std::vector<int> LayoutCycleSlots(const SheetLayoutRec& l, int week) {
    return CycleSlots(CycleSlot(l.sx, week), l.xx);
}

int RoomSubRows(const std::vector<int>& rooms, const std::vector<int>& cycleSlots) {
    int n = 1;
    for (int room : rooms)
        for (int slot : cycleSlots)
            n = std::max(n, GetRoomCellCount(room, slot / Periods() + 1, slot % Periods() + 1));
    return n;
}

int RoomTableRowSubRows(const SheetLayoutRec& l, int room, int row, int week) {
    std::vector<int> slots;
    const int period = row + l.sy;
    for (int j = 0; j < l.xx; ++j)
        slots.push_back(CycleSlot((j + l.sx) * Periods() + period, week));
    return RoomSubRows({room}, slots);
}

int RoomTableLines(int room, int week) {
    // The zeroed layout leaves sx and sy at 0, so days and periods count from the first.
    SheetLayoutRec table{};
    table.xx = SheetWeekDays(week);
    int lines = 0;
    for (int row = 0; row < g_periodsPerDay; ++row)
        lines += RoomTableRowSubRows(table, room, row, week);
    return lines;
}

}  // namespace kvr
