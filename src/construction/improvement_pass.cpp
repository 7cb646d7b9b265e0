/*
 * Walks the week cell by cell and tries to repair each bad cell with a chain of exchanges. A cell
 * passes cheap tests on its stored state first, then a fresh evaluation, and only then starts a
 * chain, in which every link hands the next blocking cell to the one after it. The chains of a
 * pass share one record of tried cells, and g_improveMode must be set before the pass that is to
 * use it, since the pass resets it. Exchanges are made on the live board, so a cancelled pass
 * leaves those already done in place.
 */
#include "construction/improvement_pass.h"

#include <cstdint>

#include "construction/board_state.h"
#include "construction/evaluation_memo.h"
#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "construction/piece_facts.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/relocation.h"
#include "construction/repair_allowance.h"
#include "construction/repair_focus.h"
#include "construction/rescore.h"
#include "construction/run_progress.h"
#include "construction/swap_cells.h"
#include "construction/swap_chain.h"
#include "construction/swap_scoring.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace kvr {

int g_improveMode = 0;

namespace {

// Class, day and period count from 1; a cell of zeros stands for no cell, as before a chain's
// first link.
struct Cell {
    int cls = 0;
    int day = 0;
    int period = 0;
};

// Exchanges the single-cell pieces standing at a and b back.
void ExchangeBack(Cell a, Cell b) {
    const int pa = GetClassCellPiece(a.cls, a.day, a.period);
    const int pb = GetClassCellPiece(b.cls, b.day, b.period);
    // The exchange is dropped with the board untouched when a cell is empty, both hold the same
    // piece, a piece is longer than one period, or a state is negative, which marks a confirmed
    // piece.
    if (pa <= 0 || pb <= 0 || pa == pb) return;
    if (PieceLength(pa) != 1 || PieceLength(pb) != 1) return;
    if (GetClassCellState(a.cls, a.day, a.period) < 0 ||
        GetClassCellState(b.cls, b.day, b.period) < 0) {
        return;
    }
    // States and flags are read while both pieces still stand, as they serve as the fallback when
    // a piece is put down again.
    const int stateA = GetClassCellState(a.cls, a.day, a.period);
    const int flagsA = g_classCellFlags[GridIndex(a.cls, a.day, a.period) - 1];
    const int stateB = GetClassCellState(b.cls, b.day, b.period);
    const int flagsB = g_classCellFlags[GridIndex(b.cls, b.day, b.period) - 1];
    // Both pieces are lifted before either is evaluated, so that neither stands in the other's
    // way.
    TakePiece(pa, a.day, a.period, kDrawProgressMap);
    TakePiece(pb, b.day, b.period, kDrawProgressMap);
    const int na = EvaluatePlacement(pb, a.day, a.period);
    const int nb = na < 0 ? -1 : EvaluatePlacement(pa, b.day, b.period);
    if (na < 0 || nb < 0) {
        // They cannot change places after all: each goes back.
        PutAtFreshPenalty(pa, a.day, a.period, stateA, flagsA, kDrawProgressMap);
        PutAtFreshPenalty(pb, b.day, b.period, stateB, flagsB, kDrawProgressMap);
        return;
    }
    // Evaluated again for its side effect: the evaluation of pa came in between, and the violation
    // flags must be those of pb when it is put down.
    EvaluatePlacement(pb, a.day, a.period);
    PutPiece(pb, a.day, a.period, na, kDrawProgressMap);
    // The value nb was found while pb was still off the board, so pa gets a penalty taken afresh
    // now that pb stands.
    PutAtFreshPenalty(pa, b.day, b.period, stateB, flagsB, kDrawProgressMap);
}

// The blocker of the next link gets a fresh penalty where it stands.
void Refresh(Cell cell) {
    const int piece = GetClassCellPiece(cell.cls, cell.day, cell.period);
    if (piece <= 0 || GetClassCellState(cell.cls, cell.day, cell.period) < 0) return;
    // A piece of several periods is lifted and put down from its first period, whichever of its
    // periods the cell names.
    const int start = FindRunStart(cell.cls, cell.day, cell.period);
    const int state = GetClassCellState(cell.cls, cell.day, start);
    const int flags = g_classCellFlags[GridIndex(cell.cls, cell.day, start) - 1];
    TakePieceWithPartner(piece, cell.day, start, kDrawProgressMap);
    int penalty = EvaluatePlacementWithPartner(piece, cell.day, start);
    // If the evaluation refuses the cell, the old penalty and flags are brought back, so the piece
    // returns to its place in any case.
    if (penalty < 0) {
        penalty = state;
        g_violationFlags = flags;
    }
    PutPieceWithPartner(piece, cell.day, start, penalty, kDrawProgressMap);
}

// An exchange gives fresh states to the pieces it moves only: a piece whose
// clash partner moved away keeps the bad state it had, though nothing is
// wrong with it any more. Moving such a piece repairs nothing and can only
// make the week worse, so a cell is judged by its piece's fresh penalty.
bool StillBad(Cell cell, int threshold) {
    // Tested before Refresh, so a piece that cannot be swapped is not lifted at all.
    if (!IsSwappablePiece(GetClassCellPiece(cell.cls, cell.day, cell.period))) return false;
    Refresh(cell);
    const int start = FindRunStart(cell.cls, cell.day, cell.period);
    const int state = GetClassCellState(cell.cls, cell.day, start);
    // Both limits must be reached: in a swap pass threshold is g_absoluteThreshold, in an
    // optimisation pass it equals g_considerThreshold.
    return state >= g_considerThreshold && state >= threshold;
}

// The cells a pass's chains mark tried. Each chain starts from a table
// cleared of every mark; as nothing else marks cells while a pass goes on,
// a chain after the first need only take back the marks of the one before,
// not clear the whole table. The last chain's marks stay, as a clear leaves
// them until the next.
class TriedMarks {
  public:
    void StartChain() {
        if (!cleared_) {
            ClearTriedCells();
            cleared_ = true;
        }
        for (int i = 0; i < count_; ++i) {
            const Cell c = marked_[i];
            if (grid_detail::IsCellOf(g_triedCells, c.cls, g_maxClasses, c.day, c.period)) {
                g_triedCells[GridIndex(c.cls, c.day, c.period)] = 0;
            }
        }
        count_ = 0;
    }

    // StartChain must run before a chain's first mark, because it sets count_ back to 0. A chain
    // marks its start and at most one cell for each of 10 links, 11 in all, which is exactly the
    // room in marked_.
    void Mark(Cell c) {
        MarkCellTried(c.cls, c.day, c.period);
        marked_[count_++] = c;
    }

  private:
    bool cleared_ = false;
    // The start and one cell for each link.
    Cell marked_[kMaxChainLinks + 1];
    int count_ = 0;
};

// Follows the trouble from cell to cell: each link exchanges the piece at current, and the cell
// TrySwapChain names in next becomes the current one. True as soon as a link's result falls below
// g_considerThreshold; false when no exchange is found, no next cell is named or the links run
// out.
bool RepairChain(TriedMarks& tried, int type, int reverse, int week, int mode, int cls, int day,
                 int period, int* links) {
    const Cell start{cls, day, period};
    int unused = 0;
    if (links == nullptr) links = &unused;
    *links = 0;
    tried.StartChain();
    tried.Mark(start);
    Cell current = start;
    Cell cameFrom;
    for (int link = 0; link < kMaxChainLinks; ++link) {
        // Counted before the attempt, so links that fail are charged as work too.
        ++*links;
        current.period = FindRunStart(current.cls, current.day, current.period);
        const int piece = GetClassCellPiece(current.cls, current.day, current.period);
        if (piece <= 0 || IsSpecialSubjectPiece(piece)) return false;
        // Goes in as the cell the chain came from and comes out as the cell to treat next.
        Cell next = cameFrom;
        int score1 = 0, score2 = 0, td = 0, tp = 0;
        int r = TrySwapChain(current.cls, current.day, current.period, &next.cls, &next.day,
                             &next.period, kDrawProgressMap, 0, mode, &score1, &score2, &td, &tp,
                             reverse, week);
        if (r == -1) return false;
        if (r < g_considerThreshold) return true;
        // A swap pass looks for red cells, so with both scores below g_absoluteThreshold the chain
        // ends, though it does not count as a repair.
        if (type == kPassSwap && score1 < g_absoluteThreshold && score2 < g_absoluteThreshold) {
            return false;
        }
        if (PieceKind(piece) == kRegularKind && score1 >= g_absoluteThreshold &&
            score2 >= g_absoluteThreshold) {
            // Saved before the second attempt overwrites td and tp: this is the cell the first
            // exchange used, needed to undo it if the second attempt finds nothing.
            const Cell target{current.cls, td, tp};
            // The first attempt has overwritten next, so it is set again.
            next = cameFrom;
            r = TrySwapChain(current.cls, current.day, current.period, &next.cls, &next.day,
                             &next.period, kDrawProgressMap, 1, mode, &score1, &score2, &td, &tp,
                             reverse, week);
            if (r == -1) {
                ExchangeBack(current, target);
                return false;
            }
            if (r < g_considerThreshold) return true;
        }
        if (next.cls <= 0 || next.day <= 0 || next.period <= 0) return false;
        // Marked before the next link runs, so that the search can tell this cell has had its
        // turn.
        tried.Mark(next);
        // The exchange just made has changed the surroundings of this piece, so its stored penalty
        // may be out of date.
        Refresh(next);
        cameFrom = current;
        current = next;
    }
    return false;
}

}  // namespace

bool RunRepairChain(int type, int reverse, int week, int mode, int cls, int day, int period,
                    int* links) {
    // A record of its own, so a single chain clears the whole table of tried cells first.
    TriedMarks tried;
    return RepairChain(tried, type, reverse, week, mode, cls, day, period, links);
}

int RunImprovementPass(int type, int reverse, int week) {
    // Both stay held until the function returns, by whichever exit.
    const HeldPieceFacts facts;
    const HeldEvaluations evaluations;
    const int mode = ClassifyModeOf(g_improveMode);
    // Reset at once, so a later pass runs in mode 0 unless its caller sets the mode again.
    g_improveMode = 0;
    const char* text = type == kPassSwap ? "差替を中止しますか。" : "最適化を中止しますか。";
    const char* caption = type == kPassSwap ? "差替" : "最適化";
    int firstDay = 1, lastDay = 1;
    SwapWeekDays(week, &firstDay, &lastDay);
    const int threshold = type == kPassSwap ? g_absoluteThreshold : g_considerThreshold;
    const int periods = g_periodsPerDay;
    const int days = lastDay - firstDay + 1;
    // Steps for the progress display: 20 classes, 5 days and 6 periods make 600.
    const int total = g_classCount * days * periods;
    RunProgress progress;
    int repaired = 0;
    int done = 0;
    TriedMarks tried;
    for (int c = 0; c < g_classCount; ++c) {
        const int cls = reverse == 1 ? g_classCount - c : c + 1;
        for (int d = 0; d < days; ++d) {
            const int day = reverse == 1 ? lastDay - d : firstDay + d;
            for (int i = 0; i < periods; ++i) {
                const int period = reverse == 1 ? periods - i : i + 1;
                progress.Step(++done, total);
                // Cancelling gives -1 even when chains have already repaired cells; the count is
                // dropped but their exchanges stay.
                if (ConfirmStop(text, caption)) return -1;
                if (GetClassCellPiece(cls, day, period) <= 0) continue;
                const int state = GetClassCellState(cls, day, period);
                // The stored state is a cheap first filter; cells that pass it are evaluated
                // afresh in StillBad.
                if (state < g_considerThreshold || state < threshold) continue;
                // Running out of allowance is a normal end, so the count so far is returned, not
                // -1.
                if (RepairAllowanceSpent()) return repaired;
                if (!InRepairFocus(cls, day, period)) continue;
                // Comes last because it lifts the piece and puts it down again.
                if (!StillBad({cls, day, period}, threshold)) continue;
                int links = 0;
                if (RepairChain(tried, type, reverse, week, mode, cls, day, period, &links)) {
                    ++repaired;
                }
                // The charge is links times the cells of one class's week: 3 links over 5 days of
                // 6 periods cost 90. The cast makes the product 64 bits wide.
                ChargeRepairWork(static_cast<std::int64_t>(links) * days * periods);
                // Read again, since the chain may have left another piece here or none.
                const int now = GetClassCellPiece(cls, day, period);
                // The second period of a two-period piece is part of the
                // chain just run.
                if (now > 0 && IsTwoPeriodPiece(now) && i + 1 < periods) {
                    ++i;
                    // The skipped period counts as done, so the progress still ends at total.
                    ++done;
                }
            }
        }
    }
    return repaired;
}

int RunSwapRound(int, int week) {
    g_improveMode = 3;
    RelocateRedPieces(week);
    const int result = RunImprovementPass(kPassSwap, 0, week);
    // Runs after a cancelled pass too, as its exchanges have already changed the board.
    RecountPlacementStats();
    return result;
}

int RedUnits(int week) {
    // Week 1 picks the second set of counts, any other value the first. The figures are those of
    // the last recount.
    const int w = week == 1 ? 1 : 0;
    return g_placementStats[w][0][kStatAbsolute] + g_placementStats[w][1][kStatAbsolute];
}

int PenaltyTotal(int week) {
    int firstDay = 1, lastDay = 1;
    SwapWeekDays(week, &firstDay, &lastDay);
    int total = 0;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = firstDay; day <= lastDay; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                if (GetClassCellPiece(cls, day, period) <= 0) continue;
                const int state = GetClassCellState(cls, day, period);
                // Confirmed cells, with a negative state, add nothing: states 5, -1 and 3 give 8.
                // The sum goes by cell, so a piece over two periods adds the state of both.
                if (state > 0) total += state;
            }
        }
    }
    return total;
}

}  // namespace kvr
