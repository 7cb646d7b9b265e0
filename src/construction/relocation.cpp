/*
 * Moves badly placed pieces to the cheapest other cell of the week by exchanging them with
 * whatever stands there. RelocateRedPieces takes a candidate off the board, FindBestMove tries the
 * cells of the week silently and scores them with ComputeMoveCost, and the chosen exchange is then
 * made again with full evaluation. Occupants move first and the piece last; if a step fails, the
 * earlier ones are undone and the piece returns to its old cell.
 */
#include "construction/relocation.h"

#include <cstring>
#include <vector>

#include "construction/board_state.h"
#include "construction/penalty.h"
#include "construction/penalty_checks.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/swap_cells.h"
#include "construction/week_cells.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/room_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/engine_settings.h"

namespace kvr {

namespace {

// With priorities of 0 or more, one impossible part brings a total to at least 999, past the
// starting limit of 900, so such a target is not chosen. Ordinary costs that add up to 900 are
// turned down too.
constexpr int kImpossible = 999;
constexpr int kNoneFound = 900;
// Cheap trial moves paint nothing.
constexpr int kDrawSilent = 3;

int Priority(int condition) {
    return g_conditionPriority[condition];
}

bool Absolute(int condition) {
    return Priority(condition) >= g_absoluteThreshold;
}

// The piece booked in an entity cell is fixed where its class cell is
// confirmed or blocked.
bool OccupierFixed(int occupier, int day, int period) {
    const int cls = FirstPieceClass(occupier);
    return cls > 0 && GetClassCellState(cls, day, period) < 0;
}

bool IsRealTeacher(int teacher) {
    return teacher >= 1 && teacher <= g_teacherCount &&
           std::memcmp(g_teachers[teacher - 1].code, "T9999", 5) != 0 &&
           std::memcmp(g_teachers[teacher - 1].code, "T9998", 5) != 0;
}

bool IsRealRoom(int room) {
    return room >= 1 && room <= g_roomCount &&
           std::memcmp(g_rooms[room - 1].code, "R9999", 5) != 0 &&
           std::memcmp(g_rooms[room - 1].code, "R9998", 5) != 0;
}

// Two things must hold: the stored state reaches the absolute threshold, and at least one of three
// flag bits is set whose own condition is absolute. A piece that reaches the threshold for other
// reasons stays where it is.
bool IsRelocationCandidate(int cls, int day, int period) {
    const int piece = GetClassCellPiece(cls, day, period);
    if (!IsSwappablePiece(piece)) return false;
    if (GetClassCellState(cls, day, period) < g_absoluteThreshold) return false;
    const int bits = g_classCellFlags[GridIndex(cls, day, period) - 1];
    return ((bits & kViolTeacherBlocked) != 0 && Absolute(2)) ||
           ((bits & kViolRoomBlocked) != 0 && Absolute(7)) ||
           ((bits & kViolLunchOrPeriods23) != 0 && Absolute(11));
}

// Moves the occupants of the target into the source: false, with the
// board restored, when one cannot be put there.
bool MoveOccupants(const Occupants& occupants, int sourceDay, int sourcePeriod, int targetDay,
                   int targetPeriod, int draw, bool evaluate) {
    for (int i = 0; i < occupants.count; ++i) {
        const Occupant& o = occupants.list[i];
        // Occupants keep their place within the run: with target period 2 and source period 5, one
        // at offset 1 goes from 3 to 6.
        const int offset = PositionOffset(o.position);
        TakePiece(o.piece, targetDay, targetPeriod + offset, draw);
        const int penalty =
            evaluate ? EvaluatePlacement(o.piece, sourceDay, sourcePeriod + offset) : 0;
        // Without an evaluation the global would still hold the bits of an earlier one.
        if (!evaluate) g_violationFlags = 0;
        if (penalty < 0 || PutPiece(o.piece, sourceDay, sourcePeriod + offset, penalty, draw) < 0) {
            // This occupant goes back first, then the earlier ones in reverse order, each with the
            // state and flags recorded for it before the move.
            PutAtFreshPenalty(o.piece, targetDay, targetPeriod + offset, o.state, o.flags, draw);
            for (int k = i - 1; k >= 0; --k) {
                const Occupant& back = occupants.list[k];
                const int off = PositionOffset(back.position);
                TakePiece(back.piece, sourceDay, sourcePeriod + off, draw);
                PutAtFreshPenalty(back.piece, targetDay, targetPeriod + off, back.state, back.flags,
                                  draw);
            }
            return false;
        }
    }
    return true;
}

// Undoes a successful MoveOccupants, last occupant first. The exchanged piece must not be standing
// in the target when this runs.
void ReturnOccupants(const Occupants& occupants, int sourceDay, int sourcePeriod, int targetDay,
                     int targetPeriod, int draw) {
    for (int i = occupants.count - 1; i >= 0; --i) {
        const Occupant& o = occupants.list[i];
        const int offset = PositionOffset(o.position);
        TakePiece(o.piece, sourceDay, sourcePeriod + offset, draw);
        PutAtFreshPenalty(o.piece, targetDay, targetPeriod + offset, o.state, o.flags, draw);
    }
}

// Marks the whole run in the rows of all classes of the piece, cut off at the end of the day. A
// class number of 0 is skipped, a negative one ends the list.
void MarkCellsDone(int piece, int day, int start, std::vector<char>* done) {
    const int length = PieceLength(piece) < 1 ? 1 : PieceLength(piece);
    for (int k = 1;; ++k) {
        const int cls = PieceClassAt(piece, k);
        if (cls < 0) return;
        if (cls == 0 || cls > g_classCount) continue;
        for (int p = start; p < start + length && p <= g_periodsPerDay; ++p) {
            (*done)[static_cast<std::size_t>(GridIndex(cls, day, p) - 1)] = 1;
        }
    }
}

}  // namespace

// Adds a priority for each teacher or room clash in each period of the run: a teacher booked in
// both periods of a two-period piece costs 80 at priority 40. An unavailable cell forbids the move
// when its condition is absolute and adds nothing otherwise.
int ComputeMoveCost(int piece, int day, int period) {
    const int length = PieceLength(piece) < 1 ? 1 : PieceLength(piece);
    int md = 0, mp = 0;
    if (g_weekMode == 2 && day == 6 && GetMirrorCell(day, period, &md, &mp) == 0 &&
        mp + length - 1 > g_periodsPerDay) {
        return kImpossible;
    }
    if (period + length - 1 > g_periodsPerDay) return kImpossible;
    if (length == 2 && period == 2 && Absolute(14)) return kImpossible;
    // The run crosses lunch when it starts at or before the last period ahead of the break and
    // ends after it. With lunch after period 5 and length 2, start 5 is refused, while 4 and 6
    // pass.
    if (length >= 2 && period <= g_lunchAfterPeriod && g_lunchAfterPeriod < period + length - 1 &&
        Absolute(11)) {
        return kImpossible;
    }
    int cost = 0;
    int teacher = 0;
    for (int k = 1; GetPieceTeacher(k, piece, &teacher) != -1; ++k) {
        if (!IsRealTeacher(teacher)) continue;
        for (int p = period; p < period + length; ++p) {
            const int attr = GetTeacherCellAttr(teacher, day, p);
            if ((attr < -8 || attr > 0) && Absolute(2)) return kImpossible;
            if (GetTeacherCellCount(teacher, day, p) > 0) {
                // A fixed piece cannot be moved away, so this clash rules the cell out whatever
                // the priorities are.
                if (OccupierFixed(GetTeacherCellPiece(teacher, day, p), day, p)) {
                    return kImpossible;
                }
                cost += Priority(1);
            }
        }
    }
    int room = 0;
    for (int k = 1; GetPieceRoom(k, piece, &room) != -1; ++k) {
        if (!IsRealRoom(room)) continue;
        for (int p = period; p < period + length; ++p) {
            const int attr = GetRoomCellAttr(room, day, p);
            if (attr < -8 && Absolute(7)) return kImpossible;
            if (attr > 0 && Absolute(6)) return kImpossible;
            if (GetRoomCellCount(room, day, p) >= g_rooms[room - 1].capacity) {
                if (OccupierFixed(GetRoomCellPiece(room, day, p), day, p)) return kImpossible;
                cost += Priority(6);
            }
        }
    }
    return cost;
}

int FindBestMove(int piece, int sourceDay, int sourcePeriod, int week, int* targetDay,
                 int* targetPeriod) {
    int best = kNoneFound;
    int firstDay = 1, lastDay = 1;
    SwapWeekDays(week, &firstDay, &lastDay);
    const bool twoPeriods = IsTwoPeriodPiece(piece);
    // The trial moves must not show in the statistics or the work flags.
    const int modified = g_timetableModified;
    // A cost of 0 ends the search early, and among equal costs the first cell found wins.
    for (int td = firstDay; td <= lastDay && best != 0; ++td) {
        for (int tp = 1; tp <= g_periodsPerDay && best != 0; ++tp) {
            if (td == sourceDay && tp == sourcePeriod) continue;
            // A shift by one period would overlap the source run, which the occupants need: in a
            // move from 3-4 to 4-5 both sides would claim 4. The last period is left out because
            // the second half would not fit.
            if (twoPeriods &&
                ((td == sourceDay && (tp == sourcePeriod + 1 || tp == sourcePeriod - 1)) ||
                 tp >= g_periodsPerDay)) {
                continue;
            }
            Occupants occupants;
            if (!CollectOccupants(piece, td, tp, &occupants)) continue;
            if (!MoveOccupants(occupants, sourceDay, sourcePeriod, td, tp, kDrawSilent, false)) {
                continue;
            }
            int total = 0;
            for (int i = 0; i < occupants.count; ++i) {
                const Occupant& o = occupants.list[i];
                total +=
                    ComputeMoveCost(o.piece, sourceDay, sourcePeriod + PositionOffset(o.position));
            }
            // Costed while the occupants are still away, so that their bookings at the target do
            // not count against the piece.
            total += ComputeMoveCost(piece, td, tp);
            ReturnOccupants(occupants, sourceDay, sourcePeriod, td, tp, kDrawSilent);
            if (total < best) {
                best = total;
                *targetDay = td;
                *targetPeriod = tp;
            }
        }
    }
    g_timetableModified = modified;
    return best < kNoneFound ? best : -1;
}

int RelocateRedPieces(int week) {
    int firstDay = 1, lastDay = 1;
    SwapWeekDays(week, &firstDay, &lastDay);
    // The cells an occupant was moved into are done: the pass reaches a
    // two-period occupant's second cell and a two-class occupant's second
    // class later, and must not move that occupant a second time.
    std::vector<char> done(static_cast<std::size_t>(g_classCount) * g_cellsPerCycle, 0);
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = firstDay; day <= lastDay; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                if (done[static_cast<std::size_t>(GridIndex(cls, day, period) - 1)] != 0) continue;
                if (!IsRelocationCandidate(cls, day, period)) continue;
                const int piece = GetClassCellPiece(cls, day, period);
                const int start = FindRunStart(cls, day, period);
                // Both are read before the piece is taken off, because the failure paths need them
                // to put it back.
                const int state = GetClassCellState(cls, day, start);
                const int bits = g_classCellFlags[GridIndex(cls, day, start) - 1];
                TakePiece(piece, day, start, kDrawProgressMap);
                int td = 0, tp = 0;
                Occupants occupants;
                // The trials put the board back, so the occupants are collected again for the
                // chosen cell. If MoveOccupants fails it has already undone its own part, and only
                // the piece has to return.
                if (FindBestMove(piece, day, start, week, &td, &tp) < 0 ||
                    !CollectOccupants(piece, td, tp, &occupants) ||
                    !MoveOccupants(occupants, day, start, td, tp, kDrawProgressMap, true)) {
                    PutAtFreshPenalty(piece, day, start, state, bits, kDrawProgressMap);
                    continue;
                }
                const int penalty = EvaluatePlacement(piece, td, tp);
                if (penalty < 0 || PutPiece(piece, td, tp, penalty, kDrawProgressMap) < 0) {
                    // The occupants must leave the source cells before the piece can go back to
                    // them.
                    ReturnOccupants(occupants, day, start, td, tp, kDrawProgressMap);
                    PutAtFreshPenalty(piece, day, start, state, bits, kDrawProgressMap);
                    continue;
                }
                // The moved piece itself is not marked, so it can be picked again if the pass
                // meets it later and it still qualifies.
                for (int i = 0; i < occupants.count; ++i) {
                    const Occupant& o = occupants.list[i];
                    MarkCellsDone(o.piece, day, start + PositionOffset(o.position), &done);
                }
            }
        }
    }
    return 0;
}

}  // namespace kvr
