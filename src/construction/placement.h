// Putting pieces onto the board and taking them off: the class cells with
// their states and violation bits, the teacher and room bookings, the
// remaining copies and the placement statistics change together, so that
// a take undoes its put exactly.
#pragma once

namespace kvr {

// Puts a copy of the piece at (day, start) with this penalty (-1 confirms
// it). -1, changing nothing, when the piece is not a head, the run does not
// fit in the day, no copy is left for the day's week, or a class cell of
// the run (or of its week-2 mirror) already holds a piece; else 0.
int PutPiece(int piece, int day, int start, int penalty, int draw);
// The same; draw 2 repaints the cells on the given assignment board.
int PutPieceEx(int piece, int day, int start, int penalty, int draw, void* board);

// Takes the copy of the piece that stands at (day, period). For a single
// cell regular piece the state the cell had, for other pieces 0; -1 when
// the piece is not a head, the cell is outside the cycle or does not hold
// the piece.
int TakePiece(int piece, int day, int period, int draw);
int TakePieceEx(int piece, int day, int period, int draw, void* board);
// The start of the run that the last TakePiece took, for the manual board.
extern int g_takenRunStart;

// First period of the run of the piece standing in the class cell; the
// period itself for an empty cell or when no run of the piece's length
// contains it.
int FindRunStart(int cls, int day, int period);
// The same search for a given piece and length in one class's day.
int FindRunStartOf(int piece, int cls, int day, int period, int length);

// A piece read from a timetable file: writes it into the class grid only
// (every class row, every period of the run, and the mirror cells), each
// row stopping at the first cell that already holds a piece. 0 or -1.
int LoadPieceIntoGrid(int piece, int day, int start, int state);
// Writes the class cells of a piece that stands booked already, with this
// penalty and the current violation word, and counts it. 0 or -1.
int RestorePieceCounting(int piece, int day, int start, int penalty);

// Calls book(teacher, room) for each booking the piece makes in one period
// (invalid numbers included; the grid accessors refuse them).
template <class Book>
void ForEachBooking(int piece, Book book);

}  // namespace kvr

#include "construction/placement_bookings.h"
