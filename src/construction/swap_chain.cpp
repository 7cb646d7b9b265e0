#include "construction/swap_chain.h"

#include <algorithm>

#include "construction/engine_notices.h"
#include "construction/penalty.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/reversible_put.h"
#include "construction/swap_cells.h"
#include "construction/swap_scoring.h"
#include "data/grids.h"
#include "data/settings.h"
#include "labels/engine_settings.h"

namespace kvr {

namespace {

constexpr int kNoneFound = 900;
// Violations bound to the day: the same piece, subject or area twice, the
// teacher's daily and consecutive limits.
constexpr int kDayBoundViolations = 0x398;

struct Cell {
    int cls = 0;
    int day = 0;
    int period = 0;
    bool operator==(const Cell&) const = default;
};

// What the occupants' move costs already reaches the best target found:
// whatever the piece would score there, the target is neither a free move
// nor better, so its evaluation is spared. The piece is still scored where
// a piece without a subject link shares its class's day and has not been
// reported, since the search for its blocker is what tells the user.
bool CannotBeatBest(int occupied, int best, int piece, int day) {
    if (occupied < best) return false;
    if (PieceWithoutSubjectReported()) return true;
    const int cls = FirstPieceClass(piece);
    for (int p = 1; p <= g_periodsPerDay; ++p) {
        const int other = GetClassCellPiece(cls, day, p);
        if (other > 0 && LacksSubjectLink(other)) return false;
    }
    return true;
}

// The occupants of a target moved into the source for a trial, and back.
class Trial {
  public:
    Trial(int sourceDay, int sourcePeriod, int targetDay, int targetPeriod, int draw)
        : sourceDay_(sourceDay),
          sourcePeriod_(sourcePeriod),
          targetDay_(targetDay),
          targetPeriod_(targetPeriod),
          draw_(draw) {}

    // Takes each occupant out of the target and puts it at the source:
    // false (with the board restored) when one cannot stand there, or when
    // what they cost already reaches best (CannotBeatBest) before the last
    // one is put: the put and its take back are then spared where they
    // would leave the board as it is.
    bool Move(const Occupants& occupants, int mode, int movingPiece, int best) {
        moved_ = occupants.list;
        for (int i = 0; i < occupants.count; ++i) {
            const Occupant& o = occupants.list[i];
            const int offset = PositionOffset(o.position);
            const int start = sourcePeriod_ + offset;
            TakePiece(o.piece, targetDay_, targetPeriod_ + offset, draw_);
            ++count_;
            // From best on, a score ends the trial whatever it is.
            const SwapScore scored = ScorePlacement(o.piece, sourceDay_, start, mode, best);
            if (scored.score < 0) {
                Retreat(o);
                return false;
            }
            if (scored.score > score_) {
                score_ = scored.score;
                blocker_ = {scored.blockerClass, scored.blockerDay, scored.blockerPeriod};
            }
            // Standing in its target the occupant is seen by the check as
            // it would be at the source, unless it lacks a subject link.
            if (i == occupants.count - 1 && CannotBeatBest(score_, best, movingPiece, targetDay_) &&
                !LacksSubjectLink(o.piece) && PutAndTakeLeaveBoard(o.piece, sourceDay_, start)) {
                // The put would have stood, as the evaluation did, and its
                // take would have left the run's start here.
                g_takenRunStart = start;
                Retreat(o);
                return false;
            }
            if (PutPiece(o.piece, sourceDay_, start, scored.penalty, draw_) < 0) {
                Retreat(o);
                return false;
            }
        }
        return true;
    }

    // Every occupant back in its own cells.
    void Undo() {
        for (int i = count_ - 1; i >= 0; --i) {
            const Occupant& o = moved_[i];
            TakePiece(o.piece, sourceDay_, sourcePeriod_ + PositionOffset(o.position), draw_);
            PutBack(o);
        }
        count_ = 0;
    }

    int score() const { return score_; }
    Cell blocker() const { return blocker_; }

  private:
    // The occupant just taken goes back to its target, the others after it.
    void Retreat(const Occupant& o) {
        PutBack(o);
        --count_;
        Undo();
    }

    void PutBack(const Occupant& o) {
        PutAtFreshPenalty(o.piece, targetDay_, targetPeriod_ + PositionOffset(o.position), o.state,
                          o.flags, draw_);
    }

    int sourceDay_, sourcePeriod_, targetDay_, targetPeriod_, draw_;
    // The occupants moved are the first count_ of the list Move was given.
    const Occupant* moved_ = nullptr;
    int count_ = 0;
    int score_ = 0;
    Cell blocker_;
};

bool SkipTarget(bool twoPeriods, int bits, int day, int start, int targetDay, int targetPeriod) {
    if (targetDay == day && targetPeriod == start) return true;
    if ((bits & kDayBoundViolations) != 0 && targetDay == day) return true;
    if (twoPeriods) {
        if (targetDay == day && (targetPeriod == start + 1 || targetPeriod == start - 1)) {
            return true;
        }
        if (targetPeriod >= g_periodsPerDay) return true;
    }
    return false;
}

}  // namespace

int ExecuteSwap(int piece, int sourceDay, int sourcePeriod, int targetDay, int targetPeriod,
                int draw) {
    Occupants occupants;
    if (!CollectOccupants(piece, targetDay, targetPeriod, &occupants)) return -1;
    for (int i = 0; i < occupants.count; ++i) {
        const Occupant& o = occupants.list[i];
        TakePiece(o.piece, targetDay, targetPeriod + PositionOffset(o.position), draw);
    }
    auto restore = [&](int movedCount) {
        for (int i = 0; i < movedCount; ++i) {
            const Occupant& o = occupants.list[i];
            TakePiece(o.piece, sourceDay, sourcePeriod + PositionOffset(o.position), draw);
        }
        for (int i = 0; i < occupants.count; ++i) {
            const Occupant& o = occupants.list[i];
            PutAtFreshPenalty(o.piece, targetDay, targetPeriod + PositionOffset(o.position),
                              o.state, o.flags, draw);
        }
    };
    const int penalty = EvaluatePlacement(piece, targetDay, targetPeriod);
    if (penalty < 0 || PutPiece(piece, targetDay, targetPeriod, penalty, draw) < 0) {
        restore(0);
        return -1;
    }
    for (int i = 0; i < occupants.count; ++i) {
        const Occupant& o = occupants.list[i];
        const int start = sourcePeriod + PositionOffset(o.position);
        const int own = EvaluatePlacement(o.piece, sourceDay, start);
        if (own < 0 || PutPiece(o.piece, sourceDay, start, own, draw) < 0) {
            TakePiece(piece, targetDay, targetPeriod, draw);
            restore(i);
            return -1;
        }
    }
    return 0;
}

int TrySwapChain(int cls, int day, int period, int* nextClass, int* nextDay, int* nextPeriod,
                 int draw, int strict, int classifyMode, int* score1, int* score2, int* targetDay,
                 int* targetPeriod, int reverse, int week) {
    const int piece = GetClassCellPiece(cls, day, period);
    if (!IsSwappablePiece(piece)) return -1;
    if (reverse == 1 && IsTwoPeriodPiece(piece)) return -1;
    const int start = FindRunStart(cls, day, period);
    const int state = GetClassCellState(cls, day, start);
    // A confirmed piece never moves.
    if (state < 0) return -1;
    const int bits = g_classCellFlags[GridIndex(cls, day, start) - 1];
    const Cell cameFrom{*nextClass, *nextDay, *nextPeriod};
    TakePiece(piece, day, start, draw);

    int best = kNoneFound;
    int bestDay = 0, bestPeriod = 0, bestScore = 0, bestOccupied = 0;
    Cell bestNext;
    int firstDay = 1, lastDay = 1;
    SwapWeekDays(week, &firstDay, &lastDay);
    const bool twoPeriods = IsTwoPeriodPiece(piece);
    const OccupantSearch search(piece);
    Occupants occupants;
    for (int td = firstDay; td <= lastDay; ++td) {
        for (int tp = 1; tp <= g_periodsPerDay; ++tp) {
            if (SkipTarget(twoPeriods, bits, day, start, td, tp)) continue;
            if (!search.Collect(td, tp, &occupants)) continue;
            Trial trial(day, start, td, tp, draw);
            if (!trial.Move(occupants, classifyMode, piece, best)) continue;
            if (CannotBeatBest(trial.score(), best, piece, td)) {
                trial.Undo();
                continue;
            }
            // A score that brings the sum to best takes nothing, whatever it is.
            const int occupied = trial.score();
            const SwapScore moved =
                ScorePlacement(piece, td, tp, classifyMode, std::max(best - occupied, 1));
            if (moved.score < 0) {
                trial.Undo();
                continue;
            }
            if (moved.score == 0 && occupied == 0) {
                g_violationFlags = moved.flags;
                if (PutPiece(piece, td, tp, moved.penalty, draw) < 0) {
                    trial.Undo();
                    continue;
                }
                *score1 = 0;
                *score2 = 0;
                *targetDay = td;
                *targetPeriod = tp;
                *nextClass = *nextDay = *nextPeriod = 0;
                return 0;
            }
            bool take = true;
            if (strict == 1 &&
                (moved.score >= g_absoluteThreshold || occupied >= g_absoluteThreshold)) {
                take = false;
            }
            if (moved.score + occupied >= best || moved.score == occupied) take = false;
            const Cell movedBlocker{moved.blockerClass, moved.blockerDay, moved.blockerPeriod};
            if (take && occupied > moved.score && trial.blocker() == cameFrom) take = false;
            if (take && moved.score > occupied && movedBlocker == cameFrom) take = false;
            if (take) {
                best = moved.score + occupied;
                bestDay = td;
                bestPeriod = tp;
                bestScore = moved.score;
                bestOccupied = occupied;
                bestNext = occupied > moved.score ? trial.blocker() : movedBlocker;
            }
            trial.Undo();
        }
    }
    if (best == kNoneFound || ExecuteSwap(piece, day, start, bestDay, bestPeriod, draw) != 0) {
        PutAtFreshPenalty(piece, day, start, state, bits, draw);
        return -1;
    }
    *nextClass = bestNext.cls;
    *nextDay = bestNext.day;
    *nextPeriod = bestNext.period;
    *score1 = bestScore;
    *score2 = bestOccupied;
    *targetDay = bestDay;
    *targetPeriod = bestPeriod;
    return bestScore + bestOccupied;
}

}  // namespace kvr
