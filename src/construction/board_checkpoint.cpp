/*
 * Saves and writes back the class cells, and measures a week so that the boards before and after a
 * pass can be compared. A restore needs an earlier Take on a board of the same size, and it ends
 * in a rescore because only pieces and states are kept.
 */
#include "construction/board_checkpoint.h"

#include <algorithm>

#include "construction/class_day_subjects.h"
#include "construction/improvement_pass.h"
#include "construction/penalty_checks.h"
#include "construction/rescore.h"
#include "construction/swap_cells.h"
#include "construction/week_cells.h"
#include "data/class_cell_members.h"
#include "data/grids.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace kvr {

void BoardCheckpoint::Take() {
    const std::size_t cells = static_cast<std::size_t>(g_classCount) * g_cellsPerCycle;
    pieces_.assign(g_classGrid, g_classGrid + cells);
    states_.assign(g_classCellState, g_classCellState + cells);
}

void BoardCheckpoint::Restore() const {
    const std::size_t cells = static_cast<std::size_t>(g_classCount) * g_cellsPerCycle;
    // Leaves the board alone when nothing was taken or the number of cells has changed since.
    if (pieces_.size() != cells) return;
    std::copy(pieces_.begin(), pieces_.end(), g_classGrid);
    // The copy bypasses the per-cell change notes, so what was remembered about the old grid must
    // go before the rescore can read it.
    ForgetAllClassCellMembers();
    ForgetClassDaySubjects();
    std::copy(states_.begin(), states_.end(), g_classCellState);
    RescoreBoard();
}

namespace {

int Level(int priority) {
    // Keeps the level a valid index of violations: a priority of 120 counts at 99.
    return std::clamp(priority, 0, BoardQuality::kLevels - 1);
}

}  // namespace

// The lunch bit is shared by the lunch break and the double lesson at
// periods 2-3; the subject attribute and the subject pair bits carry the
// level their check gave, which the cell's penalty bounds.
int ViolationPriority(int bit, int state) {
    switch (bit) {
        case kViolLunchOrPeriods23: {
            const int lunch = g_conditionPriority[11];
            const int periods = IsConsidered(14) ? g_conditionPriority[14] : 0;
            // With priorities 40 and 60 and a state of 50 the result is 50: a cell cannot hold a
            // violation heavier than its own penalty.
            return std::min(state, std::max(lunch, periods));
        }
        case VIOLATION_SUBJECT_ATTRIBUTE:
        case VIOLATION_SUBJECT_PAIR:
            return std::min(state, g_absoluteThreshold);
        case kViolSameTeacher:
            return g_conditionPriority[15];
        default:
            for (int condition = 1; condition <= 13; ++condition) {
                // Condition 1 has bit 1, condition 3 bit 4. A bit that matches none gives 0, a
                // level BetterThan does not compare.
                if (bit == 1 << (condition - 1)) return g_conditionPriority[condition];
            }
            return 0;
    }
}

BoardQuality MeasureBoard(int week) {
    BoardQuality quality;
    quality.red = RedUnits(week);
    quality.total = PenaltyTotal(week);
    int firstDay = 1, lastDay = 1;
    SwapWeekDays(week, &firstDay, &lastDay);
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = firstDay; day <= lastDay; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                if (GetClassCellPiece(cls, day, period) <= 0) continue;
                const int state = GetClassCellState(cls, day, period);
                // Free, confirmed and blocked cells (0 or below) add no violations.
                if (state <= 0) continue;
                const int bits = g_classCellFlags[GridIndex(cls, day, period) - 1] & 0xFFFF;
                // A cell with two bits set counts twice, each at its own priority.
                for (int bit = 1; bit <= 0x8000; bit <<= 1) {
                    if ((bits & bit) != 0)
                        ++quality.violations[Level(ViolationPriority(bit, state))];
                }
            }
        }
    }
    return quality;
}

}  // namespace kvr
