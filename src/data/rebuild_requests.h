// How table changes tell the timetable side what to redo: a rebuild level
// that only rises until the timetable screens consume it, and a relink
// request for the next save of all master data.
#pragma once

#include "data/tables.h"

namespace kvr {

// Records were added or deleted: the whole build is reset.
inline void RequestFullRebuild() {
    g_rebuildNeeded = 3;
}

// A piece, class, teacher or room row was deleted: the rows after it moved
// up, and the grids name them by their old positions until the full rebuild
// puts every piece back by its code. A row appended moves nothing, and a
// board holding changes not handed on is still written as it stands.
inline void RequestRebuildAfterRowsMoved() {
    g_rebuildNeeded = 3;
    g_gridRowsMoved = 1;
}

// Raises the level to at least this one; a pending higher level stays.
inline void RaiseRebuildNeeded(int level) {
    if (g_rebuildNeeded < level) g_rebuildNeeded = level;
}

inline void RequestRelink() {
    g_relinkNeeded = 1;
}

}  // namespace kvr
