/*
 * Puts, takes and toggles pieces so that the two halves of a pair kind move together. The public
 * puts and takes funnel into one helper each, which handles the named piece first and its partner
 * second, at the start PartnerStart derives from the first; kinds up to kPairKindBase skip the
 * partner step. TogglePieceConfirmed builds on both: it lifts the piece, decides on the emptied
 * cells, puts it back and rescores.
 */
#include "construction/partner_placement.h"

#include "construction/penalty.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/rescore.h"
#include "data/grids.h"
#include "data/tables.h"

namespace kvr {

namespace {

// A penalty other than -1 only says unconfirmed: its value is replaced by a fresh evaluation,
// which for the second half already sees the first one if that was put.
int PutHalf(int piece, int day, int period, int penalty, int draw, void* board) {
    if (penalty != -1) {
        penalty = EvaluatePlacement(piece, day, period);
        // An impossible placement is never stored, least of all as confirmed.
        if (penalty < 0) return -1;
    }
    return PutPieceEx(piece, day, period, penalty, draw, board);
}

int PutWithPartner(int piece, int day, int period, int penalty, int draw, void* board) {
    if (PieceKind(piece) <= kPairKindBase)
        return PutPieceEx(piece, day, period, penalty, draw, board);
    int result = PutHalf(piece, day, period, penalty, draw, board);
    const int partner = FindPartnerPiece(piece);
    if (partner != 0) {
        result = PutHalf(partner, day, PartnerStart(piece, partner, period), penalty, draw, board);
    }
    return result;
}

// handOver: the plain variants tell the manual board which run was taken.
int TakeOne(int piece, int day, int period, int draw, void* board, bool handOver) {
    return handOver ? TakePiece(piece, day, period, draw)
                    : TakePieceEx(piece, day, period, draw, board);
}

int TakeWithPartner(int piece, int day, int period, int draw, void* board, bool handOver) {
    if (PieceKind(piece) <= kPairKindBase)
        return TakeOne(piece, day, period, draw, board, handOver);
    const int length = PieceLength(piece);
    int start = period;
    // The partner's place is counted from the run's start. For a first half on periods 3 and 4
    // taken at 4, the partner would otherwise be sought at 6 instead of 5.
    if (period != 1 && length != 1) {
        start = FindRunStartOf(piece, FirstPieceClass(piece), day, period, length);
    }
    int result = TakeOne(piece, day, start, draw, board, handOver);
    // Kept because taking the partner may overwrite it; the caller is to see the run of the piece
    // it named.
    const int taken = g_takenRunStart;
    const int partner = FindPartnerPiece(piece);
    if (partner != 0) {
        result = TakeOne(partner, day, PartnerStart(piece, partner, start), draw, board, handOver);
    }
    g_takenRunStart = taken;
    return result;
}

}  // namespace

int PutPieceWithPartner(int piece, int day, int period, int penalty, int draw) {
    return PutWithPartner(piece, day, period, penalty, draw, nullptr);
}

int PutPieceWithPartnerEx(int piece, int day, int period, int penalty, int draw, void* board) {
    return PutWithPartner(piece, day, period, penalty, draw, board);
}

int TakePieceWithPartner(int piece, int day, int period, int draw) {
    return TakeWithPartner(piece, day, period, draw, nullptr, true);
}

int TakePieceWithPartnerEx(int piece, int day, int period, int draw, void* board) {
    return TakeWithPartner(piece, day, period, draw, board, false);
}

int TogglePieceConfirmed(int cls, int day, int period) {
    if (cls < 1 || cls > g_classCount) return 1;
    const int piece = GetClassCellPiece(cls, day, period);
    if (piece <= 0) return 0;
    const int start = FindRunStart(cls, day, period);
    const int state = GetClassCellState(cls, day, start);
    // Lifted first so that the evaluations below do not meet the piece's own copy in its cells.
    TakePieceWithPartner(piece, day, start, 0);
    bool confirm = state != -1;
    int penalty = -1;
    if (!confirm) {
        penalty = EvaluatePlacedPiece(piece, day, start, 0);
        // Released only where the pair can stand as a new placement; else the
        // piece goes back confirmed rather than off the board.
        if (penalty < 0 || EvaluatePlacementWithPartner(piece, day, start) < 0) confirm = true;
    }
    if (confirm) {
        // Clears the bits the evaluations above may have left, as a confirmed put evaluates
        // nothing itself.
        g_violationFlags = 0;
        penalty = -1;
    }
    PutPieceWithPartner(piece, day, start, penalty, 0);
    RescoreBoard();
    return 1;
}

}  // namespace kvr
