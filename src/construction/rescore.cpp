#include "construction/rescore.h"

#include <algorithm>
#include <vector>

#include "construction/availability.h"
#include "construction/board_state.h"
#include "construction/class_day_subjects.h"
#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "construction/penalty_checks.h"
#include "construction/piece_order.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/relink.h"
#include "construction/remaining_counts.h"
#include "construction/week_cells.h"
#include "data/class_cell_members.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr int kPlaceholder = -1;

int Index(int cls, int day, int period) {
    return GridIndex(cls, day, period) - 1;
}

// The pieces of the board as they stood before a rebuild, so that each is
// put back only at the start of a run it filled, never shifted onto the
// next cell of a run it could not fill again.
class BoardMemory {
  public:
    void Take() {
        pieces_.assign(static_cast<std::size_t>(g_classCount) * g_cellsPerCycle, 0);
        for (int cls = 1; cls <= g_classCount; ++cls) {
            for (int day = 1; day <= g_daysPerCycle; ++day) {
                for (int period = 1; period <= g_periodsPerDay; ++period) {
                    At(cls, day, period) = std::max(g_classGrid[Index(cls, day, period)], 0);
                }
            }
        }
    }
    int Piece(int cls, int day, int period) { return At(cls, day, period); }
    void Set(int cls, int day, int period, int piece) { At(cls, day, period) = piece; }
    // The first period of the run of the cell's piece that holds the cell.
    int RunStartOf(int cls, int day, int period) {
        int start = period;
        while (start > 1 && Piece(cls, day, start - 1) == Piece(cls, day, period) &&
               !IsRunStart(cls, day, start)) {
            --start;
        }
        return start;
    }
    // The cell opens a run of its piece (runs of the piece's length, counted
    // from the first period of the day).
    bool IsRunStart(int cls, int day, int period) {
        const int piece = Piece(cls, day, period);
        if (piece <= 0) return false;
        const int length = std::max(PieceLength(piece), 1);
        int count = 0;
        for (int p = 1; p <= period; ++p) {
            count = Piece(cls, day, p) == piece ? count + 1 : 0;
            if (p == period) return count % length == 1 || length == 1;
        }
        return false;
    }

  private:
    int& At(int cls, int day, int period) {
        return pieces_[static_cast<std::size_t>(Index(cls, day, period))];
    }
    std::vector<int> pieces_;
};

bool IsMode3() {
    return g_weekMode == 3;
}

int InitCounts() {
    int flag = InitRemainingCounts(0);
    if (IsMode3()) flag |= InitRemainingCounts(1);
    return flag;
}

void MarkSaturdayPieces() {
    for (int piece = 1; piece <= g_pieceCount; ++piece) {
        if (IsPieceHead(piece)) CheckSaturdayAttribute(piece, 1);
    }
}

// The cells class row by class row, each class's days and periods in turn.
// The pieces go back in this order, each judged against those already back:
// a clash between lessons of two classes is charged to the piece of the
// later row. Once the class list is sorted or moved, the board is therefore
// judged as a load of the data set in the new order judges it.
template <class Each>
void ForEachCell(int lastDay, Each each) {
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = 1; day <= lastDay; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) each(cls, day, period);
        }
    }
}

// A placed piece whose fresh evaluation fails: its placeholder cells are
// written back and the piece taken off properly, so that its bookings are
// released, its copy returns and it counts as undecided.
void LiftFailedPiece(int piece, int day, int start) {
    const int flags = g_violationFlags;
    g_violationFlags = 0;
    RestorePieceCounting(piece, day, start, 0);
    TakePiece(piece, day, start, 0);
    g_violationFlags = flags;
}

}  // namespace

int RescoreBoard() {
    if (g_classGrid == nullptr) return 0;
    // The grid is rewritten here around the writers the index and the
    // counts follow.
    ForgetAllClassCellMembers();
    ForgetClassDaySubjects();
    const int modified = g_timetableModified;
    BoardMemory memory;
    memory.Take();
    ForEachCell(g_daysPerCycle, [](int cls, int day, int period) {
        const int i = Index(cls, day, period);
        g_classCellFlags[i] = g_classGrid[i];
        g_classGrid[i] = 0;
        if (g_classCellState[i] >= 0) g_classCellState[i] = 0;
    });
    for (int t = 1; t <= g_teacherCount; ++t) {
        ClearTeacherWeek(t, 0);
        if (IsMode3()) ClearTeacherWeek(t, 1);
    }
    for (int r = 1; r <= g_roomCount; ++r) {
        ClearRoomWeek(r, 0);
        if (IsMode3()) ClearRoomWeek(r, 1);
    }
    const int flag = InitCounts();
    RebuildAvailability();

    // Week 2 of the fixed two-week mode is refilled by mirroring.
    ForEachCell(LastBuiltDay(), [&](int cls, int day, int period) {
        const int i = Index(cls, day, period);
        const int piece = memory.Piece(cls, day, period);
        if (g_classGrid[i] != 0 || g_classCellState[i] != -1 || piece <= 0) return;
        if (!memory.IsRunStart(cls, day, period)) return;
        g_violationFlags = 0;
        PutPieceWithPartner(piece, day, period, -1, 0);
    });
    ForEachCell(LastBuiltDay(), [&](int cls, int day, int period) {
        const int i = Index(cls, day, period);
        const int piece = memory.Piece(cls, day, period);
        if (g_classGrid[i] != 0 || g_classCellState[i] < 0 || piece <= 0) return;
        if (!memory.IsRunStart(cls, day, period)) return;
        const int penalty = EvaluatePlacementWithPartner(piece, day, period);
        if (penalty >= 0) PutPieceWithPartner(piece, day, period, penalty, 0);
    });
    // Cells whose piece did not come back keep no trace of it.
    ForEachCell(g_daysPerCycle, [](int cls, int day, int period) {
        const int i = Index(cls, day, period);
        if (g_classGrid[i] == 0) g_classCellFlags[i] = 0;
    });
    MarkSaturdayPieces();
    g_timetableModified = modified;
    return flag;
}

int RecountPlacementStats() {
    if (g_classGrid == nullptr) return 0;
    // Placeholders stand in for the pieces until they are written back.
    ForgetClassDaySubjects();
    const int modified = g_timetableModified;
    for (auto& week : g_placementStats) {
        for (auto& group : week) {
            group[kStatGood] = group[kStatConsider] = group[kStatAbsolute] = 0;
        }
    }
    BoardMemory memory;
    memory.Take();
    ForEachCell(g_daysPerCycle, [&](int cls, int day, int period) {
        const int i = Index(cls, day, period);
        const int piece = g_classGrid[i];
        if (piece > 0 && g_classCellState[i] >= 0) {
            g_classCellFlags[i] = piece;
            g_classGrid[i] = kPlaceholder;
            g_classCellState[i] = 0;
            return;
        }
        g_classCellFlags[i] = 0;
        if (piece > 0 && g_classCellState[i] == kClosedForSchool && g_weekMode == 2 &&
            g_firstWeekDays == 6) {
            // A Saturday lesson mirrored into week 2 is written again with
            // its Saturday cell when that one is rescored.
            for (int p = 1; p <= g_periodsPerDay; ++p) {
                int md = 0, mp = 0;
                if (GetMirrorCell(6, p, &md, &mp) != 0 || md != day || mp != period) continue;
                if (GetClassCellState(cls, 6, p) >= 0) {
                    g_classGrid[i] = 0;
                    memory.Set(cls, day, period, 0);
                }
            }
        }
    });
    auto rescore = [&](int cls, int day, int period) {
        const int i = Index(cls, day, period);
        if (g_classGrid[i] != kPlaceholder) return;
        const int piece = g_classCellFlags[i];
        if (piece <= 0 || !memory.IsRunStart(cls, day, period)) return;
        const int penalty = EvaluatePlacedPiece(piece, day, period, 1);
        if (penalty >= 0) {
            RestorePieceCounting(piece, day, period, penalty);
        } else {
            LiftFailedPiece(piece, day, period);
        }
    };
    // Week 2 of the fixed two-week mode holds mirrors, written back with
    // their week-1 cells.
    ForEachCell(LastBuiltDay(), rescore);
    // A placeholder left over belongs to no run that could be evaluated:
    // its piece is taken off as one that failed.
    ForEachCell(g_daysPerCycle, [&](int cls, int day, int period) {
        const int i = Index(cls, day, period);
        if (g_classGrid[i] != kPlaceholder) return;
        const int piece = g_classCellFlags[i];
        if (piece > 0) {
            LiftFailedPiece(piece, day, memory.RunStartOf(cls, day, period));
        }
        if (g_classGrid[i] == kPlaceholder) {
            g_classGrid[i] = 0;
            g_classCellFlags[i] = 0;
        }
    });
    MarkSaturdayPieces();
    g_timetableModified = modified;
    return 0;
}

int ResetTimetableBuild() {
    const int missing = RelinkPieces();
    RebuildAvailability();
    ClearPlacements(0);
    if (IsMode3()) ClearPlacements(1);
    BuildPieceOrder();
    const int flag = InitCounts();
    g_timetableBuilt = 1;
    return missing + flag;
}

int RefreshAvailabilityAndBoard() {
    RebuildAvailability();
    RescoreBoard();
    g_rebuildNeeded = 0;
    return 0;
}

int RelinkAndRescoreBoard() {
    const int missing = RelinkPieces();
    const int flag = RescoreBoard();
    g_rebuildNeeded = 0;
    return missing + flag;
}

}  // namespace kvr
