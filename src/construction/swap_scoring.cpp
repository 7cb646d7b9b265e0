/*
 * Scores a trial placement and names the cell that stands in its way. ScorePlacement evaluates the
 * cell, which leaves the violation bits in g_violationFlags; ClassifyViolations reduces them to
 * one condition and a level, and FindBlockingPiece looks for the culprit of that condition. The
 * bits of the evaluation stand in g_violationFlags again on return, whatever the search did to
 * them.
 */
#include "construction/swap_scoring.h"

#include <bit>

#include "construction/engine_notices.h"
#include "construction/penalty.h"
#include "construction/penalty_checks.h"
#include "construction/piece_shape.h"
#include "construction/push_out.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace kvr {

namespace {

// Above the 900 TrySwapChain starts its best from, so a placement without a culprit is never taken
// there.
constexpr int kNoCulprit = 999;
constexpr int kLastPlainCondition = 13;
constexpr int kAttributeCondition = 14;
constexpr int kAttributeBit = 14;

int Level(int priority) {
    if (priority >= g_absoluteThreshold) return 2;
    if (priority >= g_considerThreshold) return 1;
    return 0;
}

bool Absolute(int condition) {
    return g_conditionPriority[condition] >= g_absoluteThreshold;
}

// The culprit's search for a same subject or area walks the first class's
// day, telling the user of a piece without a subject link it meets there
// (once).
bool CulpritSearchMayReport(int piece, int condition, int day, int period) {
    // True keeps ScorePlacement from sparing the search, which would lose the notice.
    if ((condition != 9 && condition != 10) || PieceWithoutSubjectReported()) return false;
    const int cls = FirstPieceClass(piece);
    for (int p = 1; p <= g_periodsPerDay; ++p) {
        const int other = GetClassCellPiece(cls, day, p);
        if (p != period && other > 0 && LacksSubjectLink(other)) return true;
    }
    return false;
}

}  // namespace

// Mode 0 settles for the first absolute violation, mode 1 refuses a second absolute one, and mode
// 2 counts those of level 1 as well.
int ClassifyModeOf(int improveMode) {
    if (improveMode == 3) return 0;
    if (improveMode == 2) return 1;
    return 2;
}

// Returns the level (1 or 2) of the one violation that counts, with its number in condition; 0
// when none counts, -1 for an absolute block, -2 when a second independent violation counts.
int ClassifyViolations(int piece, int* condition, int mode) {
    const int bits = g_violationFlags;
    *condition = 0;
    // Tested before the mode is looked at, so these three refuse the placement even in mode 0.
    if (((bits & kViolTeacherBlocked) != 0 && Absolute(2)) ||
        ((bits & kViolRoomBlocked) != 0 && Absolute(7)) ||
        ((bits & kViolLunchOrPeriods23) != 0 && Absolute(11))) {
        return -1;
    }
    int result = 0;
    unsigned taken = 0;  // bit b for condition b
    // Only the bits that are set are visited, lowest first.
    for (unsigned rest = static_cast<unsigned>(bits) & ((1u << kAttributeBit) - 1); rest != 0;
         rest &= rest - 1) {
        // Conditions are numbered from 1: bits 0x18 are conditions 4 and 5. If 4 counts, 5 is
        // skipped as its consequence; if 4 is below the level the mode asks for, it is not taken
        // and 5 is judged by itself.
        const int bit = std::countr_zero(rest) + 1;
        int level = 0;
        int number = bit;
        if (bit <= kLastPlainCondition) {
            // A violation that follows from one already taken is the same
            // trouble seen twice.
            if (bit == 5 && (taken & 1u << 4) != 0) continue;
            if (bit == 9 && (taken & 1u << 8) != 0) continue;
            if (bit == 10 && (taken & (1u << 8 | 1u << 9)) != 0) continue;
            level = Level(g_conditionPriority[bit]);
        } else {
            // The level of this condition comes from the piece's own attribute, not from the
            // priority table.
            const int attribute = PieceAttribute(piece);
            level = attribute >= 20 ? 2 : attribute != 0 ? 1 : 0;
            number = kAttributeCondition;
        }
        if (level == 0) continue;
        if (mode == 0) {
            if (level != 2) continue;
            *condition = number;
            return 2;
        }
        if (mode == 1 && level != 2) continue;
        if (result != 0) return -2;
        taken |= 1u << bit;
        result = level;
        *condition = number;
    }
    return result;
}

SwapScore ScorePlacement(int piece, int day, int period, int mode, int enough) {
    SwapScore scored;
    scored.penalty = EvaluatePlacement(piece, day, period);
    scored.flags = g_violationFlags;
    if (scored.penalty < 0) {
        scored.score = scored.penalty;
        return scored;
    }
    int condition = 0;
    const int level = ClassifyViolations(piece, &condition, mode);
    // A level of 0 scores 0 even where the penalty is positive; the penalty is still handed back
    // for the put. Levels -1 and -2 become negative scores, which callers treat as a refusal.
    if (level <= 0) {
        scored.score = level;
        g_violationFlags = scored.flags;
        return scored;
    }
    // From enough on the penalty is returned without a blocker, though the search might have given
    // 999; a caller passing enough must treat all such scores alike. Values below 1 switch the
    // shortcut off.
    if (scored.penalty >= enough && enough >= 1 &&
        !CulpritSearchMayReport(piece, condition, day, period)) {
        scored.score = scored.penalty;
        g_violationFlags = scored.flags;
        return scored;
    }
    // Only the search in the neighbouring periods asks for the teacher.
    int teacher = 0, room = 0;
    if (condition == 4) {
        const int subject = PieceSubjectRow(piece);
        if (subject > 0) {
            teacher = g_subjects[subject - 1].teacherIndex;
            room = g_subjects[subject - 1].roomIndex;
        } else {
            PieceTeacherAt(1, piece, &teacher);
            PieceRoomAt(1, piece, &room);
        }
    }
    int cls = 0, d = 0, p = 0;
    // With a penalty of 40, a culprit found gives score 40 and its cell; none found gives 999.
    if (FindBlockingPiece(piece, condition, teacher, room, day, period, 0, &cls, &d, &p) != 0) {
        scored.score = kNoCulprit;
    } else {
        scored.score = scored.penalty;
        scored.blockerClass = cls;
        scored.blockerDay = d;
        scored.blockerPeriod = p;
    }
    // Trial::Move puts the piece straight after scoring it, so the bits must be those of this
    // evaluation.
    g_violationFlags = scored.flags;
    return scored;
}

// The three outputs are written only when a blocker was found; otherwise they keep what the caller
// had in them.
int ScoreDisplacedPiece(int piece, int day, int period, int mode, int* cls, int* blockerDay,
                        int* blockerPeriod) {
    const SwapScore scored = ScorePlacement(piece, day, period, mode);
    if (scored.blockerClass > 0) {
        *cls = scored.blockerClass;
        *blockerDay = scored.blockerDay;
        *blockerPeriod = scored.blockerPeriod;
    }
    return scored.score;
}

int ScoreMovedPiece(int piece, int day, int period, int mode, int* cls, int* blockerDay,
                    int* blockerPeriod) {
    return ScoreDisplacedPiece(piece, day, period, mode, cls, blockerDay, blockerPeriod);
}

}  // namespace kvr
