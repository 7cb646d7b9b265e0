// Changing the creation order before a run: releasing pieces (automatic
// creation skips them) or selecting them again, and moving groups of pieces
// to the front of g_pieceOrder.
#pragma once

namespace kvr {

// Kinds of entity a criterion names (with a 1-based row of that entity's
// list) and the categories that need no entity.
inline constexpr int kOrderBySubjectName = 1;
inline constexpr int kOrderBySubjectArea = 2;
inline constexpr int kOrderByTeacher = 3;
inline constexpr int kOrderByClass = 4;
inline constexpr int kOrderByGrade = 5;
inline constexpr int kOrderByRoom = 6;
inline constexpr int kCategoryRegular = -1;  // moving: the pieces other than regular
inline constexpr int kCategoryOther = -2;
inline constexpr int kCategoryPartTime = -3;
inline constexpr int kCategoryAutomatic = -9;

// What marking does to the release mark.
inline constexpr int kMarkSelect = 2;
inline constexpr int kMarkRelease = 3;

// Where the next group of moved pieces goes (0-based); lives for the whole run.
extern int g_orderInsertPos;

bool IsPieceReleased(int piece);
// Flips the release mark of one piece head; false for any other row.
bool TogglePieceRelease(int piece);

// Each marks the matching heads and returns how many it visited.
int MarkPiecesByCategory(int category, int mode);
int MarkAllPieces(int mode);
int MarkPiecesByKey(int kind, int row, int mode);

// Moves the matching heads to g_orderInsertPos and advances it; kind 1-6
// with the entity row, or kCategoryRegular, kCategoryPartTime, or
// kCategoryAutomatic, which restores the order of the last build.
// The number of pieces moved.
int MovePiecesForward(int kind, int row);

// True when the piece head matches the entity of the kind at the 1-based
// row of its list; special-subject pieces never do.
bool PieceMatchesEntity(int piece, int kind, int row);

// True when the first g_pieceCount entries of g_pieceOrder hold every piece
// row exactly once.
bool IsPieceOrderComplete();

}  // namespace kvr
