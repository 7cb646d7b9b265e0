// Freeing a cell for a piece by taking out the pieces whose presence is
// what the last evaluation of the piece there objected to.
#pragma once

namespace kvr {

// Codes of the blocker search.
inline constexpr int kBlockerTried = -1;
inline constexpr int kBlockerFixed = -2;  // confirmed or blocked
inline constexpr int kBlockerNotRegular = -3;
inline constexpr int kBlockerNotFound = -4;

// Violations that taking other pieces out cannot cure.
inline constexpr int kIncurableViolations = 0x645e;

// Called with the violation bits of the last evaluation of the piece at
// (day, period). 0 when every blocker was found (and, with doIt 1, taken
// out with its partner; *pushed is then 1), a negative search code when one
// was not, -1 for a piece out of range or incurable violations.
int PushOutBlockingPieces(int piece, int day, int period, int length, int doIt, int* pushed);

// The piece that blocks the given piece in the way named by kind (1 teacher,
// 4 neighbour period of the teacher, 5 another period of the teacher's day,
// 6 room, 8 same piece, 9 same subject, 10 same subject area, 0 none): 0
// with its cell (its first class row), or a negative code.
int FindBlockingPiece(int piece, int kind, int teacher, int room, int day, int period,
                      int onlyRegular, int* cls, int* foundDay, int* foundPeriod);

// Another period of the day of the piece's first class holding a piece of
// the same subject name (same subject area): the period, 0 when none.
int FindSameSubjectPiece(int piece, int day, int period);
int FindSameAreaPiece(int piece, int day, int period);
// The teacher's piece in the period before, else in the period after: the
// period, 0 when none.
int FindNeighbourBlockingPiece(int teacher, int day, int period);

}  // namespace kvr
