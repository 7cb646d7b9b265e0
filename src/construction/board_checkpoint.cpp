#include "construction/board_checkpoint.h"

#include <algorithm>

#include "construction/improvement_pass.h"
#include "construction/rescore.h"
#include "data/grids.h"
#include "data/tables.h"

namespace kvr {

void BoardCheckpoint::Take() {
    const std::size_t cells = static_cast<std::size_t>(g_classCount) * g_cellsPerCycle;
    pieces_.assign(g_classGrid, g_classGrid + cells);
    states_.assign(g_classCellState, g_classCellState + cells);
}

void BoardCheckpoint::Restore() const {
    const std::size_t cells = static_cast<std::size_t>(g_classCount) * g_cellsPerCycle;
    if (pieces_.size() != cells) return;
    std::copy(pieces_.begin(), pieces_.end(), g_classGrid);
    std::copy(states_.begin(), states_.end(), g_classCellState);
    RescoreBoard();
}

BoardQuality MeasureBoard(int week) {
    return {RedUnits(week), PenaltyTotal(week)};
}

}  // namespace kvr
