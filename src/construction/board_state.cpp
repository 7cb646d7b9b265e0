#include "construction/board_state.h"

#include "data/piece_rec.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace kvr {

int g_timetableModified = 0;
int g_timetableBuilt = 0;
int g_tempTimetableSaved = 0;
int g_daysPerCycleSaved = 5;
int g_placementStats[2][2][kStatCounters] = {};

namespace {
CellWatcher* g_cellWatcher = nullptr;
}  // namespace

int StatCounterOfState(int state) {
    if (state == -1) return kStatConfirmed;
    if (state >= 0 && state < g_considerThreshold) return kStatGood;
    if (state >= g_considerThreshold && state < g_absoluteThreshold) return kStatConsider;
    return kStatAbsolute;
}

int StatGroupOfPiece(int piece) {
    if (g_pieces == nullptr || piece < 1 || piece > g_pieceCount) return 1;
    return g_pieces[piece - 1].kind == 1 ? 0 : 1;
}

void WatchCells(CellWatcher* watcher) {
    g_cellWatcher = watcher;
}

void StopWatchingCells(const CellWatcher* watcher) {
    if (g_cellWatcher == watcher) g_cellWatcher = nullptr;
}

void RepaintCell(int draw, void* board, int cls, int day, int period, int state) {
    if ((draw == kDrawProgressMap || draw == kDrawBoardView) && g_cellWatcher != nullptr) {
        g_cellWatcher->CellChanged(draw, board, cls, day, period, state);
    }
}

}  // namespace kvr
