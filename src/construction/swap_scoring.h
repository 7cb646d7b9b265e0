// How the exchanges judge a placement: which single condition stands in the
// way (classification), and the score of a piece at a cell together with
// the cell of the piece that causes it.
#pragma once

#include "base/hot_inline.h"
#include "construction/piece_shape.h"

namespace kvr {

// Classification modes: 0 only absolute violations count, 1 the same but a
// second one refuses, 2 both levels count and a second violation refuses.
// Over the bits of the last evaluation (g_violationFlags): 0 nothing that
// counts; 1 or 2 the level of the condition put in *condition; -1 a teacher
// or room unavailability or a lunch-break violation at absolute priority;
// -2 more than one condition where the mode allows one.
int ClassifyViolations(int piece, int* condition, int mode);

// The mode a pass uses for g_improveMode: 3 gives 0, 2 gives 1, else 2.
int ClassifyModeOf(int improveMode);

// A piece scored as a new placement at a cell.
struct SwapScore {
    int score = 0;    // negative: refused; 0 nothing in the way; 999 no culprit found
    int penalty = 0;  // the evaluation, with its bits in flags
    int flags = 0;
    int blockerClass = 0;  // the culprit's cell when one was found
    int blockerDay = 0;
    int blockerPeriod = 0;
};
// enough (from 1) is the score from which the caller makes no difference
// between scores: where the penalty reaches it, the culprit is not looked
// for, unless the search would tell the user of a piece without a subject
// link, and the score is the penalty.
inline constexpr int kEveryScoreCounts = 1 << 30;
SwapScore ScorePlacement(int piece, int day, int period, int mode, int enough = kEveryScoreCounts);

// A lesson piece whose subject link is broken. Asked of every piece of a
// class's day, inline, with the run's facts answering where they can.
KVR_HOT_INLINE bool LacksSubjectLink(int piece) {
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) {
        return !f->special && f->subjectRow == 0;
    }
    return !IsSpecialSubjectPiece(piece) && PieceSubjectRow(piece) == 0;
}

// The two names under which the passes score an occupant at the source and
// the moved piece at the target (the same operation): the score, and the
// culprit's cell when one was found.
int ScoreDisplacedPiece(int piece, int day, int period, int mode, int* cls, int* blockerDay,
                        int* blockerPeriod);
int ScoreMovedPiece(int piece, int day, int period, int mode, int* cls, int* blockerDay,
                    int* blockerPeriod);

}  // namespace kvr
