// The class cells of a run, read straight from the grid: the fit checks and
// the puts ask for them on every trial of a swap search, and the plain
// askers would test the bounds of every cell and read the grid's shape
// again after every write.
#pragma once

#include "construction/piece_facts.h"
#include "data/grids.h"
#include "data/tables.h"

namespace kvr {

enum class RunRowsWalk { kNotWalked, kStopped, kWalked };

// For a piece the run holds facts of and a run of length cells from
// (day, period) inside the grid's days and periods: calls each(cls, at) for
// every class row of the piece that names a class of the table, in order,
// with at the grid offset of the class's first cell of the run, until each
// returns false. kNotWalked, calling nothing, for any other piece or run.
template <class Each>
inline RunRowsWalk WalkRunRows(int piece, int day, int period, int length, Each each) {
    const PieceFacts* f = piece_detail::HeldFacts(piece);
    const int days = g_daysPerCycle;
    const int periods = g_periodsPerDay;
    if (f == nullptr || g_classGrid == nullptr || day < 1 || day > days || period < 1 ||
        period + length - 1 > periods) {
        return RunRowsWalk::kNotWalked;
    }
    const int classes = g_classCount;
    const int* members = piece_detail::g_heldPieceFacts->MembersFrom(f->classesAt);
    for (int k = 0; k < f->classCount; ++k) {
        const int cls = members[k];
        if (cls < 1 || cls > classes) continue;
        if (!each(cls, GridIndex(cls, day, period, days, periods) - 1))
            return RunRowsWalk::kStopped;
    }
    return RunRowsWalk::kWalked;
}

}  // namespace kvr
