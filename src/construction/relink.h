// Resolving the code references of subjects, special subjects and pieces to
// table positions, with the error bits that the piece checks show.
#pragma once

namespace kvr {

// Error bits of a piece row.
inline constexpr int kPieceErrorTeacher = 0x1;
inline constexpr int kPieceErrorRoom = 0x2;
inline constexpr int kPieceErrorLength = 0x4;
inline constexpr int kPieceErrorSubject = 0x10;
inline constexpr int kPieceErrorSpecialSubject = 0x20;
inline constexpr int kPieceErrorClass = 0x40;

// Number of references that name no record; clears g_relinkNeeded.
int RelinkPieces();

// Positions by code as the links need them: -1 when absent.
int FindTeacherPosition(const char* code);
int FindRoomPosition(const char* code);
int FindSubjectPosition(const char* code);
int FindSpecialSubjectPosition(const char* code);
int FindClassPosition(const char* code);
// The piece head with this code; 0 when there is none.
int FindPiecePosition(const char* code);

}  // namespace kvr
