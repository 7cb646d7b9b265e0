/*
 * Holds the timetable grids and the functions that read, write and clear their cells. A grid is a
 * flat int array with one row of g_cellsPerCycle cells per entity, and entity, day and period all
 * count from 1. Public functions check the position first and then go through Cell, which checks
 * nothing itself. A class cell is spread over parallel grids for piece, state and flags, and each
 * change of its piece here is also passed to NoteClassCellPiece. Code that writes g_classGrid
 * directly has to keep those in step.
 */
#include "data/grids.h"

#include <algorithm>

#include "data/class_cell_members.h"
#include "data/code.h"
#include "data/piece_links.h"
#include "data/room_rec.h"
#include "data/tables.h"

namespace kvr {

// Length of a row in every grid; a changed value moves the start of each row but the first, so
// existing contents no longer line up.
int g_cellsPerCycle = 0;

int* g_classGrid = nullptr;
int* g_compareClassGrid = nullptr;
int* g_classCellFlags = nullptr;
int* g_classCellState = nullptr;
int* g_teacherGrid = nullptr;
int* g_compareTeacherGrid = nullptr;
int* g_teacherCellCount = nullptr;
int* g_teacherAttrGrid = nullptr;
int* g_roomGrid = nullptr;
int* g_compareRoomGrid = nullptr;
int g_compareLoaded = 0;
int* g_roomCellCount = nullptr;
int* g_roomAttrGrid = nullptr;
int* g_schoolAttrGrid = nullptr;
int* g_gradeAttrGrid = nullptr;
int* g_dutyAttrGrid = nullptr;
int* g_meetingAttrGrid = nullptr;
// Indexed from 1, unlike the other grids: int 0 is unused, and the block needs one int beyond
// g_maxClasses rows.
int* g_triedCells = nullptr;
int* g_classDayTable = nullptr;
int* g_printEditIndex = nullptr;
int* g_printEditStyle = nullptr;

// Read by SetClassCell at the moment of the write, so it must hold the flags for that cell before
// the call.
int g_violationFlags = 0;
int g_prinaltoMode = 0;

namespace {

bool IsCell(int day, int period) {
    return day >= 1 && day <= g_daysPerCycle && period >= 1 && period <= g_periodsPerDay;
}

// A cell of a row that exists in the table (1..limit) and of the cycle: the
// accessors never reach outside their block, whatever they are given.
bool IsCellOf(const int* grid, int entity, int limit, int day, int period) {
    return grid != nullptr && entity >= 1 && entity <= limit && IsCell(day, period);
}

// Returns a reference, so callers can assign through it. GridIndex counts from 1, hence the - 1;
// the position must have been checked already.
int& Cell(int* grid, int entity, int day, int period) {
    return grid[GridIndex(entity, day, period) - 1];
}

// Tests against the classes in use, not the capacity. Only g_classGrid is tested for null, so the
// state and flag grids must be allocated whenever it is.
bool IsClassCell(int cls, int day, int period) {
    return IsCellOf(g_classGrid, cls, g_classCount, day, period);
}
bool IsTeacherCell(int teacher, int day, int period) {
    return IsCellOf(g_teacherGrid, teacher, g_teacherCount, day, period);
}
bool IsRoomCell(int room, int day, int period) {
    return IsCellOf(g_roomGrid, room, g_roomCount, day, period);
}

// Days that a week clear covers: week 1 of the variable two-week mode is
// days 1..g_firstWeekDays, its week 2 the five days after them.
void WeekDays(int week, int* first, int* last) {
    *first = 1;
    *last = g_daysPerCycle;
    // In any other mode the week number is ignored and the whole cycle is covered. With 6
    // first-week days and a cycle of 10, week 0 gives days 1 to 6, and any other week gives 7 to
    // 11, cut to 10.
    if (g_weekMode == 3) {
        if (week == 0) {
            *last = g_firstWeekDays;
        } else {
            *first = g_firstWeekDays + 1;
            *last = g_firstWeekDays + 5;
        }
    }
    *last = std::min(*last, g_daysPerCycle);
}

}  // namespace

// Writes the piece even where the cell is closed for the school, but leaves that state standing.
// Returns -1 without touching anything when the cell does not exist.
int SetClassCell(int cls, int day, int period, int piece, int state, int flagsMode) {
    if (!IsClassCell(cls, day, period)) return -1;
    Cell(g_classGrid, cls, day, period) = piece;
    NoteClassCellPiece(cls, day, period, piece);
    int& cellState = Cell(g_classCellState, cls, day, period);
    if (cellState != kClosedForSchool) cellState = state;
    int& flags = Cell(g_classCellFlags, cls, day, period);
    if (flagsMode == -1) {
        flags = g_violationFlags;
    } else if (flagsMode == 0 || flagsMode == 1) {
        flags = 0 | g_violationFlags;
    } else {
        // Modes other than -1, 0 and 1 add to the flags already there: 4 in the cell and 1 in
        // g_violationFlags give 5, where those three modes would leave 1.
        flags |= g_violationFlags;
    }
    return 0;
}

int RemovePieceFromClassCell(int cls, int day, int period, int teacher, int room) {
    if (!IsClassCell(cls, day, period)) return -1;
    int& state = Cell(g_classCellState, cls, day, period);
    const int oldState = state;
    // The piece is read before the cell is zeroed because the room call below still needs it.
    const int piece = Cell(g_classGrid, cls, day, period);
    Cell(g_classGrid, cls, day, period) = 0;
    NoteClassCellPiece(cls, day, period, 0);
    // The emptied cell takes a state worked out from its day and period instead of a plain 0. The
    // state it had goes back to the caller.
    state = EmptiedClassCellState(day, period);
    RemovePieceFromTeacherCell(teacher, day, period);
    RemovePieceFromRoomCell(room, day, period, piece);
    return oldState;
}

// Returns the first matching period, or 0 for none, which is never a valid period. Asking for
// piece 0 finds the first empty cell of the day.
int FindPieceInClassDay(int cls, int day, int piece) {
    for (int period = 1; period <= g_periodsPerDay; ++period) {
        if (IsClassCell(cls, day, period) && Cell(g_classGrid, cls, day, period) == piece) {
            return period;
        }
    }
    return 0;
}

int GetStateOfPieceAt(int piece, int day, int period) {
    // Empty cells hold 0, so without this test piece 0 would match the first class that is free
    // then.
    if (piece == 0) return 0;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        if (GetClassCellPiece(cls, day, period) == piece)
            return GetClassCellState(cls, day, period);
    }
    return 0;
}

// Reads up to the capacity g_maxTeachers, while SetTeacherCell accepts only teachers in use. A
// position outside gives 0, the same as an empty cell.
int GetTeacherCellPiece(int teacher, int day, int period) {
    return IsCellOf(g_teacherGrid, teacher, g_maxTeachers, day, period)
               ? Cell(g_teacherGrid, teacher, day, period)
               : 0;
}

int SetTeacherCell(int teacher, int day, int period, int piece, int count) {
    if (!IsTeacherCell(teacher, day, period)) return -1;
    Cell(g_teacherGrid, teacher, day, period) = piece;
    Cell(g_teacherCellCount, teacher, day, period) = count;
    return 0;
}

// The fourth parameter is ignored. The check looks at g_teacherGrid, so g_teacherAttrGrid must be
// allocated along with it.
int SetTeacherCellAttr(int teacher, int day, int period, int, int value) {
    if (!IsTeacherCell(teacher, day, period)) return -1;
    Cell(g_teacherAttrGrid, teacher, day, period) = value;
    return 0;
}

// Gives -1 for a position outside the grid, so callers can tell it from an empty cell's 0, which
// the teacher counterpart does not allow.
int GetRoomCellPiece(int room, int day, int period) {
    return IsRoomCell(room, day, period) ? Cell(g_roomGrid, room, day, period) : -1;
}

int GetRoomCellAttr(int room, int day, int period) {
    return IsRoomCell(room, day, period) ? Cell(g_roomAttrGrid, room, day, period) : -1;
}

int SetRoomCellAttr(int room, int day, int period, int, int value) {
    if (!IsRoomCell(room, day, period)) return -1;
    Cell(g_roomAttrGrid, room, day, period) = value;
    return 0;
}

// The school has a single row, hence entity 1 with limit 1. A position outside is ignored and
// still returns 0.
int SetSchoolCellAttr(int day, int period, int value) {
    if (IsCellOf(g_schoolAttrGrid, 1, 1, day, period))
        Cell(g_schoolAttrGrid, 1, day, period) = value;
    return 0;
}

int GetGradeCellAttr(int grade, int day, int period) {
    return IsCellOf(g_gradeAttrGrid, grade, g_maxGrades, day, period)
               ? Cell(g_gradeAttrGrid, grade, day, period)
               : 0;
}

// Unlike the teacher and room setters, this returns 0 even when the position is outside and
// nothing was stored.
int SetGradeCellAttr(int grade, int day, int period, int, int value) {
    if (IsCellOf(g_gradeAttrGrid, grade, g_maxGrades, day, period)) {
        Cell(g_gradeAttrGrid, grade, day, period) = value;
    }
    return 0;
}

int GetDutyCellAttr(int duty, int day, int period) {
    return IsCellOf(g_dutyAttrGrid, duty, g_maxDuties, day, period)
               ? Cell(g_dutyAttrGrid, duty, day, period)
               : 0;
}

int SetDutyCellAttr(int duty, int day, int period, int, int value) {
    if (IsCellOf(g_dutyAttrGrid, duty, g_maxDuties, day, period)) {
        Cell(g_dutyAttrGrid, duty, day, period) = value;
    }
    return 0;
}

int GetMeetingCellAttr(int meeting, int day, int period) {
    return IsCellOf(g_meetingAttrGrid, meeting, g_maxMeetings, day, period)
               ? Cell(g_meetingAttrGrid, meeting, day, period)
               : 0;
}

int SetMeetingCellAttr(int meeting, int day, int period, int value) {
    if (IsCellOf(g_meetingAttrGrid, meeting, g_maxMeetings, day, period)) {
        Cell(g_meetingAttrGrid, meeting, day, period) = value;
    }
    return 0;
}

int IsCellTried(int cls, int day, int period) {
    if (!IsCellOf(g_triedCells, cls, g_maxClasses, day, period)) return 0;
    return g_triedCells[GridIndex(cls, day, period)];
}

namespace {

// The highest class with a cell marked tried since the last clear: a chain
// marks a few cells of the school's own classes, and a clear of every row
// the grid has room for would write the whole capacity each time.
int g_triedRows = 0;

}  // namespace

int MarkCellTried(int cls, int day, int period) {
    if (IsCellOf(g_triedCells, cls, g_maxClasses, day, period)) {
        g_triedCells[GridIndex(cls, day, period)] = 1;
        // ClearTriedCells zeroes only up to this row, so a mark set without raising it could
        // survive the clear.
        g_triedRows = std::max(g_triedRows, cls);
    }
    return 0;
}

int ClearTriedCells() {
    if (g_triedCells != nullptr) {
        // Starts at int 1 to match the indexing of the marks: with 3 rows of 60 cells, ints 1 to
        // 180 are zeroed.
        std::fill_n(g_triedCells + 1, g_cellsPerCycle * std::min(g_triedRows, g_maxClasses), 0);
    }
    g_triedRows = 0;
    return 0;
}

int ClearPrintContentRow(int row) {
    // Classes, rooms and teachers can all be the rows here, so the largest of the three capacities
    // is the limit.
    const int rows = std::max({g_maxClasses, g_maxRooms, g_maxTeachers});
    if (g_printEditIndex == nullptr || row < 1 || row > rows) return 0;
    for (int day = 1; day <= g_daysPerCycle; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            Cell(g_printEditIndex, row, day, period) = 0;
            Cell(g_printEditStyle, row, day, period) = 0;
        }
    }
    return 0;
}

void SwapInts(int* a, int* b) {
    std::swap(*a, *b);
}

int ClearClassWeek(int cls, int week) {
    if (g_classGrid == nullptr || cls < 1 || cls > g_classCount) return 0;
    int first, last;
    WeekDays(week, &first, &last);
    for (int day = first; day <= last; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            Cell(g_classGrid, cls, day, period) = 0;
            NoteClassCellPiece(cls, day, period, 0);
            Cell(g_classCellFlags, cls, day, period) = 0;
            int& state = Cell(g_classCellState, cls, day, period);
            // States below -8 survive the clear: -8 becomes 0, -9 stays. The piece and the flags
            // are zeroed either way.
            if (state >= -8) state = 0;
        }
    }
    return 0;
}

int ClearTeacherWeek(int teacher, int week) {
    if (g_teacherGrid == nullptr || teacher < 1 || teacher > g_teacherCount) return 0;
    int first, last;
    WeekDays(week, &first, &last);
    for (int day = first; day <= last; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            Cell(g_teacherGrid, teacher, day, period) = 0;
            int& count = Cell(g_teacherCellCount, teacher, day, period);
            // A negative count is kept although the piece is cleared, so -1 stays -1 while 2
            // becomes 0.
            if (count >= 0) count = 0;
        }
    }
    return 0;
}

int ClearRoomWeek(int room, int week) {
    if (g_roomGrid == nullptr || room < 1 || room > g_roomCount) return 0;
    int first, last;
    WeekDays(week, &first, &last);
    for (int day = first; day <= last; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            Cell(g_roomGrid, room, day, period) = 0;
            int& count = Cell(g_roomCellCount, room, day, period);
            // The limit here is -8, as for class states, and not 0 as for teachers: a room count
            // of -3 is reset, -9 is kept.
            if (count >= -8) count = 0;
        }
    }
    return 0;
}

}  // namespace kvr
