// Whether putting a piece and taking it straight back leaves the board as
// it was. A swap search that ends a trial before anything reads the board
// with the piece put may then spare both steps.
#pragma once

namespace kvr {

// The piece stands on none of the run's cells at (day, start). True when a
// put there (should it succeed) and the take from there straight after
// would leave every class cell, teacher and room booking, remaining copy
// and placement counter exactly as it is now; false wherever they might
// not, the releases of a teacher or room in use picking another piece as
// the one named in its cell among them.
bool PutAndTakeLeaveBoard(int piece, int day, int start);

}  // namespace kvr
