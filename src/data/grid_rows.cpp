/*
 * Zeroes, swaps and rotates whole rows in a list of grids, so that rows keep step with the records
 * owning them. Null grids are skipped, and rows count from 1. Upper bounds are not checked:
 * callers must pass rows the grids have.
 */
#include "data/grid_rows.h"

#include <algorithm>
#include <cstddef>

#include "data/grids.h"

namespace kvr {

namespace {

std::ptrdiff_t RowStart(int row) {
    return static_cast<std::ptrdiff_t>(row - 1) * g_cellsPerCycle;
}

}  // namespace

void ZeroGridRow(GridList grids, int row) {
    if (row < 1) return;
    for (int* grid : grids) {
        if (grid != nullptr) std::fill_n(grid + RowStart(row), g_cellsPerCycle, 0);
    }
}

void SwapGridRows(GridList grids, int a, int b) {
    if (a < 1 || b < 1 || a == b) return;
    for (int* grid : grids) {
        if (grid != nullptr) {
            std::swap_ranges(grid + RowStart(a), grid + RowStart(a + 1), grid + RowStart(b));
        }
    }
}

// With rows A, B, C, up gives B, C, A and down gives C, A, B; the rows between keep their order.
void RotateGridRows(GridList grids, int first, int last, bool up) {
    if (first < 1 || last <= first) return;
    for (int* grid : grids) {
        if (grid == nullptr) continue;
        int* begin = grid + RowStart(first);
        int* end = grid + RowStart(last + 1);
        if (up) {
            std::rotate(begin, begin + g_cellsPerCycle, end);
        } else {
            std::rotate(begin, end - g_cellsPerCycle, end);
        }
    }
}

}  // namespace kvr
