// The rows of the piece lists beside the manual and swap boards: what a
// teacher reads to choose the piece to place, and how many copies of it are
// still to be placed in the shown week.
#pragma once

#include <array>
#include <string>

namespace kvr {

inline constexpr int kBoardPieceColumns = 6;

// Subject, teachers (one-class lists) or classes (the others), room,
// consecutive length, then the units and the copies left of gridDay's week:
// a second week of the variable two-week mode has units of its own.
std::array<std::string, kBoardPieceColumns> BoardPieceRow(int piece, bool classList, int gridDay);

// The widths of the manual board list's columns, 150, 100, 100, 50, 50 and
// 40 pixels, each narrowed in proportion when together they would not fit
// in room pixels: the last columns never hide past the list's edge.
std::array<int, kBoardPieceColumns> BoardPieceColumnWidths(int room);

// The one-line text of the swap board's piece chooser: the copies left
// first, then the other cells.
std::string BoardPieceChoice(int piece, bool classList, int gridDay);

}  // namespace kvr
