// What the engine keeps about the board besides the grids: whether the
// timetable changed, how far the build has gone, the placement statistics,
// and the watcher through which a screen sees the cells change.
#pragma once

#include "data/piece_rec.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace kvr {

// Set by every put, take and load; the rebuilds keep it as it was.
extern int g_timetableModified;
// 0 before the first reset of the build, 1 after it, 2 when only the piece
// order must be made again.
extern int g_timetableBuilt;
// The work copy of the timetable exists.
extern int g_tempTimetableSaved;
// Days of the cycle shown (and written) at the moment.
extern int g_daysPerCycleSaved;

// The placement statistics: per week (0, 1), per group (0 regular pieces of
// kind 1, 1 all others) six counters in units of one class row for one
// period.
enum StatCounter {
    kStatUndecided = 0,
    kStatGood = 1,       // below the consider threshold
    kStatConsider = 2,   // from the consider threshold
    kStatAbsolute = 3,   // from the absolute threshold, or a blocked state
    kStatConfirmed = 4,  // -1
    kStatImpossible = 5,
    kStatCounters = 6,
};
extern int g_placementStats[2][2][kStatCounters];

// The counter a cell of this state (or a put at this penalty) counts in.
// Inline, with the group below, since every put and take counts.
inline int StatCounterOfState(int state) {
    if (state == -1) return kStatConfirmed;
    if (state >= 0 && state < g_considerThreshold) return kStatGood;
    if (state >= g_considerThreshold && state < g_absoluteThreshold) return kStatConsider;
    return kStatAbsolute;
}
// 0 for pieces of kind 1, 1 for every other piece.
inline int StatGroupOfPiece(int piece) {
    if (g_pieces == nullptr || piece < 1 || piece > g_pieceCount) return 1;
    return g_pieces[piece - 1].kind == 1 ? 0 : 1;
}

// Draw modes of the put and take operations.
inline constexpr int kDrawProgressMap = 1;
inline constexpr int kDrawBoardView = 2;
// A cell painted empty by a take (its state is then shown as "free").
inline constexpr int kRepaintEmptyState = 99;

// A screen that shows the board implements this to repaint one class cell;
// board is the assignment board the Ex operations name (nullptr otherwise).
// Draw modes other than 1 and 2 never reach it.
class CellWatcher {
  public:
    virtual void CellChanged(int draw, void* board, int cls, int day, int period, int state) = 0;

  protected:
    ~CellWatcher() = default;
};
// The one screen told of cell changes from now on (nullptr: none).
void WatchCells(CellWatcher* watcher);
// Forgets the watcher, if it is still the one told.
void StopWatchingCells(const CellWatcher* watcher);
namespace board_detail {
extern CellWatcher* g_cellWatcher;
}  // namespace board_detail
// Asked on every put and take, mostly with no screen watching: the test is
// inline.
inline void RepaintCell(int draw, void* board, int cls, int day, int period, int state) {
    if ((draw == kDrawProgressMap || draw == kDrawBoardView) &&
        board_detail::g_cellWatcher != nullptr) {
        board_detail::g_cellWatcher->CellChanged(draw, board, cls, day, period, state);
    }
}

}  // namespace kvr
