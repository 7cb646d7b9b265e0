// What the master data changed since the board was built, redone before the
// board is read.
#pragma once

namespace kvr {

// Runs the rebuild g_rebuildNeeded asks for, as a timetable screen does when
// it opens: 1 the blocked times and a rescore, 2 the links and a rescore, 3
// the board built anew with every placement it holds put back by piece
// code. True when a step ran; after a level 2 or 3 *result holds its result
// (pieces left to place plus unresolved references).
bool RunPendingRebuild(int* result = nullptr);

}  // namespace kvr
