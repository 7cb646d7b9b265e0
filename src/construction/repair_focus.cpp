/*
 * Flags the red class cells from the live grids and, while a holder exists, limits chain starts to
 * those newly red.
 */
#include "construction/repair_focus.h"

#include <cstddef>

#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace kvr {

namespace {

bool g_focused = false;
std::vector<char> g_focus;

}  // namespace

std::vector<char> RedClassCells() {
    const std::size_t cells = static_cast<std::size_t>(g_classCount) * g_cellsPerCycle;
    std::vector<char> red(cells);
    for (std::size_t i = 0; i < cells; ++i) {
        red[i] = g_classGrid[i] > 0 && g_classCellState[i] >= g_absoluteThreshold;
    }
    return red;
}

HeldRepairFocus::HeldRepairFocus(const std::vector<char>& before) {
    g_focus = RedClassCells();
    // A cell red both times is dropped; cells past the end of a shorter snapshot keep their flag.
    for (std::size_t i = 0; i < g_focus.size() && i < before.size(); ++i) {
        if (before[i] != 0) g_focus[i] = 0;
    }
    g_focused = true;
}

HeldRepairFocus::~HeldRepairFocus() {
    g_focused = false;
    g_focus.clear();
}

bool InRepairFocus(int cls, int day, int period) {
    if (!g_focused) return true;
    // GridIndex counts from 1; an index of 0 would wrap to a huge value and fail the bound.
    const std::size_t i = static_cast<std::size_t>(GridIndex(cls, day, period) - 1);
    return i < g_focus.size() && g_focus[i] != 0;
}

}  // namespace kvr
