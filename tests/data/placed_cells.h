// What the board holds, for tests that load and place a timetable.
#pragma once

namespace kvr::test {

// The class cells of the board that hold a piece.
int PlacedClassCells();

}  // namespace kvr::test
