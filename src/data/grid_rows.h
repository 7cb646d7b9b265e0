// Grid rows that travel with their records: when a table that owns rows in
// some grids is appended to, reordered or shortened, the same rows of each
// grid change the same way. A row is the g_cellsPerCycle cells of an entity.
#pragma once

#include <initializer_list>

namespace kvr {

using GridList = std::initializer_list<int*>;

void ZeroGridRow(GridList grids, int row);
void SwapGridRows(GridList grids, int a, int b);
// Rotates rows first..last (1-based, inclusive) by one place: up (the row at
// first goes to last) when up is true, else down (last goes to first).
void RotateGridRows(GridList grids, int first, int last, bool up);

}  // namespace kvr
