#include "construction/placement.h"

#include <algorithm>
#include <optional>

#include "construction/board_state.h"
#include "construction/class_day_subjects.h"
#include "construction/piece_shape.h"
#include "construction/run_rows.h"
#include "construction/week_cells.h"
#include "data/class_cell_members.h"
#include "data/grids.h"
#include "data/settings.h"

namespace kvr {

int g_takenRunStart = 0;

namespace {

// Empties a class cell: no piece, no violation bits, the emptied state.
int EmptyClassCell(int cls, int day, int period) {
    const int oldState = GetClassCellState(cls, day, period);
    const int state = EmptiedClassCellState(day, period);
    const int at = GridIndex(cls, day, period) - 1;
    NoteClassCellChange(cls, day, period, g_classGrid[at], 0);
    g_classGrid[at] = 0;
    NoteClassCellPiece(cls, day, period, 0);
    g_classCellState[at] = state;
    g_classCellFlags[at] = 0;
    return oldState;
}

// SetClassCell, the day's subject counts told.
void WriteClassCell(int cls, int day, int period, int piece, int state) {
    const int old = GetClassCellPiece(cls, day, period);
    if (SetClassCell(cls, day, period, piece, state, -1) == 0) {
        NoteClassCellChange(cls, day, period, old, piece);
    }
}

bool RunFits(int piece, int day, int start) {
    const int length = PieceLength(piece);
    return IsPieceHead(piece) && length >= 1 && IsBuiltDay(day) && start >= 1 &&
           start + length - 1 <= g_periodsPerDay && FirstPieceClass(piece) > 0;
}

// Every class cell of the run, and of its mirror in week mode 2, is free.
bool RunIsFree(int piece, int day, int start) {
    const int length = PieceLength(piece);
    if (g_weekMode != 2) {
        const int* grid = g_classGrid;
        const RunRowsWalk walk = WalkRunRows(piece, day, start, length, [&](int, int at) {
            for (int i = 0; i < length; ++i) {
                if (grid[at + i] != 0) return false;
            }
            return true;
        });
        if (walk != RunRowsWalk::kNotWalked) return walk == RunRowsWalk::kWalked;
    }
    for (int k = 1;; ++k) {
        const int cls = PieceClassAt(piece, k);
        if (cls < 0) return true;
        if (cls == 0) continue;
        for (int p = start; p < start + length; ++p) {
            if (GetClassCellPiece(cls, day, p) != 0) return false;
            int md = 0, mp = 0;
            if (GetMirrorCell(day, p, &md, &mp) == 0 && GetClassCellPiece(cls, md, mp) != 0) {
                return false;
            }
        }
    }
}

void CountPut(int group, int week, int counter) {
    int* stats = g_placementStats[week][group];
    if (group == 0) {
        --stats[kStatUndecided];
    } else if (stats[kStatUndecided] > 0) {
        --stats[kStatUndecided];
    }
    ++stats[counter];
}

void CountTake(int group, int week, int oldState) {
    int* stats = g_placementStats[week][group];
    ++stats[kStatUndecided];
    --stats[StatCounterOfState(oldState)];
}

// Every put and take books and releases: the walk of the bookings, the
// callback and the grid writers are flattened into one body here and in
// the runs below, rather than calls that pass the captures through memory
// and read the grids' shape again on each.
[[gnu::flatten]] void Book(int piece, int day, int period) {
    ForEachBooking(piece, [&](int teacher, int room) {
        AddPieceToTeacherCell(teacher, day, period, piece);
        AddPieceToRoomCell(room, day, period, piece);
    });
}

[[gnu::flatten]] void Release(int piece, int day, int period) {
    ForEachBooking(piece, [&](int teacher, int room) {
        RemovePieceFromTeacherCell(teacher, day, period);
        RemovePieceFromRoomCell(room, day, period, piece);
    });
}

// Books or releases every period of the run and its mirror cells.
template <class Each>
void ForRunAndMirror(int day, int start, int length, Each each) {
    for (int p = start; p < start + length; ++p) {
        each(day, p);
        int md = 0, mp = 0;
        if (GetMirrorCell(day, p, &md, &mp) == 0) each(md, mp);
    }
}

// The class grids and their shape, read once for a put or a take of a piece
// the run holds facts of: each write through them, and each note to the
// members' index, would otherwise have them read again.
struct ClassGrids {
    int* pieces = g_classGrid;
    int* states = g_classCellState;
    int* flags = g_classCellFlags;
    int days = g_daysPerCycle;
    int periods = g_periodsPerDay;
    int classes = g_classCount;

    int At(int cls, int day, int period) const {
        return GridIndex(cls, day, period, days, periods) - 1;
    }
    // EmptyClassCell on the cell at offset at of a class of the table.
    int Empty(int cls, int day, int period, int at, int emptiedState) const {
        const int oldState = states[at];
        NoteClassCellChange(cls, day, period, pieces[at], 0);
        pieces[at] = 0;
        states[at] = emptiedState;
        flags[at] = 0;
        return oldState;
    }
};

// A put on a board without mirrored cells of a piece the run holds facts
// of, whose classes are all in the table: the fit, the free cells and the
// writes in one walk of the piece's classes, with the grids and their shape
// read once (each write through them, and each note to the members' index,
// would have them read again). The answer of Put; nothing, changing
// nothing, for any other put.
[[gnu::flatten]] std::optional<int> PutHeldRun(int piece, int day, int start, int penalty, int draw,
                                               void* board) {
    const PieceFacts* f = piece_detail::HeldFacts(piece);
    const ClassGrids g;
    if (f == nullptr || g_weekMode == 2 || g.pieces == nullptr) return std::nullopt;
    const int length = f->length;
    if (!f->head || length < 1 || day < 1 || day > g.days || start < 1 ||
        start + length - 1 > g.periods || f->firstClass <= 0) {
        return -1;
    }
    if (GetRemainingCopies(piece, day) == 0) return -1;
    const int* members = piece_detail::g_heldPieceFacts->MembersFrom(f->classesAt);
    const int classCount = f->classCount;
    bool free = true;
    for (int k = 0; k < classCount; ++k) {
        const int cls = members[k];
        if (cls > g.classes) return std::nullopt;
        if (cls < 1 || !free) continue;
        const int* cells = g.pieces + g.At(cls, day, start);
        for (int i = 0; i < length; ++i) {
            if (cells[i] != 0) free = false;
        }
    }
    if (!free) return -1;
    g_timetableModified = 1;
    const int bits = g_violationFlags;
    const int group = StatGroupOfPiece(piece);
    const int week = WeekOfDay(day);
    // A school-wide "no lessons" cell keeps its code, and is counted by it.
    const int penaltyCounter = StatCounterOfState(penalty);
    const int closedCounter = StatCounterOfState(kClosedForSchool);
    for (int k = 0; k < classCount; ++k) {
        const int cls = members[k];
        if (cls < 1) continue;
        const int at = g.At(cls, day, start);
        for (int i = 0; i < length; ++i) {
            NoteClassCellChange(cls, day, start + i, g.pieces[at + i], piece);
            g.pieces[at + i] = piece;
            NoteClassCellPiece(cls, day, start + i, piece);
            int& state = g.states[at + i];
            const bool closed = state == kClosedForSchool;
            if (!closed) state = penalty;
            g.flags[at + i] = bits;
            CountPut(group, week, closed ? closedCounter : penaltyCounter);
            RepaintCell(draw, board, cls, day, start + i, penalty);
        }
    }
    for (int p = start; p < start + length; ++p) Book(piece, day, p);
    AdjustRemainingCopies(piece, day, -1);
    return 0;
}

int Put(int piece, int day, int start, int penalty, int draw, void* board) {
    if (const std::optional<int> held = PutHeldRun(piece, day, start, penalty, draw, board)) {
        return *held;
    }
    if (!RunFits(piece, day, start) || GetRemainingCopies(piece, day) == 0) return -1;
    if (!RunIsFree(piece, day, start)) return -1;
    g_timetableModified = 1;
    const int length = PieceLength(piece);
    const int group = StatGroupOfPiece(piece);
    const int week = WeekOfDay(day);
    for (int k = 1;; ++k) {
        const int cls = PieceClassAt(piece, k);
        if (cls < 0) break;
        if (cls == 0) continue;
        for (int p = start; p < start + length; ++p) {
            WriteClassCell(cls, day, p, piece, penalty);
            int md = 0, mp = 0;
            if (GetMirrorCell(day, p, &md, &mp) == 0) {
                WriteClassCell(cls, md, mp, piece, penalty);
            }
            // Counted by the state the cell keeps, as a take will find
            // it (a school-wide "no lessons" cell keeps its code).
            CountPut(group, week, StatCounterOfState(GetClassCellState(cls, day, p)));
            RepaintCell(draw, board, cls, day, p, penalty);
        }
    }
    ForRunAndMirror(day, start, length, [&](int d, int p) { Book(piece, d, p); });
    AdjustRemainingCopies(piece, day, -1);
    return 0;
}

int TakeSingleCell(int piece, int day, int period, int draw, void* board) {
    const int cls = PieceClassAt(piece, 1);
    if (cls <= 0 || GetClassCellPiece(cls, day, period) != piece) return -1;
    g_timetableModified = 1;
    g_takenRunStart = period;
    AdjustRemainingCopies(piece, day, +1);
    RepaintCell(draw, board, cls, day, period, kRepaintEmptyState);
    const int oldState = EmptyClassCell(cls, day, period);
    int md = 0, mp = 0;
    const bool mirrored = GetMirrorCell(day, period, &md, &mp) == 0;
    if (mirrored && GetClassCellPiece(cls, md, mp) == piece) EmptyClassCell(cls, md, mp);
    ForRunAndMirror(day, period, 1, [&](int d, int p) { Release(piece, d, p); });
    CountTake(StatGroupOfPiece(piece), WeekOfDay(day), oldState);
    return oldState;
}

int TakeRun(int piece, int day, int period, int draw, void* board) {
    const int length = std::max(PieceLength(piece), 1);
    const int first = FirstPieceClass(piece);
    int start = period;
    if (period != 1 && length != 1 && GetClassCellPiece(first, day, period - 1) == piece) {
        start = FindRunStartOf(piece, first, day, period, length);
    }
    if (first <= 0 || GetClassCellPiece(first, day, start) != piece) return -1;
    g_timetableModified = 1;
    g_takenRunStart = start;
    const int end = std::min(start + length - 1, g_periodsPerDay);
    const int group = StatGroupOfPiece(piece);
    const int week = WeekOfDay(day);
    for (int k = 1;; ++k) {
        const int cls = PieceClassAt(piece, k);
        if (cls < 0) break;
        if (cls == 0) continue;
        for (int p = start; p <= end; ++p) {
            if (GetClassCellPiece(cls, day, p) != piece) continue;
            const int oldState = EmptyClassCell(cls, day, p);
            RepaintCell(draw, board, cls, day, p, kRepaintEmptyState);
            int md = 0, mp = 0;
            if (GetMirrorCell(day, p, &md, &mp) == 0 && GetClassCellPiece(cls, md, mp) == piece) {
                EmptyClassCell(cls, md, mp);
            }
            CountTake(group, week, oldState);
        }
    }
    ForRunAndMirror(day, start, end - start + 1, [&](int d, int p) { Release(piece, d, p); });
    AdjustRemainingCopies(piece, day, +1);
    return 0;
}

// TakeSingleCell and TakeRun for a piece the run holds facts of on a board
// without mirrored cells, with the class grids read once (see ClassGrids).
// The answer of TakePlacement; nothing, changing nothing, for any other take.
[[gnu::flatten]] std::optional<int> TakeHeldRun(int piece, int day, int period, int draw,
                                                void* board) {
    const PieceFacts* f = piece_detail::HeldFacts(piece);
    const ClassGrids g;
    if (f == nullptr || g_weekMode == 2 || g.pieces == nullptr) return std::nullopt;
    if (!f->head) return -1;
    if (IsSingleCellRegular(piece)) {
        // The single cell of the piece's first class row, whatever it names.
        const int cls = f->classCount >= 1 ? f->class1 : -1;
        if (cls <= 0 || cls > g.classes) return -1;
        const int at = g.At(cls, day, period);
        if (g.pieces[at] != piece) return -1;
        g_timetableModified = 1;
        g_takenRunStart = period;
        AdjustRemainingCopies(piece, day, +1);
        RepaintCell(draw, board, cls, day, period, kRepaintEmptyState);
        const int oldState = g.Empty(cls, day, period, at, EmptiedClassCellState(day, period));
        Release(piece, day, period);
        CountTake(StatGroupOfPiece(piece), WeekOfDay(day), oldState);
        return oldState;
    }
    const int length = std::max(f->length, 1);
    const int first = f->firstClass;
    if (first <= 0 || first > g.classes) return -1;
    int start = period;
    if (period != 1 && length != 1 && g.pieces[g.At(first, day, period - 1)] == piece) {
        start = FindRunStartOf(piece, first, day, period, length);
    }
    if (g.pieces[g.At(first, day, start)] != piece) return -1;
    g_timetableModified = 1;
    g_takenRunStart = start;
    const int end = std::min(start + length - 1, g.periods);
    const int group = StatGroupOfPiece(piece);
    const int week = WeekOfDay(day);
    const int* members = piece_detail::g_heldPieceFacts->MembersFrom(f->classesAt);
    const int classCount = f->classCount;
    for (int k = 0; k < classCount; ++k) {
        const int cls = members[k];
        if (cls < 1 || cls > g.classes) continue;
        const int at = g.At(cls, day, start);
        for (int p = start; p <= end; ++p) {
            if (g.pieces[at + (p - start)] != piece) continue;
            const int oldState =
                g.Empty(cls, day, p, at + (p - start), EmptiedClassCellState(day, p));
            RepaintCell(draw, board, cls, day, p, kRepaintEmptyState);
            CountTake(group, week, oldState);
        }
    }
    for (int p = start; p <= end; ++p) Release(piece, day, p);
    AdjustRemainingCopies(piece, day, +1);
    return 0;
}

int TakePlacement(int piece, int day, int period, int draw, void* board) {
    if (!IsBuiltDay(day) || !IsPeriodOfDay(period)) return -1;
    if (const std::optional<int> held = TakeHeldRun(piece, day, period, draw, board)) {
        return *held;
    }
    if (!IsPieceHead(piece)) return -1;
    if (IsSingleCellRegular(piece)) return TakeSingleCell(piece, day, period, draw, board);
    return TakeRun(piece, day, period, draw, board);
}

// Writes the piece into the class cells of the run (and their mirrors);
// with stopAtPiece a row ends at the first cell that holds a piece already.
void WriteRun(int piece, int day, int start, int state, bool stopAtPiece, bool count) {
    const int length = std::max(PieceLength(piece), 1);
    const int end = std::min(start + length - 1, g_periodsPerDay);
    const int group = StatGroupOfPiece(piece);
    const int week = WeekOfDay(day);
    for (int k = 1;; ++k) {
        const int cls = PieceClassAt(piece, k);
        if (cls < 0) break;
        if (cls == 0) continue;
        for (int p = start; p <= end; ++p) {
            if (stopAtPiece && GetClassCellPiece(cls, day, p) != 0) break;
            WriteClassCell(cls, day, p, piece, state);
            int md = 0, mp = 0;
            if (GetMirrorCell(day, p, &md, &mp) == 0 &&
                (!stopAtPiece || GetClassCellPiece(cls, md, mp) == 0)) {
                WriteClassCell(cls, md, mp, piece, state);
            }
            if (count) ++g_placementStats[week][group][StatCounterOfState(state)];
        }
    }
}

}  // namespace

int PutPiece(int piece, int day, int start, int penalty, int draw) {
    return Put(piece, day, start, penalty, draw, nullptr);
}

int PutPieceEx(int piece, int day, int start, int penalty, int draw, void* board) {
    return Put(piece, day, start, penalty, draw, board);
}

int TakePiece(int piece, int day, int period, int draw) {
    return TakePlacement(piece, day, period, draw, nullptr);
}

int TakePieceEx(int piece, int day, int period, int draw, void* board) {
    const int taken = g_takenRunStart;
    const int result = TakePlacement(piece, day, period, draw, board);
    g_takenRunStart = taken;
    return result;
}

int FindRunStartOf(int piece, int cls, int day, int period, int length) {
    // A one-period run starts where it is asked about, whatever the day
    // holds: the walk below would find nothing else.
    if (length <= 1) return period;
    int count = 0;
    for (int p = 1; p <= g_periodsPerDay; ++p) {
        if (GetClassCellPiece(cls, day, p) != piece) {
            count = 0;
            continue;
        }
        if (++count < length) continue;
        // A full run: the next period begins the next copy of the piece.
        const int first = p - length + 1;
        if (p >= period && first <= period) return first;
        count = 0;
    }
    return period;
}

int FindRunStart(int cls, int day, int period) {
    const int piece = GetClassCellPiece(cls, day, period);
    if (piece <= 0) return period;
    return FindRunStartOf(piece, cls, day, period, PieceLength(piece));
}

int LoadPieceIntoGrid(int piece, int day, int start, int state) {
    if (!IsPieceHead(piece) || !IsDayOfCycle(day) || !IsPeriodOfDay(start)) return -1;
    g_timetableModified = 1;
    const int flags = g_violationFlags;
    g_violationFlags = 0;
    WriteRun(piece, day, start, state, true, false);
    g_violationFlags = flags;
    return 0;
}

int RestorePieceCounting(int piece, int day, int start, int penalty) {
    if (!IsPieceHead(piece) || !IsDayOfCycle(day) || !IsPeriodOfDay(start)) return -1;
    WriteRun(piece, day, start, penalty, false, true);
    return 0;
}

}  // namespace kvr
