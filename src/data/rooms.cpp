/*
 * Keeps the room table and its grids in step: the plain calls go through one table descriptor that
 * ties the records to their three grids. Calls that delete or reorder rows first open a
 * RowOrderScope, which notes the row keys and, on closing, passes the moves on to whatever holds
 * room positions. Rows are numbered from 1.
 */
#include "data/rooms.h"

#include <cstring>
#include <vector>

#include "data/code.h"
#include "data/entity_rows.h"
#include "data/gridded_table.h"
#include "data/rebuild_requests.h"
#include "data/room_rec.h"
#include "data/row_delete_watch.h"
#include "data/structure_kinds.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr GriddedTable<RoomRec> kRooms{RoomTable, {&g_roomGrid, &g_roomCellCount, &g_roomAttrGrid}};

// Works by address, so rec must be an element of g_rooms itself; a copy gives a meaningless row.
// The element at index 2 gives 3.
int RowOf(const RoomRec& rec) {
    return static_cast<int>(&rec - g_rooms) + 1;
}

}  // namespace

int GetRoomRec(int n, RoomRec* out) {
    return kRooms.Get(n, out);
}
int SetRoomRec(int n, const RoomRec& rec) {
    return kRooms.Set(n, rec);
}
void CopyRoomRec(RoomRec* to, const RoomRec& from) {
    *to = from;
}
int AppendRoom(const RoomRec& rec) {
    return kRooms.Append(rec);
}
int DeleteRoom(int n) {
    const RowOrderScope scope;
    if (kRooms.DeleteClearing(n) != 0) return -1;
    g_attributesModified = 1;
    RequestFullRebuild();
    return 0;
}
int FindRoomByCode(const char* code) {
    // Tested before the search so that a none code gives -2 rather than a search result.
    if (code[0] == 'R' && IsNoneReference(code)) return -2;
    return kRooms.FindByCode(code);
}
int IsRoomCodeUsed(const char* code) {
    return kRooms.IsCodeUsed(code);
}
int SwapRooms(int a, int b) {
    const RowOrderScope scope;
    return kRooms.Swap(a, b);
}
int MoveRoom(int from, int to) {
    const RowOrderScope scope;
    return kRooms.Move(from, to);
}

int SortRooms(int key, int order) {
    const RowOrderScope scope;
    if (key < 0 || key > 4) return -1;
    return kRooms.Sort(order, [key](const RoomRec& a, const RoomRec& b) {
        switch (key) {
            case 0:
                return CompareByDictName(a.code, b.code, 8);
            case 1:
                return CompareByDictAbbrev(a.code, b.code, 3);
            case 2:
                return a.capacity - b.capacity;
            case 3:
                return a.gradeCapacity - b.gradeCapacity;
            default: {
                // The attributes lie in the grid, not in the record, so the row is needed to reach
                // them.
                const int ka = RowHoldsAny(g_roomAttrGrid, RowOf(a), {-20, -9}) ? 1 : 0;
                const int kb = RowHoldsAny(g_roomAttrGrid, RowOf(b), {-20, -9}) ? 1 : 0;
                return ka - kb;
            }
        }
    });
}

// A selection sort, which makes at most one row swap per position: C, A, B becomes A, C, B, then
// A, B, C.
int SortRoomsByCode() {
    const RowOrderScope scope;
    const auto t = RoomTable();
    std::vector<std::string> codes;
    try {
        for (int n = 1; n <= t.count; ++n) codes.emplace_back(t.At(n).code, kCodeLength);
    } catch (...) {
        // No row has moved yet, so the table is as it was.
        return -1;
    }
    bool changed = false;
    for (int p = 1; p < t.count; ++p) {
        int min = p;
        for (int q = p + 1; q <= t.count; ++q) {
            if (codes[q - 1] < codes[min - 1]) min = q;
        }
        if (min != p) {
            // The copied codes must follow their rows, or later comparisons would pick wrong rows.
            std::swap(codes[p - 1], codes[min - 1]);
            kRooms.SwapRows(p, min);
            changed = true;
        }
    }
    if (changed) t.Touch();
    RaiseRebuildNeeded(2);
    return 0;
}

// Fills the caller's buffer in place; fields not set here are appended as the caller left them.
int AppendRoomWithCode(const char* code, RoomRec* buffer) {
    std::memcpy(buffer->code, code, kCodeLength);
    buffer->capacity = 1;
    buffer->gradeCapacity = 1;
    AppendRoom(*buffer);
    return 0;
}

}  // namespace kvr
