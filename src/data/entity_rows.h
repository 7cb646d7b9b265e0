// Helpers shared by the tables whose records own grid rows: the grids of
// each kind and the tests their has-blocked-cells sort keys make.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "data/grids.h"

namespace kvr {

inline int* CellsOfRow(int* grid, int row) {
    return grid + static_cast<std::ptrdiff_t>(row - 1) * g_cellsPerCycle;
}

// Whether any cell of the row holds one of the values.
inline bool RowHoldsAny(int* grid, int row, std::initializer_list<int> values) {
    if (grid == nullptr || row < 1) return false;
    const int* cells = CellsOfRow(grid, row);
    for (int c = 0; c < g_cellsPerCycle; ++c) {
        for (int v : values) {
            if (cells[c] == v) return true;
        }
    }
    return false;
}

}  // namespace kvr
