#include "construction/auto_create.h"

#include <algorithm>

#include "base/host.h"
#include "construction/board_checkpoint.h"
#include "construction/board_state.h"
#include "construction/engine_random.h"
#include "construction/evaluation_memo.h"
#include "construction/improvement_pass.h"
#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "construction/piece_facts.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/push_out.h"
#include "construction/rescore.h"
#include "construction/run_progress.h"
#include "construction/week_cells.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "labels/engine_settings.h"

namespace kvr {

int g_autoCreateOption = 1;
int g_swapOption = 0;
int g_stopRedCount = 0;
int g_autoNextDay = 1;
int g_autoNextPeriod = 1;
int g_autoCreatePasses = 0;

namespace {

constexpr int kPenaltyNoneFound = 900;
constexpr int kMaxPasses = 10;
// Repeated swap rounds stop at the latest after this many.
constexpr int kMaxSwapRounds = 20;

SwapRound g_swapRound = RunSwapRound;

// The cell chosen for one copy.
struct Choice {
    bool found = false;
    bool atOnce = false;
    bool pushable = false;
    int day = 0;
    int period = 0;
    int first = 0;
    int penalty = kPenaltyNoneFound;
    int bits = 0;
};

// Evaluates the cells visit hands over, in its order, as one copy's search.
template <class Visit>
Choice Search(int piece, int force, Visit visit) {
    Choice choice;
    const int kind = PieceKind(piece);
    visit([&](int day, int period) {
        int first = piece;
        const int p = EvaluatePairOrder(piece, day, period, &first);
        if (p < 0) return true;
        if (p < g_considerThreshold) {
            choice = Choice{true, true, choice.pushable, day, period, first, 0, 0};
            return false;
        }
        if (p < choice.penalty) {
            choice.found = true;
            choice.day = day;
            choice.period = period;
            choice.first = first;
            choice.penalty = p;
            choice.bits = g_violationFlags;
            if (force == 1 && kind < kPairKindBase) {
                int pushed = 0;
                if (PushOutBlockingPieces(piece, day, period, PieceLength(piece), 0, &pushed) >=
                    0) {
                    choice.pushable = true;
                }
            } else if (force == 1) {
                choice.pushable = true;
            }
        }
        return true;
    });
    return choice;
}

// Puts the copy where the search chose; true when blockers were taken out.
// A copy whose cell cannot take it after all stays to be placed.
bool Place(int piece, int force, const Choice& choice, bool* placed) {
    *placed = false;
    const int kind = PieceKind(piece);
    if (!choice.atOnce && force == 1 && choice.penalty >= g_considerThreshold && choice.pushable &&
        kind < kPairKindBase) {
        g_violationFlags = choice.bits;
        int pushed = 0;
        PushOutBlockingPieces(piece, choice.day, choice.period, PieceLength(piece), 1, &pushed);
        g_violationFlags = 0;
        const int penalty = EvaluatePlacementWithPartner(piece, choice.day, choice.period);
        // An evaluation that still finds no room is never stored (as -1 it
        // would read as confirmed).
        if (penalty >= 0 &&
            PutPieceWithPartner(piece, choice.day, choice.period, penalty, kDrawProgressMap) >= 0) {
            *placed = true;
            ClearTriedCells();
            MarkCellTried(FirstPieceClass(piece), choice.day, choice.period);
        }
        return pushed == 1;
    }
    g_violationFlags = choice.bits;
    int first = piece;
    if (choice.first != piece) {
        // The partner goes first: the halves exchange their kinds.
        const int partner = choice.first;
        std::swap(g_pieces[piece - 1].kind, g_pieces[partner - 1].kind);
        g_piecesModified = 1;
        first = partner;
    }
    *placed = PutPieceWithPartner(first, choice.day, choice.period, choice.penalty,
                                  kDrawProgressMap) >= 0;
    return false;
}

int WeekDays(int week) {
    if (g_weekMode == 2) return g_firstWeekDays;
    if (g_weekMode == 3) return week == 1 ? 5 : g_firstWeekDays;
    return g_daysPerCycle;
}

int DayOffset(int week) {
    return g_weekMode == 3 && week == 1 ? g_firstWeekDays : 0;
}

int CopiesOfWeek(int piece, int week) {
    if (g_remainingCounts == nullptr || piece < 1 || piece > g_pieceCount) return 0;
    const int word = g_remainingCounts[piece - 1];
    return week == 1 ? (word >> 8) & 0xFF : word & 0xFF;
}

bool IsReleased(int piece) {
    return (g_pieces[piece - 1].work2 & PIECE_MARK_RELEASED) != 0;
}

void ReturnImpossible(int week, int group) {
    int* stats = g_placementStats[week][group];
    stats[kStatUndecided] += stats[kStatImpossible];
    stats[kStatImpossible] = 0;
}

// Asked once a cancel request is seen: true when the run is to stop.
bool StopRequested() {
    return ConfirmStop("自動作成を中止しますか。", "自動作成");
}

// Swap rounds: a round that leaves the week worse is taken back; repeated
// rounds go on only while each makes the week better (BoardQuality).
void RunSwapRounds(int week) {
    BoardQuality quality = MeasureRescoredWeek(week);
    BoardCheckpoint checkpoint;
    for (int round = 0, toggle = 0; round < kMaxSwapRounds; ++round, toggle ^= 1) {
        checkpoint.Take();
        const int result = g_swapRound(toggle, week);
        // The round's own recount is not what the week is judged by.
        const BoardQuality now = MeasureRescoredWeek(week);
        if (quality.BetterThan(now)) {
            checkpoint.Restore();
            break;
        }
        if (g_swapOption == 1 || result == 0 || result == -1) break;
        if (now.red <= g_stopRedCount || !now.BetterThan(quality)) break;
        quality = now;
    }
}

}  // namespace

void SetSwapRound(SwapRound round) {
    g_swapRound = round != nullptr ? round : RunSwapRound;
}

int RunSwapRoundInUse(int toggle, int week) {
    return g_swapRound(toggle, week);
}

BoardQuality MeasureRescoredWeek(int week) {
    // A recount leaves a clash red on whichever of its pieces the teacher
    // or room cell happens to name, so the same cells can count
    // differently; a rescore puts the pieces back in the order of the
    // cells.
    RescoreBoard();
    return MeasureBoard(week);
}

int AutoPlacePiece(int piece, int force, int week) {
    if (!IsPieceHead(piece)) return 99;
    const int days = WeekDays(week);
    const int periods = g_periodsPerDay;
    const int cells = g_weekMode >= 2 ? days * periods : g_cellsPerCycle;
    const int offset = DayOffset(week);
    if (FirstPieceClass(piece) <= 0) return 99;
    const int copies = CopiesOfWeek(piece, week);
    if (copies == 0 || cells <= 0) return 0;
    int length = 0, hours = 0, week2Hours = 0;
    GetPieceHours(piece, &length, &hours, &week2Hours);
    const int weekHours = week == 1 ? week2Hours : hours;
    // Copies may be left over from a changed subject: no hours, no stride.
    const int stride = weekHours > 0 ? days / weekHours : 0;
    const int r = CreationRandom().Next() % cells;
    int day = r / periods + 1;
    int period = r % periods + 1;
    bool took = false;
    for (int copy = 0; copy < copies; ++copy) {
        const Choice choice = Search(piece, force, [&](auto evaluate) {
            int d = day, p = period;
            for (int n = 0; n < g_cellsPerCycle; ++n) {
                if (!evaluate(offset + d, p)) return;
                if (++p > periods) {
                    p = 1;
                    if (++d > days) d = 1;
                }
            }
        });
        if (!choice.found) return -1;
        bool placed = false;
        took = Place(piece, force, choice, &placed) || took;
        if (!placed) return -1;
        day = choice.day - offset;
        period = choice.period + 2;
        if (period > periods) {
            period -= periods;
            if (++day > days) day = 1;
        }
        day += stride;
        if (day > days) day -= days;
    }
    g_autoNextDay = offset + day;
    g_autoNextPeriod = period;
    return took ? 1 : 0;
}

int AutoPlaceSaturdayPiece(int piece, int force) {
    constexpr int kSaturday = 6;
    if (!IsPieceHead(piece) || IsSpecialSubjectPiece(piece)) return 99;
    const int attribute = PieceAttribute(piece);
    if (attribute != 9 && attribute != 29) return 99;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        if (FindPieceInClassDay(cls, kSaturday, piece) > 0) return 99;
    }
    if (FirstPieceClass(piece) <= 0) return -1;
    const int periods = g_periodsPerDay;
    const int start = g_autoNextPeriod >= 1 && g_autoNextPeriod <= periods ? g_autoNextPeriod : 1;
    const Choice choice = Search(piece, force, [&](auto evaluate) {
        for (int n = 0; n < periods; ++n) {
            if (!evaluate(kSaturday, (start - 1 + n) % periods + 1)) return;
        }
    });
    if (!choice.found) return -1;
    bool placed = false;
    const bool took = Place(piece, force, choice, &placed);
    if (!placed) return -1;
    g_autoNextPeriod = choice.period;
    return took ? 1 : 0;
}

int AutoPlaceOne(int, int piece, int force, int week) {
    const int w = g_weekMode == 3 && week == 1 ? 1 : 0;
    if (CopiesOfWeek(piece, w) == 0) return -1;
    int result = -1;
    if (g_autoCreateOption == 1) {
        result = AutoPlacePiece(piece, force, w);
    } else if (g_autoCreateOption == 2) {
        result = AutoPlaceSaturdayPiece(piece, force);
    }
    if (result != -1) return result;
    if (PieceKind(piece) != kRegularKind) {
        const int units = g_pieces[piece - 1].classRows * PieceLength(piece);
        int* stats = g_placementStats[w][1];
        if (stats[kStatUndecided] >= units) {
            stats[kStatUndecided] -= units;
            stats[kStatImpossible] += units;
        }
    }
    return -1;
}

int CopyWeekOneToWeekTwo() {
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = 1; day <= 5; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                const int piece = GetClassCellPiece(cls, day, period);
                const int state = GetClassCellState(cls, day, period);
                if (piece <= 0 || state < 0) continue;
                // A run is copied from its first period only.
                if (FindRunStart(cls, day, period) != period) continue;
                const int target = day + g_firstWeekDays;
                if (GetClassCellPiece(cls, target, period) != 0) continue;
                bool open = true;
                for (int k = 1;; ++k) {
                    const int c = PieceClassAt(piece, k);
                    if (c < 0) break;
                    if (c > 0 && GetClassCellState(c, target, period) < 0) open = false;
                }
                // Only where the copy may stand: its other classes, its run
                // and its partner must find their week-2 cells free, and it
                // is scored where it lands.
                if (!open || EvaluatePlacementWithPartner(piece, target, period) < 0) continue;
                const int penalty = EvaluatePlacement(piece, target, period);
                if (penalty < 0) continue;
                PutPieceWithPartner(piece, target, period, penalty, kDrawProgressMap);
            }
        }
    }
    return 1;
}

int RunAutoCreate(int week) {
    const HeldPieceFacts facts;
    const HeldEvaluations evaluations;
    const int w = g_weekMode == 3 && week == 1 ? 1 : 0;
    g_autoNextDay = g_autoNextPeriod = 1;
    // A stop asked for before the run started is not for this run.
    CurrentHost().ClearCancelRequest();
    RunProgress progress;
    g_autoCreatePasses = 0;
    ReturnImpossible(w, 0);
    ReturnImpossible(w, 1);
    bool stopped = false;
    if (g_autoCreateOption == 1 || g_autoCreateOption == 2) {
        if (g_weekMode == 3 && w == 1) CopyWeekOneToWeekTwo();
        ClearTriedCells();
        int limit = g_pieceCount;
        int maxPass = kMaxPasses;
        bool regularSeen = false;
        // Round 0: the passes, restarted over the positions up to a
        // non-regular piece that had to push others out. Round 1, when the
        // positions were limited: the passes over all positions. A forced
        // copy there may take out a copy that the pass has gone by (even one
        // of its own piece), so the pass is repeated while one took
        // something out, at most kMaxPasses times; the last one forces
        // nothing, so every copy that a cell can take stands at the end.
        // The restart over limited positions is not repeated in round 1:
        // non-regular pieces that keep pushing each other out would end
        // every pass before the regular pieces.
        for (int round = 0; round <= 1 && !stopped; ++round) {
            for (int pass = 1; pass <= maxPass && !stopped; ++pass) {
                ++g_autoCreatePasses;
                ReturnImpossible(w, 1);
                bool anyPlaced = false;
                bool anyPushed = false;
                bool restart = false;
                for (int j = 1; j <= limit; ++j) {
                    progress.Step(j, limit);
                    if (StopRequested()) {
                        stopped = true;
                        break;
                    }
                    const int piece = g_pieceOrder[j - 1];
                    if (!IsPieceHead(piece) || IsReleased(piece)) continue;
                    const bool regular = PieceKind(piece) == kRegularKind;
                    if (regular) regularSeen = true;
                    const int force = !regular && pass != kMaxPasses ? 1 : 0;
                    const int rc = AutoPlaceOne(j, piece, force, w);
                    // Only a copy put on the board counts: a piece the
                    // option does not apply to placed nothing.
                    if (rc == 0 || rc == 1) anyPlaced = true;
                    if (rc == 1) anyPushed = true;
                    if (!regularSeen && rc == 1) {
                        limit = j;
                        maxPass = kMaxPasses;
                        regularSeen = true;
                        restart = true;
                        break;
                    }
                }
                if (restart) {
                    pass = 0;
                    continue;
                }
                if (!anyPlaced) break;
                if (round == 1 && !anyPushed) break;
            }
            if (limit >= g_pieceCount) break;
            limit = g_pieceCount;
            maxPass = kMaxPasses;
            regularSeen = true;
        }
    }
    if (!stopped && (g_swapOption == 1 || g_swapOption == 2)) RunSwapRounds(w);
    return 0;
}

}  // namespace kvr
