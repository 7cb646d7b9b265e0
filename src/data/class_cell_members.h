// An index of the classes whose cell at a day and period holds a piece
// naming a teacher, or a room: releasing a teacher's or a room's cell looks
// for the first class still using it, and with the index that costs the
// classes that use it, not every class of the school.
//
// The index follows the class grid through the writers that report to it
// (the grid's setters and the engine's puts and takes). A cell found to
// hold another piece than the index thinks is brought up to date on the
// spot; writes that may have added pieces behind its back (a relink, a
// rescore, a board put back from a checkpoint) make it start afresh from
// the grid.
#pragma once

#include "base/hot_inline.h"

namespace kvr {

// The piece in the first class (in class order) whose cell at (day, period)
// holds a piece naming this teacher, or this room, among the members that
// GetPieceTeacher, or GetPieceRoom, lists from k = 1 up to the first -1;
// 0 when none does. day and period must be a cell of the cycle.
int FirstClassPieceNamingTeacher(int day, int period, int teacher);
int FirstClassPieceNamingRoom(int day, int period, int room);

// The class cell now holds this piece (0 empty). An emptied cell keeps its
// entry, so only a piece put there is noted; the test is inline, since
// every take empties cells.
void NotePieceInClassCell(int cls, int day, int period, int piece);
KVR_HOT_INLINE void NoteClassCellPiece(int cls, int day, int period, int piece) {
    if (piece != 0) NotePieceInClassCell(cls, day, period, piece);
}
// The class grid or the links from pieces to their teachers and rooms may
// have changed in any way: the index is built again when next asked.
void ForgetAllClassCellMembers();

}  // namespace kvr
