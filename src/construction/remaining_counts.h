// Emptying the board and counting the copies of each piece still to place.
#pragma once

namespace kvr {

// Clears week 0 or 1 of every class, teacher and room (blocked values
// stay) and the print-content rows.
void ClearPlacements(int week);

// Copies of every piece for week 0 or 1 from its hours and consecutive
// length, and the undecided statistics of that week. 1 when some counted
// piece has length 0 or hours that are not a whole multiple of it, else 0.
// Pieces whose links are broken get no copies and are not counted.
int InitRemainingCounts(int week);

}  // namespace kvr
