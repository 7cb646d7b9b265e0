#include "data/row_delete_watch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "data/code.h"
#include "data/exam_timetable.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"

namespace kvr {

namespace {

using StoredCode = std::array<char, kCodeLength>;

template <class Rec>
std::vector<StoredCode> CodesOf(const Rec* rows, int count) {
    std::vector<StoredCode> codes;
    if (rows == nullptr) return codes;
    codes.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        StoredCode code;
        std::memcpy(code.data(), rows[n].code, kCodeLength);
        codes.push_back(code);
    }
    return codes;
}

// A delete keeps the order of the rows it leaves: the rows of now are the
// rows of before with some taken out, and each row of before is found by
// walking both in step. A code repeated in a table (the continuation rows
// of pieces) can pair with the wrong one of its kind, never with a head.
template <class Rec>
RowMap Follow(const std::vector<StoredCode>& before, const Rec* rows, int count) {
    std::vector<int> to(before.size(), 0);
    int now = 0;
    for (std::size_t old = 0; old < before.size(); ++old) {
        if (rows != nullptr && now < count &&
            std::memcmp(rows[now].code, before[old].data(), kCodeLength) == 0) {
            to[old] = ++now;
        }
    }
    return RowMap(std::move(to));
}

struct TakenCodes {
    std::vector<StoredCode> pieces, classes, teachers, rooms;
};

int g_depth = 0;
TakenCodes g_before;

// Who put right what others read hear first, the screens' followers last.
enum class Turn { kFirst, kCore, kLast };

struct Watching {
    RowDeleteWatcher* watcher;
    Turn turn;
};

std::vector<Watching>& Watchers() {
    static std::vector<Watching> watchers;
    return watchers;
}

void Watch(RowDeleteWatcher* watcher, Turn turn) {
    auto& watchers = Watchers();
    for (const Watching& w : watchers) {
        if (w.watcher == watcher) return;
    }
    auto at = watchers.begin();
    while (at != watchers.end() && at->turn <= turn) ++at;
    watchers.insert(at, {watcher, turn});
}

// A watcher may stop watching while it is told.
std::vector<RowDeleteWatcher*> WatchersNow() {
    std::vector<RowDeleteWatcher*> now;
    for (const Watching& w : Watchers()) now.push_back(w.watcher);
    return now;
}

// The first rows rows of an array of rows of length values follow their
// records; the rows left over at the end take the value left.
void FollowRows(int* values, int length, int rows, const RowMap& map, int left) {
    if (values == nullptr || length <= 0 || !map.Moved()) return;
    int kept = 0;
    for (int old = 1; old <= rows; ++old) {
        const int now = map(old);
        if (now < 1) continue;
        kept = now;
        if (now == old) continue;
        // Rows only move up, and in order: a forward copy never reads a row
        // it has written.
        std::copy(values + (old - 1) * length, values + old * length, values + (now - 1) * length);
    }
    std::fill(values + kept * length, values + rows * length, left);
}

// Rows of an entity grid follow their records; the rows left are emptied.
void FollowEntityRows(int* grid, const RowMap& map) {
    FollowRows(grid, g_cellsPerCycle, map.oldCount(), map, 0);
}

void FollowPieces(int* grid, int rows, const RowMap& pieces) {
    if (grid == nullptr || g_cellsPerCycle <= 0 || !pieces.Moved()) return;
    for (int* cell = grid; cell != grid + rows * g_cellsPerCycle; ++cell) {
        if (*cell > 0) *cell = pieces(*cell);
    }
}

// The compare grids hold the compared timetable by the rows of the tables:
// they follow the delete as the board's grids do.
void FollowCompareGrids(const RowMoves& moves) {
    FollowEntityRows(g_compareClassGrid, moves.classes);
    FollowEntityRows(g_compareTeacherGrid, moves.teachers);
    FollowEntityRows(g_compareRoomGrid, moves.rooms);
    FollowPieces(g_compareClassGrid, moves.classes.oldCount(), moves.pieces);
    FollowPieces(g_compareTeacherGrid, moves.teachers.oldCount(), moves.pieces);
    FollowPieces(g_compareRoomGrid, moves.rooms.oldCount(), moves.pieces);
}

// The program-wide arrays of chosen rows whose entries stand for the rows
// of one table: the screens' and the print selection's classes, teachers
// and rooms.
void FollowRowFlags(const RowMoves& moves) {
    struct Follows {
        int kind;
        const RowMap& rows;
    };
    const Follows follows[] = {
        {2, moves.classes},  {5, moves.classes},  {8, moves.classes},
        {3, moves.teachers}, {6, moves.teachers}, {9, moves.teachers},
        {4, moves.rooms},    {7, moves.rooms},    {10, moves.rooms},
    };
    for (const Follows& f : follows) {
        // The rows that moved up leave their entries to rows not in use,
        // which a row added later finds chosen, as a new table's rows are.
        FollowRows(g_rowFlagArrays[f.kind], 1,
                   std::min(f.rows.oldCount(), g_rowFlagLengths[f.kind]), f.rows, 1);
    }
}

// The exam timetable holds a row of slots per class and the supervising
// teachers by their positions.
void FollowExamCells(const RowMoves& moves) {
    if (g_examSubjects == nullptr || g_examSupervisors == nullptr) return;
    const RowMap& classes = moves.classes;
    for (int* cells : {g_examSubjects, g_examSupervisors})
        FollowRows(cells, kExamSlotsPerRow, classes.oldCount(), classes, 0);
    if (!moves.teachers.Moved()) return;
    const int rows = std::max(classes.oldCount(), g_classCount);
    for (int* cell = g_examSupervisors; cell != g_examSupervisors + ExamCellIndex(rows, 0);
         ++cell) {
        if (*cell > 0) *cell = moves.teachers(*cell);
    }
}

}  // namespace

bool RowMap::Moved() const {
    for (std::size_t n = 0; n < to_.size(); ++n) {
        if (to_[n] != static_cast<int>(n) + 1) return true;
    }
    return false;
}

void WatchRowDeletes(RowDeleteWatcher* watcher) {
    Watch(watcher, Turn::kCore);
}

void WatchRowDeletesFirst(RowDeleteWatcher* watcher) {
    Watch(watcher, Turn::kFirst);
}

void StopWatchingRowDeletes(const RowDeleteWatcher* watcher) {
    std::erase_if(Watchers(), [watcher](const Watching& w) { return w.watcher == watcher; });
}

RowDeleteFollower::RowDeleteFollower(std::function<void(const RowMoves&)> follow)
    : follow_(std::move(follow)) {
    Watch(this, Turn::kLast);
}

RowDeleteFollower::~RowDeleteFollower() {
    StopWatchingRowDeletes(this);
}

void RowDeleteFollower::AfterRowsMoved(const RowMoves& moves) {
    if (follow_) follow_(moves);
}

RowDeleteScope::RowDeleteScope() {
    if (g_depth++ > 0) return;
    g_before = {CodesOf(g_pieces, g_pieceCount), CodesOf(g_classes, g_classCount),
                CodesOf(g_teachers, g_teacherCount), CodesOf(g_rooms, g_roomCount)};
    for (RowDeleteWatcher* watcher : WatchersNow()) watcher->BeforeRowsMove();
}

RowDeleteScope::~RowDeleteScope() {
    if (--g_depth > 0) return;
    const RowMoves moves{Follow(g_before.pieces, g_pieces, g_pieceCount),
                         Follow(g_before.classes, g_classes, g_classCount),
                         Follow(g_before.teachers, g_teachers, g_teacherCount),
                         Follow(g_before.rooms, g_rooms, g_roomCount)};
    g_before = {};
    if (!moves.Moved()) return;
    FollowCompareGrids(moves);
    FollowRowFlags(moves);
    FollowExamCells(moves);
    for (RowDeleteWatcher* watcher : WatchersNow()) watcher->AfterRowsMoved(moves);
}

}  // namespace kvr
