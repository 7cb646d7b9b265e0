// Bringing the board up to date after master data changed, at the depth
// that g_rebuildNeeded asks for.
#pragma once

namespace kvr {

// Lifts every piece, rebuilds the derived grids and puts every piece back
// where it stood at its fresh penalty, confirmed pieces first, class row by
// class row (a clash is charged to the piece of the later row); a piece
// that cannot stand any more stays to be placed. The remaining-count flag.
int RescoreBoard();
// Re-evaluates every unconfirmed placed piece where it stands, without
// touching the bookings, and recounts the good/consider/absolute
// statistics. 0.
int RecountPlacementStats();
// Empties the board and builds everything from the pieces: the number of
// unresolved references plus the remaining-count flag.
int ResetTimetableBuild();
// Level 1: blocked times again and a rescore. 0.
int RefreshAvailabilityAndBoard();
// Level 2: links again and a rescore.
int RelinkAndRescoreBoard();

}  // namespace kvr
