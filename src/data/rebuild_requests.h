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

// Raises the level to at least this one; a pending higher level stays.
inline void RaiseRebuildNeeded(int level) {
    if (g_rebuildNeeded < level) g_rebuildNeeded = level;
}

inline void RequestRelink() {
    g_relinkNeeded = 1;
}

}  // namespace kvr
