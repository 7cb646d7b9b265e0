// One link of a repair chain: the piece in a bad cell is moved to the best
// other cell of its classes in the week, the pieces standing there take
// its old cells, and the piece that still causes a violation is named as
// the next link.
#pragma once

namespace kvr {

// Moves the piece standing in (cls, day, period). On entry *next* hold the
// cell the chain came from (0 for none), on return the cell of the piece to
// continue with. strict 1 accepts only exchanges that leave both sides
// below the absolute threshold; reverse passes do not move two-period
// pieces. 0 when an exchange left nothing in the way, else the sum of both
// scores of the exchange made; -1 when the piece stays (or may not move).
int TrySwapChain(int cls, int day, int period, int* nextClass, int* nextDay, int* nextPeriod,
                 int draw, int strict, int classifyMode, int* score1, int* score2, int* targetDay,
                 int* targetPeriod, int reverse, int week);

// Moves the piece (off the board) to the target and the pieces standing
// there into its source cells. 0, or -1 with the board as it was when an
// occupant may not be exchanged or a side cannot stand.
int ExecuteSwap(int piece, int sourceDay, int sourcePeriod, int targetDay, int targetPeriod,
                int draw);

}  // namespace kvr
