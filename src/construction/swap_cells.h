// The cells a move of a piece concerns, and which pieces standing there may
// be exchanged into the cells it leaves. A move to (day, period) covers the
// block {first class row, second class row} x {period, period + 1}, its
// cells numbered 0 (first class, period), 1 (first class, period + 1), 2
// (second class, period) and 3 (second class, period + 1); an occupant goes
// to the cell of the same number at the source.
#pragma once

namespace kvr {

// The days a swap or an optimisation pass visits for week 0 or 1.
void SwapWeekDays(int week, int* firstDay, int* lastDay);

// A piece the passes may move at all: a head of kind 1 to 50, not of a
// special subject, at most 2 periods and 2 class rows.
bool IsSwappablePiece(int piece);
// Pieces of two periods (kinds 2, 4, 6 and 8, or any two-period run).
bool IsTwoPeriodPiece(int piece);

struct Occupant {
    int piece = 0;
    int position = 0;  // the linked cell it was found in (0 to 3)
    int state = 0;     // of its first cell before it moved
    int flags = 0;
};

struct Occupants {
    int count = 0;
    Occupant list[4];
};

// Period offset of a linked cell.
inline int PositionOffset(int position) {
    return position % 2;
}

// The pieces standing in the cells the piece needs at (day, period), each
// once, in the order of their cells. False when a needed cell is outside
// the day, confirmed or blocked, or holds a piece that may not be exchanged
// with this one there.
bool CollectOccupants(int piece, int day, int period, Occupants* out);

// CollectOccupants for one piece at many cells: what the piece itself
// answers (its length, kind and the classes of its block) is read once, as
// a swap search asks about every cell of the week.
class OccupantSearch {
  public:
    explicit OccupantSearch(int piece);
    bool Collect(int day, int period, Occupants* out) const;

  private:
    struct Cell {
        int position, row, offset, cls;
    };
    int piece_, length_, rows_, kind_;
    Cell cells_[4] = {};
    int cellCount_ = 0;
};

// Puts a piece at its fresh evaluation there; should the evaluation refuse
// (the board changed under a caller), it goes back at the state and bits it
// had. The result of the put.
int PutAtFreshPenalty(int piece, int day, int start, int fallbackState, int fallbackFlags,
                      int draw);

}  // namespace kvr
