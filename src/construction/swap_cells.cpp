#include "construction/swap_cells.h"

#include "construction/penalty.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr int kHighestExchangeKind = 8;

int ClassRows(int piece) {
    return g_pieces[piece - 1].classRows < 1 ? 1 : g_pieces[piece - 1].classRows;
}

bool IsTwoClassKind(int kind) {
    return kind >= 5 && kind <= 8;
}

// The kinds of the moving piece and of an occupant fit each other.
bool KindsFit(int moving, int occupant) {
    if (moving == occupant || occupant == 1 || occupant == 3) return true;
    if (moving == 6 || moving == 8) return true;
    // Kinds two apart share a shape: 1 and 3, 2 and 4, 5 and 7, 6 and 8.
    const int low = moving < occupant ? moving : occupant;
    return (moving - occupant == 2 || occupant - moving == 2) &&
           (low == 1 || low == 2 || low == 5 || low == 6);
}

// Where an occupant of this kind may sit in the block.
bool PositionFits(int kind, int position) {
    if (kind == 2 || kind == 4) return position == 0 || position == 2;
    if (kind == 5 || kind == 7) return position == 0 || position == 1;
    if (kind == 6 || kind == 8) return position == 0;
    return true;
}

// The class rows of both pieces name the same classes.
bool SameClasses(int a, int b) {
    const int a1 = PieceClassAt(a, 1), a2 = PieceClassAt(a, 2);
    const int b1 = PieceClassAt(b, 1), b2 = PieceClassAt(b, 2);
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

// IsSwappablePiece for a piece the run holds facts of, asked of every
// piece a swap search meets: the facts answer all but the kind and the
// class rows with a look-up.
inline bool IsSwappableHeld(const PieceFacts& f, int piece) {
    if (!f.head || f.special) return false;
    const int kind = g_pieces[piece - 1].kind;
    return kind >= 1 && kind <= kPairKindBase && f.length >= 1 && f.length <= 2 &&
           ClassRows(piece) <= 2 && f.firstClass > 0;
}

bool Listed(const Occupants& occupants, int piece) {
    for (int i = 0; i < occupants.count; ++i) {
        if (occupants.list[i].piece == piece) return true;
    }
    return false;
}

}  // namespace

void SwapWeekDays(int week, int* firstDay, int* lastDay) {
    *firstDay = 1;
    if (g_weekMode == 2) {
        *lastDay = g_firstWeekDays;
    } else if (g_weekMode == 3) {
        *firstDay = week == 1 ? g_firstWeekDays + 1 : 1;
        *lastDay = week == 1 ? g_firstWeekDays + 5 : g_firstWeekDays;
    } else {
        *lastDay = g_daysPerCycle;
    }
    if (*lastDay > g_daysPerCycle) *lastDay = g_daysPerCycle;
}

bool IsSwappablePiece(int piece) {
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) return IsSwappableHeld(*f, piece);
    if (!IsPieceHead(piece) || IsSpecialSubjectPiece(piece)) return false;
    const int kind = PieceKind(piece);
    const int length = PieceLength(piece);
    return kind >= 1 && kind <= kPairKindBase && length >= 1 && length <= 2 &&
           ClassRows(piece) <= 2 && FirstPieceClass(piece) > 0;
}

bool IsTwoPeriodPiece(int piece) {
    const int kind = PieceKind(piece);
    return kind == 2 || kind == 4 || kind == 6 || kind == 8 || PieceLength(piece) == 2;
}

OccupantSearch::OccupantSearch(int piece)
    : piece_(piece), length_(PieceLength(piece)), rows_(ClassRows(piece)), kind_(PieceKind(piece)) {
    for (int position = 0; position < 4; ++position) {
        const int row = position / 2 + 1;
        const int offset = PositionOffset(position);
        if (row > rows_ || offset >= length_) continue;
        const int cls = PieceClassAt(piece, row);
        if (cls <= 0) continue;
        cells_[cellCount_++] = {position, row, offset, cls};
    }
}

bool OccupantSearch::Collect(int day, int period, Occupants* out) const {
    out->count = 0;
    const int piece = piece_;
    const int length = length_;
    const int rows = rows_;
    const int moving = kind_;
    for (int c = 0; c < cellCount_; ++c) {
        const auto [position, row, offset, cls] = cells_[c];
        const int p = period + offset;
        if (p > g_periodsPerDay) return false;
        // A cell outside the grid reads as empty.
        if (!grid_detail::IsCellOf(g_classGrid, cls, g_classCount, day, p)) continue;
        const int at = GridIndex(cls, day, p) - 1;
        const int state = g_classCellState[at];
        if (state < 0) return false;
        const int occupant = g_classGrid[at];
        if (occupant == 0 || Listed(*out, occupant)) continue;
        if (occupant == piece) return false;
        const PieceFacts* facts = piece_detail::HeldFacts(occupant);
        if (facts != nullptr ? !IsSwappableHeld(*facts, occupant) : !IsSwappablePiece(occupant)) {
            return false;
        }
        const int kind = PieceKind(occupant);
        if (kind > kHighestExchangeKind) return false;
        if (!KindsFit(moving, kind) || !PositionFits(kind, position)) return false;
        if (IsTwoClassKind(moving) && IsTwoClassKind(kind) && !SameClasses(piece, occupant)) {
            return false;
        }
        // Whatever the kinds say, the occupant must fit the block it leaves
        // for: its run starts with the block (a one-period run starts where
        // it stands) and its classes are the moving piece's.
        const int occupantLength = PieceLength(occupant);
        if (occupantLength == 2 && (offset != 0 || length != 2)) return false;
        if (offset == 0 && occupantLength > 1 &&
            FindRunStartOf(occupant, cls, day, p, occupantLength) != period) {
            return false;
        }
        if (ClassRows(occupant) == 2 && (row != 1 || rows != 2 || !SameClasses(piece, occupant))) {
            return false;
        }
        Occupant& entry = out->list[out->count++];
        entry.piece = occupant;
        entry.position = position;
        entry.state = state;
        entry.flags = g_classCellFlags[at];
    }
    return true;
}

bool CollectOccupants(int piece, int day, int period, Occupants* out) {
    return OccupantSearch(piece).Collect(day, period, out);
}

int PutAtFreshPenalty(int piece, int day, int start, int fallbackState, int fallbackFlags,
                      int draw) {
    int penalty = EvaluatePlacement(piece, day, start);
    if (penalty < 0) {
        penalty = fallbackState < 0 ? 0 : fallbackState;
        g_violationFlags = fallbackFlags;
    }
    return PutPiece(piece, day, start, penalty, draw);
}

}  // namespace kvr
