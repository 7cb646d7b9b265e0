// What the master data changed since the board was built, redone before the
// board is read. A deleted piece or class leaves the grids naming rows by
// their old positions until the full rebuild puts every piece back by its
// code from the work copy; a file written, compared or exported before that
// names other pieces than the teacher placed.
#pragma once

namespace kvr {

// Runs the rebuild g_rebuildNeeded asks for, as a timetable screen does when
// it opens: 1 the blocked times and a rescore, 2 the links and a rescore, 3
// a fresh build with the work copy read back (when one was written). True
// when a step ran; after a level 2 or 3 *result holds its result (pieces
// left to place plus unresolved references).
bool RunPendingRebuild(int* result = nullptr);

// The full rebuild only, when it is pending after a row delete: what every
// writer, comparer and exporter of the timetable runs first, so that each
// cell names the piece that stands there. Without a row delete the grids
// name every piece rightly and a board's changes not handed on yet are
// written as they stand; a lower level changes no piece's row and is left
// to the next screen (a rescore there may change a cell's state, not its
// piece). True when it ran; *result as above.
bool BringGridsUpToDate(int* result = nullptr);

}  // namespace kvr
