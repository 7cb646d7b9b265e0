// What the engine asks of a piece: is it a head, how long is one lesson,
// which classes, teachers and rooms it uses, which subject name and area it
// belongs to, and which piece is the other half of a pair.
#pragma once

#include "base/hot_inline.h"
#include "construction/piece_facts.h"
#include "data/code.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"

namespace kvr {

inline constexpr int kRegularKind = 1;
// Kinds above this are halves of a pair joined on the inter-piece screen.
inline constexpr int kPairKindBase = 50;

// The askers below run in every evaluation, put and take of the engine:
// they are inline in every caller (base/hot_inline.h) so that a question
// costs its bounds test and a load.
namespace piece_detail {
KVR_HOT_INLINE bool IsPieceRow(int row) {
    return g_pieces != nullptr && row >= 1 && row <= g_pieceCount;
}
}  // namespace piece_detail

KVR_HOT_INLINE bool IsPieceHead(int piece) {
    return piece_detail::IsPieceRow(piece) && g_pieces[piece - 1].code[0] == 'P';
}
KVR_HOT_INLINE int PieceKind(int piece) {
    return piece_detail::IsPieceRow(piece) ? g_pieces[piece - 1].kind : 0;
}
// Consecutive length of the piece (0 without a valid subject link).
KVR_HOT_INLINE int PieceLength(int piece) {
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) return f->length;
    if (!piece_detail::IsPieceRow(piece)) return 0;
    const PieceRec& row = g_pieces[piece - 1];
    const int index = row.subjectIndex;
    if (index < 1) return 0;
    if (row.subjectCode[0] == 'J') {
        if (g_specialSubjects == nullptr || index > g_specialSubjectCount) return 0;
        return g_specialSubjects[index - 1].consecutiveLength;
    }
    if (g_subjects == nullptr || index > g_subjectCount) return 0;
    return g_subjects[index - 1].consecutiveLength;
}
namespace piece_detail {
// PieceHours and PieceAttribute read from the piece and subject rows.
int HoursFromRows(int piece);
int AttributeFromRows(int piece);
}  // namespace piece_detail
// Weekly hours of the piece (0 without a valid subject link).
KVR_HOT_INLINE int PieceHours(int piece) {
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) return f->hours;
    return piece_detail::HoursFromRows(piece);
}
KVR_HOT_INLINE bool IsSpecialSubjectPiece(int piece) {
    return piece_detail::IsPieceRow(piece) && g_pieces[piece - 1].subjectCode[0] == 'J';
}
// The 1-based subject row of an 'L' piece whose link is valid, else 0.
KVR_HOT_INLINE int PieceSubjectRow(int piece) {
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) return f->subjectRow;
    if (!IsPieceHead(piece) || IsSpecialSubjectPiece(piece)) return 0;
    const int row = g_pieces[piece - 1].subjectIndex;
    return g_subjects != nullptr && row >= 1 && row <= g_subjectCount ? row : 0;
}
// A piece of kind 1 that covers a single period: it books the subject's own
// teacher and room, and is taken from one cell.
KVR_HOT_INLINE bool IsSingleCellRegular(int piece) {
    return PieceKind(piece) == kRegularKind && PieceLength(piece) <= 1;
}

namespace piece_detail {
// PieceClassAt read from the piece rows themselves.
int ClassAtFromRows(int piece, int k);
}  // namespace piece_detail
// Class of the k-th class row of the piece (k from 1): the class position,
// or 0 when that row names no class of the table; -1 past the last row.
KVR_HOT_INLINE int PieceClassAt(int piece, int k) {
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) {
        if (k < 1 || k > f->classCount) return -1;
        return k == 1 ? f->class1
                      : piece_detail::g_heldPieceFacts->Member(f->classesAt, f->classCount, k);
    }
    return piece_detail::ClassAtFromRows(piece, k);
}
// The class of the first class row that names a class, 0 when none does.
KVR_HOT_INLINE int FirstPieceClass(int piece) {
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) return f->firstClass;
    for (int k = 1;; ++k) {
        const int cls = PieceClassAt(piece, k);
        if (cls < 0) return 0;
        if (cls > 0) return cls;
    }
}
// The class of the last class row that names a class, 0 when none does.
int LastPieceClass(int piece);

namespace piece_detail {
// The k-th member row of a lesson piece's subject block, read as the links
// read it: 0 past the piece's members or the block's rows.
KVR_HOT_INLINE const SubjectRec* LessonMemberRow(int k, int piece) {
    const PieceRec& head = g_pieces[piece - 1];
    if (k < 1 || k > head.teacherCount) return nullptr;
    const int row = head.subjectIndex;
    if (g_subjects == nullptr || row < 1 || row > g_subjectCount) return nullptr;
    int rows = g_subjects[row - 1].rowCount;
    if (rows > g_subjectCount - row + 1) rows = g_subjectCount - row + 1;
    if (rows < 1) rows = 1;
    if (k > rows) return nullptr;
    return &g_subjects[row - 1 + k - 1];
}
KVR_HOT_INLINE bool IsLessonHead(int piece) {
    return IsPieceRow(piece) && g_pieces[piece - 1].code[0] == 'P' &&
           g_pieces[piece - 1].subjectCode[0] != 'J';
}
}  // namespace piece_detail

// As GetPieceTeacher and GetPieceRoom, answered inline for a lesson piece
// (the engine asks them in every evaluation, put and take).
KVR_HOT_INLINE int PieceTeacherAt(int k, int piece, int* teacher) {
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) {
        if (k < 1 || k > f->teacherCount) return -1;
        *teacher = k == 1
                       ? f->teacher1
                       : piece_detail::g_heldPieceFacts->Member(f->teachersAt, f->teacherCount, k);
        return 0;
    }
    if (!piece_detail::IsLessonHead(piece)) return GetPieceTeacher(k, piece, teacher);
    const SubjectRec* member = piece_detail::LessonMemberRow(k, piece);
    if (member == nullptr) return -1;
    *teacher = member->teacherIndex;
    return 0;
}
KVR_HOT_INLINE int PieceRoomAt(int k, int piece, int* room) {
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) {
        if (k < 1 || k > f->roomCount) return -1;
        *room =
            k == 1 ? f->room1 : piece_detail::g_heldPieceFacts->Member(f->roomsAt, f->roomCount, k);
        return 0;
    }
    if (!piece_detail::IsLessonHead(piece)) return GetPieceRoom(k, piece, room);
    const SubjectRec* member = piece_detail::LessonMemberRow(k, piece);
    if (member == nullptr) return -1;
    *room = member->roomIndex;
    return 0;
}

// Subject-name and subject-area codes of an 'L' piece (pointers into the
// subject record), nullptr for other pieces or a missing subject.
KVR_HOT_INLINE const char* PieceSubjectNameCode(int piece) {
    const int row = PieceSubjectRow(piece);
    return row > 0 ? g_subjects[row - 1].subjectNameCode : nullptr;
}
KVR_HOT_INLINE const char* PieceSubjectAreaCode(int piece) {
    const int row = PieceSubjectRow(piece);
    return row > 0 ? g_subjects[row - 1].subjectAreaCode : nullptr;
}
// The time attribute of the piece's subject or special subject.
KVR_HOT_INLINE int PieceAttribute(int piece) {
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) return f->attribute;
    return piece_detail::AttributeFromRows(piece);
}

// The other half of a pair piece: the first other piece whose kind is kind
// + 1 (odd kind) or kind - 1 (even kind); 0 for kinds up to 50 or when the
// table has no partner.
int FindPartnerPiece(int piece);
// True for the half of a pair that stands first (odd kind).
bool IsFirstHalf(int piece);

}  // namespace kvr
