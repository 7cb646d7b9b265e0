/*
 * Turns the violation bits of a piece's last evaluation into the actual pieces that stand in its
 * way, and takes them out on request. PushOutBlockingPieces walks the bits, whose numbers double
 * as the kinds of FindBlockingPiece; that search picks a blocker, and BlockerAt decides whether it
 * may go and in which cell its first class holds it. The bits come from the global
 * g_violationFlags, so the evaluation of this piece at this cell must be the latest one when the
 * call is made.
 */
#include "construction/push_out.h"

#include "construction/board_state.h"
#include "construction/engine_notices.h"
#include "construction/partner_placement.h"
#include "construction/piece_shape.h"
#include "construction/week_cells.h"
#include "data/code.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/room_rec.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

namespace {

// Another period of the first class's day whose piece matches; matches is
// given the piece and its facts, nullptr where the run holds none.
template <class Matches>
int FindOnClassDay(int piece, int day, int period, Matches matches) {
    const int cls = FirstPieceClass(piece);
    if (cls <= 0) return 0;
    // Cells outside the grid read empty and match nothing.
    if (g_classGrid == nullptr || cls > g_classCount || !IsDayOfCycle(day)) return 0;
    const int* row = g_classGrid + GridIndex(cls, day, 1) - 1;
    for (int p = 1; p <= g_periodsPerDay; ++p) {
        if (p == period) continue;
        const int other = row[p - 1];
        if (other <= 0) continue;
        const PieceFacts* theirs = piece_detail::HeldFacts(other);
        const bool linked = theirs != nullptr
                                ? theirs->special || theirs->subjectRow != 0
                                : IsSpecialSubjectPiece(other) || PieceSubjectRow(other) != 0;
        if (!linked) {
            // A piece without a subject link blocks nothing; the user hears
            // of the broken link once.
            ReportPieceWithoutSubject();
            continue;
        }
        if (matches(other, theirs)) return p;
    }
    return 0;
}

// Checks whether the blocker may be taken out and reports its cell. The order of the tests decides
// the code: a tried cell answers kBlockerTried even when it is also fixed. The three outputs are
// written only on success; after a negative code they still hold what the caller put there.
int BlockerAt(int blocker, int day, int period, int onlyRegular, int* cls, int* foundDay,
              int* foundPeriod) {
    if (blocker <= 0) return kBlockerNotFound;
    const int first = FirstPieceClass(blocker);
    if (IsCellTried(first, day, period) != 0) return kBlockerTried;
    if (GetClassCellState(first, day, period) < 0) return kBlockerFixed;
    if (onlyRegular == 1 && PieceKind(blocker) != kRegularKind) return kBlockerNotRegular;
    *cls = first;
    *foundDay = day;
    *foundPeriod = period;
    return 0;
}

// The first of the piece's teachers who is booked at this period decides; -1 when all of them are
// free.
int TeacherBlocker(int piece, int day, int period) {
    int teacher = 0;
    for (int k = 1; PieceTeacherAt(k, piece, &teacher) != -1; ++k) {
        const int held = GetTeacherCellPiece(teacher, day, period);
        if (held > 0) return held;
    }
    return -1;
}

int RoomBlocker(int piece, int day, int period) {
    int room = 0;
    for (int k = 1; PieceRoomAt(k, piece, &room) != -1; ++k) {
        const int held = GetRoomCellPiece(room, day, period);
        if (held > 0) return held;
    }
    return -1;
}

}  // namespace

// Name numbers are compared only when both pieces have held facts; if either lacks them, the name
// codes are looked up and compared. The area search below works the same way.
int FindSameSubjectPiece(int piece, int day, int period) {
    const char* name = PieceSubjectNameCode(piece);
    if (name == nullptr) return 0;
    const PieceFacts* own = piece_detail::HeldFacts(piece);
    return FindOnClassDay(piece, day, period, [&](int other, const PieceFacts* theirs) {
        // The numbers a run gave the names are equal where the codes are.
        if (own != nullptr && theirs != nullptr) {
            return theirs->subjectRow > 0 && theirs->nameId == own->nameId;
        }
        const char* otherName = PieceSubjectNameCode(other);
        return otherName != nullptr && CodesEqual(otherName, name);
    });
}

int FindSameAreaPiece(int piece, int day, int period) {
    const char* area = PieceSubjectAreaCode(piece);
    if (area == nullptr) return 0;
    const PieceFacts* own = piece_detail::HeldFacts(piece);
    return FindOnClassDay(piece, day, period, [&](int other, const PieceFacts* theirs) {
        if (own != nullptr && theirs != nullptr) {
            return theirs->subjectRow > 0 && theirs->areaId == own->areaId;
        }
        const char* otherArea = PieceSubjectAreaCode(other);
        return otherArea != nullptr && CodesEqual(otherArea, area);
    });
}

// The period before wins when both neighbours are booked. The bounds keep the search inside the
// day: period 1 has no earlier neighbour, the last period no later one.
int FindNeighbourBlockingPiece(int teacher, int day, int period) {
    if (period > 1 && GetTeacherCellPiece(teacher, day, period - 1) > 0) return period - 1;
    if (period < g_periodsPerDay && GetTeacherCellPiece(teacher, day, period + 1) > 0) {
        return period + 1;
    }
    return 0;
}

// Kinds 1 and 6 search the piece's own teachers or rooms, so the teacher argument matters only to
// kind 4 and the room argument to none.
int FindBlockingPiece(int piece, int kind, int teacher, int, int day, int period, int onlyRegular,
                      int* cls, int* foundDay, int* foundPeriod) {
    switch (kind) {
        case 0:
            return 0;
        case 1: {
            const int blocker = TeacherBlocker(piece, day, period);
            if (blocker < 0) return kBlockerTried;
            return BlockerAt(blocker, day, period, onlyRegular, cls, foundDay, foundPeriod);
        }
        case 4: {
            const int p = FindNeighbourBlockingPiece(teacher, day, period);
            if (p == 0) return kBlockerNotFound;
            return BlockerAt(GetTeacherCellPiece(teacher, day, p), day, p, onlyRegular, cls,
                             foundDay, foundPeriod);
        }
        case 5:
            return kBlockerTried;
        case 6: {
            const int blocker = RoomBlocker(piece, day, period);
            if (blocker < 0) return kBlockerTried;
            return BlockerAt(blocker, day, period, onlyRegular, cls, foundDay, foundPeriod);
        }
        case 8: {
            // Here the piece blocks itself: it already stands on this day of its first class, and
            // that copy is the one reported.
            const int first = FirstPieceClass(piece);
            const int p = first > 0 ? FindPieceInClassDay(first, day, piece) : 0;
            if (p == 0) return kBlockerNotFound;
            return BlockerAt(piece, day, p, onlyRegular, cls, foundDay, foundPeriod);
        }
        case 9:
        case 10: {
            const int p = kind == 9 ? FindSameSubjectPiece(piece, day, period)
                                    : FindSameAreaPiece(piece, day, period);
            if (p == 0) return kBlockerNotFound;
            return BlockerAt(GetClassCellPiece(FirstPieceClass(piece), day, p), day, p, onlyRegular,
                             cls, foundDay, foundPeriod);
        }
        default:
            return kBlockerNotFound;
    }
}

int PushOutBlockingPieces(int piece, int day, int period, int length, int doIt, int* pushed) {
    if (!IsPieceHead(piece) || !IsDayOfCycle(day) || !IsPeriodOfDay(period)) return -1;
    // Copied once, so that the loop works from a single evaluation even while pieces are being
    // taken out.
    const int violations = g_violationFlags & 0xFFFF;
    // One incurable bit is enough to give up before any piece is touched. The mask 0x645e covers
    // bits 2, 3, 4, 5, 7, 11, 14 and 15, counted from 1.
    if ((violations & kIncurableViolations) != 0) return -1;
    const int onlyRegular = PieceKind(piece) == kRegularKind ? 1 : 0;
    int result = kBlockerNotFound;
    // Last period of the run: period 3 with length 2 gives 4, and a length below 1 counts as 1.
    const int end = period + (length < 1 ? 1 : length) - 1;
    // Receives the outcome of each search. With doIt 0 nothing leaves the board, yet *pushed still
    // becomes 1 for a blocker found; it is never reset here, so the caller must give it a starting
    // value. A failed search does not stop the loops, and pieces already taken out stay out.
    auto handle = [&](int code, int cls, int d, int p) {
        if (code < 0) {
            result = code;
            return;
        }
        if (doIt == 1) {
            TakePieceWithPartner(GetClassCellPiece(cls, d, p), d, p, kDrawProgressMap);
        }
        if (pushed != nullptr) *pushed = 1;
    };
    for (int bit = 1; bit <= 15; ++bit) {
        if ((violations & (1 << (bit - 1))) == 0) continue;
        int cls = 0, d = 0, p = 0;
        if (bit == 1) {
            result = 0;
            int teacher = 0;
            for (int k = 1; PieceTeacherAt(k, piece, &teacher) != -1; ++k) {
                for (int q = period; q <= end && q <= g_periodsPerDay; ++q) {
                    // A free cell has no blocker. Without this test the search could answer
                    // kBlockerTried for it, for example where only the first period of a run is
                    // booked.
                    if (GetTeacherCellPiece(teacher, day, q) == 0) continue;
                    const int code =
                        FindBlockingPiece(piece, 1, teacher, 0, day, q, onlyRegular, &cls, &d, &p);
                    handle(code, cls, d, p);
                }
            }
        } else if (bit == 6) {
            result = 0;
            int room = 0;
            for (int k = 1; PieceRoomAt(k, piece, &room) != -1; ++k) {
                if (g_rooms == nullptr || room < 1 || room > g_roomCount) continue;
                for (int q = period; q <= end && q <= g_periodsPerDay; ++q) {
                    // A room is in the way only when it is full: with capacity 2 and one booking,
                    // nothing needs to go.
                    if (GetRoomCellCount(room, day, q) < g_rooms[room - 1].capacity) continue;
                    const int code =
                        FindBlockingPiece(piece, 6, 0, room, day, q, onlyRegular, &cls, &d, &p);
                    handle(code, cls, d, p);
                }
            }
        } else if (bit == 8 || bit == 9 || bit == 10) {
            result = 0;
            const int code =
                FindBlockingPiece(piece, bit, 0, 0, day, period, onlyRegular, &cls, &d, &p);
            handle(code, cls, d, p);
        }
    }
    return result;
}

}  // namespace kvr
