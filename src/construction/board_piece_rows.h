// The rows of the piece lists beside the manual and swap boards: what a
// teacher reads to choose the piece to place, and how many copies of it are
// still to be placed in the shown week.
#pragma once

#include <array>
#include <string>

namespace kvr {

inline constexpr int kBoardPieceColumns = 6;

// Subject, teachers (one-class lists) or classes (the others), room,
// consecutive length, units and the copies left at gridDay's week.
std::array<std::string, kBoardPieceColumns> BoardPieceRow(int piece, bool classList, int gridDay);

// The one-line text of the swap board's piece chooser: the copies left
// first, then the other cells.
std::string BoardPieceChoice(int piece, bool classList, int gridDay);

}  // namespace kvr
