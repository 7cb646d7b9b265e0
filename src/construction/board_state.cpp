/*
 * Holds the board's shared state and registers the single cell watcher.
 */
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

namespace board_detail {
CellWatcher* g_cellWatcher = nullptr;
}  // namespace board_detail

using board_detail::g_cellWatcher;

void WatchCells(CellWatcher* watcher) {
    g_cellWatcher = watcher;
}

// A screen that closes after another took over must not unregister its successor, hence the
// comparison.
void StopWatchingCells(const CellWatcher* watcher) {
    if (g_cellWatcher == watcher) g_cellWatcher = nullptr;
}

}  // namespace kvr
