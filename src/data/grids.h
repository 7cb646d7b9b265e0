// The timetable and blocked-time grids: int arrays with one row of
// days x periods cells per entity. Cell (entity, day, period), all 1-based,
// is element GridIndex(entity, day, period) - 1. The blocks have room for
// periods x 14 cells per row; the rows in use are g_cellsPerCycle long.
#pragma once

#include "base/hot_inline.h"
#include "data/class_cell_members.h"
#include "data/code.h"
#include "data/room_rec.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

extern int g_cellsPerCycle;  // days x periods of the current cycle

extern int* g_classGrid;         // piece row in the class cell, 0 empty
extern int* g_compareClassGrid;  // pieces of a second timetable
extern int* g_classCellFlags;    // violation bits of the placed piece
extern int* g_classCellState;    // penalty, -1 confirmed, -9 and below blocked, -90 closed
extern int* g_teacherGrid;
extern int* g_compareTeacherGrid;
extern int* g_teacherCellCount;  // pieces using the teacher in the cell
extern int* g_teacherAttrGrid;
extern int* g_roomGrid;
extern int* g_compareRoomGrid;
// 1 while the compare grids hold a timetable loaded for comparison; a
// change of span clears it.
extern int g_compareLoaded;
extern int* g_roomCellCount;
extern int* g_roomAttrGrid;
extern int* g_schoolAttrGrid;  // one row
extern int* g_gradeAttrGrid;
extern int* g_dutyAttrGrid;
extern int* g_meetingAttrGrid;
extern int* g_triedCells;  // indexed by GridIndex itself: entries 1..cells x classes
extern int* g_classDayTable;
extern int* g_printEditIndex;
extern int* g_printEditStyle;

// The bits of the last evaluated placement, copied into the cells it fills.
extern int g_violationFlags;
// 1 while the printed-sheet tab is shown: bookings store only the piece.
extern int g_prinaltoMode;

inline constexpr int kClosedForSchool = -90;

KVR_HOT_INLINE int GridIndex(int entity, int day, int period, int days, int periods) {
    return period + ((entity - 1) * days + day - 1) * periods;
}
KVR_HOT_INLINE int GridIndex(int entity, int day, int period) {
    return GridIndex(entity, day, period, g_daysPerCycle, g_periodsPerDay);
}

// The readers below sit in the engine's innermost loops: they are inline in
// every caller (base/hot_inline.h) so that a penalty evaluation pays for the
// bounds test and the load, not for a call.
namespace grid_detail {
// A cell of a row that exists in the table (1..limit) and of the cycle: the
// accessors never reach outside their block, whatever they are given.
KVR_HOT_INLINE bool IsCellOf(const int* grid, int entity, int limit, int day, int period) {
    return grid != nullptr && entity >= 1 && entity <= limit && day >= 1 && day <= g_daysPerCycle &&
           period >= 1 && period <= g_periodsPerDay;
}
KVR_HOT_INLINE int At(const int* grid, int entity, int day, int period) {
    return grid[GridIndex(entity, day, period, g_daysPerCycle, g_periodsPerDay) - 1];
}
}  // namespace grid_detail

KVR_HOT_INLINE int GetClassCellPiece(int cls, int day, int period) {
    return grid_detail::IsCellOf(g_classGrid, cls, g_classCount, day, period)
               ? grid_detail::At(g_classGrid, cls, day, period)
               : 0;
}
KVR_HOT_INLINE int GetClassCellState(int cls, int day, int period) {
    return grid_detail::IsCellOf(g_classGrid, cls, g_classCount, day, period)
               ? grid_detail::At(g_classCellState, cls, day, period)
               : 0;
}
int SetClassCell(int cls, int day, int period, int piece, int state, int flagsMode);
int RemovePieceFromClassCell(int cls, int day, int period, int teacher, int room);
int FindPieceInClassDay(int cls, int day, int piece);
int GetStateOfPieceAt(int piece, int day, int period);

int GetTeacherCellPiece(int teacher, int day, int period);
KVR_HOT_INLINE int GetTeacherCellCount(int teacher, int day, int period) {
    return grid_detail::IsCellOf(g_teacherCellCount, teacher, g_maxTeachers, day, period)
               ? grid_detail::At(g_teacherCellCount, teacher, day, period)
               : 0;
}
KVR_HOT_INLINE int GetTeacherCellAttr(int teacher, int day, int period) {
    return grid_detail::IsCellOf(g_teacherAttrGrid, teacher, g_maxTeachers, day, period)
               ? grid_detail::At(g_teacherAttrGrid, teacher, day, period)
               : 0;
}
int SetTeacherCell(int teacher, int day, int period, int piece, int count);
int SetTeacherCellAttr(int teacher, int day, int period, int ignored, int value);
// Every put and take books and releases its teachers and rooms: the writers
// below are inline too.
KVR_HOT_INLINE int AddPieceToTeacherCell(int teacher, int day, int period, int piece) {
    if (!grid_detail::IsCellOf(g_teacherGrid, teacher, g_teacherCount, day, period)) return -1;
    const int at = GridIndex(teacher, day, period, g_daysPerCycle, g_periodsPerDay) - 1;
    int& cellPiece = g_teacherGrid[at];
    int& count = g_teacherCellCount[at];
    const bool wasEmpty = cellPiece == 0;
    cellPiece = piece;
    if (g_prinaltoMode == 1) return 0;
    count = wasEmpty ? 1 : count + 1;
    return 0;
}
KVR_HOT_INLINE int RemovePieceFromTeacherCell(int teacher, int day, int period) {
    if (!grid_detail::IsCellOf(g_teacherGrid, teacher, g_teacherCount, day, period)) return -1;
    const int at = GridIndex(teacher, day, period, g_daysPerCycle, g_periodsPerDay) - 1;
    int& piece = g_teacherGrid[at];
    int& count = g_teacherCellCount[at];
    if (count == 0) {
        piece = 0;
        return 0;
    }
    if (count < 0) return 0;
    // The last piece counted leaves the cell empty, whatever uncounted piece
    // a search of the classes could find: the count that every check reads
    // is 0 either way, and the swap searches take pieces out and put them
    // back far too often to search on each.
    if (count == 1) {
        piece = 0;
        count = 0;
        return 0;
    }
    // The class cell has been emptied already: what the search finds are the
    // other pieces that still use this teacher at this time.
    const int other = FirstClassPieceNamingTeacher(day, period, teacher);
    if (other != 0) {
        piece = other;
        --count;
        return 0;
    }
    piece = 0;
    count = 0;
    return 0;
}

int GetRoomCellPiece(int room, int day, int period);
KVR_HOT_INLINE int GetRoomCellCount(int room, int day, int period) {
    return grid_detail::IsCellOf(g_roomGrid, room, g_roomCount, day, period)
               ? grid_detail::At(g_roomCellCount, room, day, period)
               : -1;
}
int GetRoomCellAttr(int room, int day, int period);
int SetRoomCellAttr(int room, int day, int period, int ignored, int value);
namespace grid_detail {
// The offset of the room's cell in its grids; -1 outside the table or the
// cycle, -2 for the none room, which books nothing.
KVR_HOT_INLINE int RoomBookingAt(int room, int day, int period) {
    if (!IsCellOf(g_roomGrid, room, g_roomCount, day, period)) return -1;
    if (IsNoneReference(g_rooms[room - 1].code)) return -2;
    return GridIndex(room, day, period, g_daysPerCycle, g_periodsPerDay) - 1;
}
}  // namespace grid_detail
KVR_HOT_INLINE int AddPieceToRoomCell(int room, int day, int period, int piece) {
    const int at = grid_detail::RoomBookingAt(room, day, period);
    if (at < 0) return at == -1 ? -1 : 0;
    int& cellPiece = g_roomGrid[at];
    int& count = g_roomCellCount[at];
    if (g_prinaltoMode == 1) {
        cellPiece = piece;
    } else if (cellPiece == 0) {
        cellPiece = piece;
        count = 1;
    } else {
        ++count;
    }
    return 1;
}
KVR_HOT_INLINE int RemovePieceFromRoomCell(int room, int day, int period, int piece) {
    const int at = grid_detail::RoomBookingAt(room, day, period);
    if (at < 0) return at == -1 ? -1 : 0;
    int& cellPiece = g_roomGrid[at];
    int& count = g_roomCellCount[at];
    if (count >= 1) --count;
    if (count == 0) {
        cellPiece = 0;
        return 1;
    }
    if (cellPiece != piece) return 1;
    const int other = FirstClassPieceNamingRoom(day, period, room);
    if (other != 0) {
        cellPiece = other;
        return 0;
    }
    cellPiece = 0;
    count = 0;
    return 1;
}

KVR_HOT_INLINE int GetSchoolCellAttr(int day, int period) {
    return grid_detail::IsCellOf(g_schoolAttrGrid, 1, 1, day, period)
               ? grid_detail::At(g_schoolAttrGrid, 1, day, period)
               : 0;
}
// The state an emptied class cell keeps: 0, or the school-wide "no
// lessons" code where the school has one. Every take empties by it, and a
// put is known to be undone only where its cells stand so.
KVR_HOT_INLINE int EmptiedClassCellState(int day, int period) {
    return GetSchoolCellAttr(day, period) == kClosedForSchool ? kClosedForSchool : 0;
}
int SetSchoolCellAttr(int day, int period, int value);
int GetGradeCellAttr(int grade, int day, int period);
int SetGradeCellAttr(int grade, int day, int period, int ignored, int value);
int GetDutyCellAttr(int duty, int day, int period);
int SetDutyCellAttr(int duty, int day, int period, int ignored, int value);
int GetMeetingCellAttr(int meeting, int day, int period);
int SetMeetingCellAttr(int meeting, int day, int period, int value);

int IsCellTried(int cls, int day, int period);
int MarkCellTried(int cls, int day, int period);
int ClearTriedCells();
int ClearPrintContentRow(int row);
void SwapInts(int* a, int* b);

// Week clears of the two-week modes (week 0 or 1); in the other modes every
// day of the cycle. Blocked values are kept.
int ClearClassWeek(int cls, int week);
int ClearTeacherWeek(int teacher, int week);
int ClearRoomWeek(int room, int week);

}  // namespace kvr
