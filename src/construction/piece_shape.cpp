/*
 * Answers questions about a piece straight from the piece, subject and special-subject tables. The
 * inline askers in the header fall back on the FromRows functions when no held facts cover the
 * piece. Broken links give 0 rather than an error, and -1 is kept for the end of a piece's class
 * rows.
 */
#include "construction/piece_shape.h"

#include "data/code.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"

namespace kvr {

namespace {
// Has no bounds test; the caller must have checked the row.
const PieceRec& Row(int piece) {
    return g_pieces[piece - 1];
}
}  // namespace

namespace piece_detail {
int ClassAtFromRows(int piece, int k) {
    if (!IsPieceHead(piece) || k < 1) return -1;
    const PieceRec& head = g_pieces[piece - 1];
    const int rows = head.classRows < 1 ? 1 : head.classRows;
    if (k > rows) return -1;
    // The class rows follow the head directly: for a head at row 10, k = 3 reads row 12.
    const int row = piece + k - 1;
    if (!IsPieceRow(row)) return -1;
    // A head counts its class rows; a row that is not one of them ends the piece.
    if (k > 1 && !HasMarker(g_pieces[row - 1].code, "CONT")) return -1;
    const int cls = g_pieces[row - 1].classIndex;
    return cls >= 1 && cls <= g_classCount ? cls : 0;
}
}  // namespace piece_detail

int piece_detail::HoursFromRows(int piece) {
    if (!IsPieceRow(piece)) return 0;
    const int index = Row(piece).subjectIndex;
    if (index < 1) return 0;
    // The first letter of the subject code picks the table that the index counts in.
    if (Row(piece).subjectCode[0] == 'J') {
        if (g_specialSubjects == nullptr || index > g_specialSubjectCount) return 0;
        return g_specialSubjects[index - 1].hours;
    }
    if (g_subjects == nullptr || index > g_subjectCount) return 0;
    return g_subjects[index - 1].units;
}

int LastPieceClass(int piece) {
    int last = 0;
    for (int k = 1;; ++k) {
        const int cls = PieceClassAt(piece, k);
        if (cls < 0) return last;
        if (cls > 0) last = cls;
    }
}

int piece_detail::AttributeFromRows(int piece) {
    if (!IsPieceHead(piece)) return 0;
    const int index = Row(piece).subjectIndex;
    if (IsSpecialSubjectPiece(piece)) {
        if (g_specialSubjects == nullptr || index < 1 || index > g_specialSubjectCount) return 0;
        const int attribute = g_specialSubjects[index - 1].attribute;
        // Only special subjects have their attribute limited to 1 to 30; an ordinary subject's is
        // returned as stored.
        return attribute >= 1 && attribute <= 30 ? attribute : 0;
    }
    const int row = PieceSubjectRow(piece);
    return row > 0 ? g_subjects[row - 1].attribute : 0;
}

int FindPartnerPiece(int piece) {
    const int kind = PieceKind(piece);
    if (kind <= kPairKindBase) return 0;
    // Pairs are an odd kind and the even one after it: 51 looks for 52, and 52 for 51.
    const int wanted = kind % 2 != 0 ? kind + 1 : kind - 1;
    for (int other = 1; other <= g_pieceCount; ++other) {
        if (other != piece && Row(other).code[0] == 'P' && Row(other).kind == wanted) return other;
    }
    return 0;
}

bool IsFirstHalf(int piece) {
    // Looks at parity alone, so a regular piece of kind 1 also gives true. The answer means
    // something only for kinds above kPairKindBase.
    return PieceKind(piece) % 2 != 0;
}

}  // namespace kvr
