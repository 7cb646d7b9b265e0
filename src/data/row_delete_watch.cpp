#include "data/row_delete_watch.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "data/code.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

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

std::vector<RowDeleteWatcher*>& Watchers() {
    static std::vector<RowDeleteWatcher*> watchers;
    return watchers;
}

// Rows of an entity grid follow their records; the rows left at the end
// are emptied.
void FollowEntityRows(int* grid, const RowMap& map) {
    const int cells = g_cellsPerCycle;
    if (grid == nullptr || cells <= 0 || !map.Moved()) return;
    int kept = 0;
    for (int old = 1; old <= map.oldCount(); ++old) {
        const int now = map(old);
        if (now < 1) continue;
        kept = now;
        if (now == old) continue;
        // Rows only move up, and in order: a forward copy never reads a row
        // it has written.
        std::copy(grid + (old - 1) * cells, grid + old * cells, grid + (now - 1) * cells);
    }
    std::fill(grid + kept * cells, grid + map.oldCount() * cells, 0);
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

}  // namespace

bool RowMap::Moved() const {
    for (std::size_t n = 0; n < to_.size(); ++n) {
        if (to_[n] != static_cast<int>(n) + 1) return true;
    }
    return false;
}

void WatchRowDeletes(RowDeleteWatcher* watcher) {
    auto& watchers = Watchers();
    if (std::find(watchers.begin(), watchers.end(), watcher) == watchers.end())
        watchers.push_back(watcher);
}

void StopWatchingRowDeletes(const RowDeleteWatcher* watcher) {
    auto& watchers = Watchers();
    watchers.erase(std::remove(watchers.begin(), watchers.end(), watcher), watchers.end());
}

RowDeleteScope::RowDeleteScope() {
    if (g_depth++ > 0) return;
    g_before = {CodesOf(g_pieces, g_pieceCount), CodesOf(g_classes, g_classCount),
                CodesOf(g_teachers, g_teacherCount), CodesOf(g_rooms, g_roomCount)};
    // A watcher may stop watching while it is told.
    const std::vector<RowDeleteWatcher*> watchers = Watchers();
    for (RowDeleteWatcher* watcher : watchers) watcher->BeforeRowsMove();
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
    const std::vector<RowDeleteWatcher*> watchers = Watchers();
    for (RowDeleteWatcher* watcher : watchers) watcher->AfterRowsMoved(moves);
}

}  // namespace kvr
