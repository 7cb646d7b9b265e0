// Which subject names and areas each class's day holds, counted per number
// the run gave them (piece_facts.h): the same-day repeat check asks it on
// every evaluation, and two counts answer what a walk over the day's cells
// with a facts look-up per cell answered before.
//
// The counts live while a run holds its piece facts and follow the class
// grid through the engine's puts and takes. Writers that rewrite the grid
// wholesale (a rescore, a board put back from a checkpoint, cleared weeks,
// relinked pieces) make them count afresh from the grid when next asked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/hot_inline.h"
#include "data/grids.h"

namespace kvr {

namespace class_day_detail {
// Non-null while the counts follow the grid. Each class's day has a block
// of stride counts: one per name number, one per area number, and one for
// the pieces the run holds no facts of.
extern std::uint16_t* g_counts;
extern int g_classRows, g_days, g_periods, g_stride;
extern const int* g_grid;
// Per piece (from 0, unused) the offsets of its name's and its area's count
// in a block; a piece past them counts in the last slot.
struct Slots {
    int name = 0, area = 0;
};
extern const Slots* g_slots;
extern unsigned g_slotCount;
extern Slots g_unknown;
// Per piece and day, the class cells of any class that hold it.
extern std::uint16_t* g_pieceDays;
// Per piece (as the slots, none for 0) and period, a word of the class
// days that hold it at that period, for the evaluation memo to read in
// place of the piece's column in each of its classes' weeks: the XOR of the
// days' keys, which look drawn at random (two different sets of days share
// a word no more often than two numbers drawn at random do). The key of a
// class's day, ordered as the blocks.
extern std::uint64_t* g_columnWords;
extern const std::uint64_t* g_classDayKeys;

KVR_HOT_INLINE const Slots& SlotsOf(int piece) {
    return static_cast<unsigned>(piece) < g_slotCount ? g_slots[piece] : g_unknown;
}
KVR_HOT_INLINE std::uint16_t* Block(int cls, int day) {
    return g_counts + (static_cast<std::size_t>(cls - 1) * g_days + (day - 1)) * g_stride;
}
// Makes the counts when forgotten or when the grid changed shape; false
// when no run holds them.
bool Ready();
}  // namespace class_day_detail

// The class cell (cls, day, period) went from oldPiece to newPiece. Every
// put and take tells it, so it is inline.
KVR_HOT_INLINE void NoteClassCellChange(int cls, int day, int period, int oldPiece, int newPiece) {
    using namespace class_day_detail;
    if (g_counts == nullptr || oldPiece == newPiece) return;
    if (static_cast<unsigned>(cls - 1) >= static_cast<unsigned>(g_classRows) ||
        static_cast<unsigned>(day - 1) >= static_cast<unsigned>(g_days) ||
        static_cast<unsigned>(period - 1) >= static_cast<unsigned>(g_periods)) {
        return;
    }
    const std::size_t classDay = static_cast<std::size_t>(cls - 1) * g_days + (day - 1);
    std::uint16_t* block = g_counts + classDay * g_stride;
    if (oldPiece > 0) {
        const Slots& slots = SlotsOf(oldPiece);
        --block[slots.name];
        --block[slots.area];
        if (static_cast<unsigned>(oldPiece) < g_slotCount) {
            --g_pieceDays[static_cast<std::size_t>(oldPiece) * g_days + (day - 1)];
            g_columnWords[static_cast<std::size_t>(oldPiece) * g_periods + (period - 1)] ^=
                g_classDayKeys[classDay];
        }
    }
    if (newPiece > 0) {
        const Slots& slots = SlotsOf(newPiece);
        ++block[slots.name];
        ++block[slots.area];
        if (static_cast<unsigned>(newPiece) < g_slotCount) {
            ++g_pieceDays[static_cast<std::size_t>(newPiece) * g_days + (day - 1)];
            g_columnWords[static_cast<std::size_t>(newPiece) * g_periods + (period - 1)] ^=
                g_classDayKeys[classDay];
        }
    }
}

// What a class's day holds, as kHoldsName | kHoldsArea | kHoldsPiece: any
// piece whose subject name number is name, any whose area number is area
// (-1 for none), the piece itself, whose own name number is ownName. -1 when
// no run holds the counts or a piece of the day is one the run holds no
// facts of.
constexpr int kHoldsName = 1, kHoldsArea = 2, kHoldsPiece = 4;
KVR_HOT_INLINE int ClassDayHolds(int cls, int day, int piece, int ownName, int name, int area) {
    using namespace class_day_detail;
    if ((g_counts == nullptr || g_grid != g_classGrid || g_classRows != g_classCount ||
         g_days != g_daysPerCycle || g_periods != g_periodsPerDay) &&
        !Ready()) {
        return -1;
    }
    if (static_cast<unsigned>(cls - 1) >= static_cast<unsigned>(g_classRows) ||
        static_cast<unsigned>(day - 1) >= static_cast<unsigned>(g_days) ||
        static_cast<unsigned>(piece) >= g_slotCount) {
        return -1;
    }
    const std::uint16_t* block = Block(cls, day);
    if (block[g_unknown.name] != 0) return -1;
    const int numbers = g_unknown.name / 2;
    int holds = 0;
    if (name >= 0 && block[name] != 0) holds |= kHoldsName;
    if (area >= 0 && block[numbers + area] != 0) holds |= kHoldsArea;
    // A piece on none of the day's cells of any class, or under a name the
    // class's day lacks, is not in it: the walk is for the rest.
    if (g_pieceDays[static_cast<std::size_t>(piece) * g_days + (day - 1)] != 0 &&
        block[ownName] != 0) {
        const int* row = g_classGrid + GridIndex(cls, day, 1, g_days, g_periods) - 1;
        for (int p = 0; p < g_periods; ++p) {
            if (row[p] == piece) return holds | kHoldsPiece;
        }
    }
    return holds;
}

// The column word of a piece at a period of the day; false when no run
// keeps the counts or the run holds no facts of the piece.
KVR_HOT_INLINE bool PieceColumnWord(int piece, int period, std::uint64_t* word) {
    using namespace class_day_detail;
    if ((g_counts == nullptr || g_grid != g_classGrid || g_classRows != g_classCount ||
         g_days != g_daysPerCycle || g_periods != g_periodsPerDay) &&
        !Ready()) {
        return false;
    }
    if (static_cast<unsigned>(piece) >= g_slotCount ||
        static_cast<unsigned>(period - 1) >= static_cast<unsigned>(g_periods)) {
        return false;
    }
    *word = g_columnWords[static_cast<std::size_t>(piece) * g_periods + (period - 1)];
    return true;
}

// The grid may have changed in any way: the counts start afresh when next
// asked.
void ForgetClassDaySubjects();

// Every count equals its recount from the grid (true when none are kept).
bool ClassDaySubjectsMatchGrid();

// The run's outermost piece facts begin and end the counts.
void HoldClassDaySubjects();
void ReleaseClassDaySubjects();

}  // namespace kvr
