/*
 * Keeps the pairing of two pieces inside the kind field of their head rows, so there is no
 * separate pair table to keep in step. Lookups and counts scan all the heads and compare kind %
 * 100, which drops the relation's 100. Changes that touch a row end in Changed, which marks the
 * table modified and asks for a full rebuild.
 */
#include "data/piece_pairs.h"

#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/rebuild_requests.h"
#include "data/tables.h"

namespace kvr {

namespace {

bool IsHeadRow(int row) {
    return row >= 1 && row <= g_pieceCount && IsPieceHeadRow(g_pieces[row - 1]);
}

void Changed() {
    g_piecesModified = 1;
    RequestFullRebuild();
}

// Starting at 50 makes a table without pairs count 0 pairs and start its next pair at 51.
int LargestPairValue() {
    int largest = 50;
    for (int row = 1; row <= g_pieceCount; ++row) {
        if (!IsHeadRow(row)) continue;
        const int value = g_pieces[row - 1].kind % 100;
        if (value > largest) largest = value;
    }
    return largest;
}

}  // namespace

// Both values of a pair give the same number: 53 and 54 give 4 / 2 and 5 / 2, which is 2.
int PairNumberOfKind(int kind) {
    const int value = kind % 100;
    return value > 50 ? (value - 49) / 2 : 0;
}

bool IsPairedKind(int kind) {
    return PairNumberOfKind(kind) > 0;
}

int CountPiecePairs() {
    return (LargestPairValue() - 50) / 2;
}

int NextPairValue() {
    return 51 + 2 * PairNumberOfKind(LargestPairValue());
}

// The value overwrites the piece's own kind; DissolvePiecePair computes that kind anew later.
int StorePiecePair(int first, int second, int value) {
    if (!IsHeadRow(first) || !IsHeadRow(second) || first == second) return -1;
    g_pieces[first - 1].kind = value;
    g_pieces[second - 1].kind = value + 1;
    Changed();
    return 0;
}

int DissolvePiecePair(int n) {
    if (n < 1) return 0;
    const int firstValue = 49 + 2 * n;
    int changed = 0;
    for (int row = 1; row <= g_pieceCount; ++row) {
        if (!IsHeadRow(row)) continue;
        PieceRec& piece = g_pieces[row - 1];
        const int value = piece.kind % 100;
        if (value == firstValue || value == firstValue + 1) {
            piece.kind = ComputePieceKind(row);
            ++changed;
        } else if (value > firstValue + 1) {
            // Taking 2 off the whole kind keeps the relation: 153 becomes 151.
            piece.kind -= 2;
            ++changed;
        }
    }
    if (changed > 0) Changed();
    return changed;
}

int TogglePiecePairRelation(int n) {
    if (n < 1) return 0;
    int changed = 0;
    for (int row = 1; row <= g_pieceCount; ++row) {
        if (!IsHeadRow(row)) continue;
        PieceRec& piece = g_pieces[row - 1];
        if (!IsPairedKind(piece.kind) || PairNumberOfKind(piece.kind) != n) continue;
        piece.kind += piece.kind < 100 ? 100 : -100;
        ++changed;
    }
    if (changed > 0) Changed();
    return changed;
}

int PiecePairHead(int n, int side) {
    const int wanted = 49 + 2 * n + side;
    for (int row = 1; row <= g_pieceCount; ++row) {
        if (IsHeadRow(row) && g_pieces[row - 1].kind % 100 == wanted) return row;
    }
    return 0;
}

}  // namespace kvr
