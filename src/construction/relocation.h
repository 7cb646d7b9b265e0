// The pre-pass of a swap round: red pieces that stand where their teacher
// or room is unavailable, or across the lunch break, move to the cell where
// a quick cost says they, and the pieces they change places with, fit best.
#pragma once

namespace kvr {

// 0.
int RelocateRedPieces(int week);
// The cheapest target of the week for the piece (off the board, its run
// having started at sourceDay, sourcePeriod): the total cost with the
// target, or -1 when none costs below 900.
int FindBestMove(int piece, int sourceDay, int sourcePeriod, int week, int* targetDay,
                 int* targetPeriod);
// A quick cost of the piece at (day, period) without a full evaluation:
// teacher and room clashes and unavailability, lunch and periods 2-3;
// 999 where an absolute condition forbids it.
int ComputeMoveCost(int piece, int day, int period);

}  // namespace kvr
