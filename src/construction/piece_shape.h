// What the engine asks of a piece: is it a head, how long is one lesson,
// which classes, teachers and rooms it uses, which subject name and area it
// belongs to, and which piece is the other half of a pair.
#pragma once

namespace kvr {

inline constexpr int kRegularKind = 1;
// Kinds above this are halves of a pair joined on the inter-piece screen.
inline constexpr int kPairKindBase = 50;

bool IsPieceHead(int piece);
int PieceKind(int piece);
// Consecutive length of the piece (0 without a valid subject link).
int PieceLength(int piece);
// Weekly hours of the piece (0 without a valid subject link).
int PieceHours(int piece);
bool IsSpecialSubjectPiece(int piece);
// The 1-based subject row of an 'L' piece whose link is valid, else 0.
int PieceSubjectRow(int piece);
// A piece of kind 1 that covers a single period: it books the subject's own
// teacher and room, and is taken from one cell.
bool IsSingleCellRegular(int piece);

// Class of the k-th class row of the piece (k from 1): the class position,
// or 0 when that row names no class of the table; -1 past the last row.
int PieceClassAt(int piece, int k);
// The class of the first class row that names a class, 0 when none does.
int FirstPieceClass(int piece);
// The class of the last class row that names a class, 0 when none does.
int LastPieceClass(int piece);

// Subject-name and subject-area codes of an 'L' piece (pointers into the
// subject record), nullptr for other pieces or a missing subject.
const char* PieceSubjectNameCode(int piece);
const char* PieceSubjectAreaCode(int piece);
// The time attribute of the piece's subject or special subject.
int PieceAttribute(int piece);

// The other half of a pair piece: the first other piece whose kind is kind
// + 1 (odd kind) or kind - 1 (even kind); 0 for kinds up to 50 or when the
// table has no partner.
int FindPartnerPiece(int piece);
// True for the half of a pair that stands first (odd kind).
bool IsFirstHalf(int piece);

}  // namespace kvr
