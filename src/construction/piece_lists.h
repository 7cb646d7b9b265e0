// The piece lists beside the construction boards: the pieces of one class,
// teacher or room, with the display rows of each and the hours they add up
// to. Three lists so that a screen can show three entities at once.
#pragma once

#include <vector>

namespace kvr {

inline constexpr int kPieceListCount = 3;
// Lists 0 and 1 hold this many pieces, list 2 kLongPieceListCapacity.
inline constexpr int kPieceListCapacity = 159;
inline constexpr int kLongPieceListCapacity = 499;

struct PieceList {
    std::vector<int> pieces;
    std::vector<int> rowCounts;  // display rows of each piece
    int Count() const { return static_cast<int>(pieces.size()); }
};

// Hours of regular pieces and of the others, and the same with the extra
// hours of week 2 (kept only when the week mode is not 0).
struct PieceListTotals {
    int regular = 0;
    int other = 0;
    int regularWeek2 = 0;
    int otherWeek2 = 0;
};

extern PieceList g_pieceLists[kPieceListCount];
extern PieceListTotals g_pieceListTotals;

// The pieces with a row in the class (a piece of several classes is in
// each of their lists). The count; the collection stops at the list's
// capacity.
int CollectClassPieces(int cls, int list);
// The pieces one of whose member rows names the teacher (byTeacher) or the
// room; a special-subject piece once, with the special subject's hours.
int CollectTeacherOrRoomPieces(int entity, bool byTeacher, int list);

}  // namespace kvr
