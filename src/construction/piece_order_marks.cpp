/*
 * Changes which pieces automatic creation takes and in what order. Marking and moving share one
 * Criterion, which decides for each entry of g_pieceOrder whether the piece belongs to the chosen
 * category or entity. Marking flips a bit in the piece's work2 word and leaves the order alone,
 * while moving rewrites g_pieceOrder and then calls RelinkPieces. Successive moves line up behind
 * one another through g_orderInsertPos, until the automatic category restores the built order and
 * sets that position back to 0.
 */
#include "construction/piece_order_marks.h"

#include <cstring>
#include <vector>

#include "construction/auto_create.h"
#include "construction/piece_order.h"
#include "construction/piece_shape.h"
#include "construction/relink.h"
#include "data/code.h"
#include "data/name_dictionary.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"

namespace kvr {

int g_orderInsertPos = 0;

namespace {

bool IsOrderable() {
    return g_pieces != nullptr && g_pieceOrder != nullptr && g_pieceCount >= 0 &&
           g_pieceCount <= g_pieceCapacity;
}

// The code of the row-th subject name of the picker (the none name left
// out), or nullptr.
const char* SubjectNameCodeOfRow(int row) {
    if (g_subjectNames == nullptr) return nullptr;
    // Only entries that are kept use up a number: if the second of three names is the none name,
    // row 2 gives the third. A row below 1 finds nothing.
    for (int i = 0; i < g_subjectNameCount; ++i) {
        if (IsNoneReference(g_subjectNames[i].code)) continue;
        if (--row == 0) return g_subjectNames[i].code;
    }
    return nullptr;
}

// The code of the row-th subject area the picker shows (those with a name).
const char* SubjectAreaCodeOfRow(int row) {
    if (g_subjectAreas == nullptr) return nullptr;
    for (int i = 0; i < g_subjectAreaCount; ++i) {
        if (!HasNameEntry(g_subjectAreas[i].code)) continue;
        if (--row == 0) return g_subjectAreas[i].code;
    }
    return nullptr;
}

bool HasPartTimeTeacher(int piece) {
    for (int k = 1;; ++k) {
        int teacher = 0;
        // A nonzero result marks the end of the members. A member whose teacher link is outside
        // the table is passed over, not taken as the end.
        if (GetPieceTeacher(k, piece, &teacher) != 0) return false;
        if (teacher >= 1 && teacher <= g_teacherCount &&
            (g_teachers[teacher - 1].flags & kPartTimeTeacher) != 0) {
            return true;
        }
    }
}

// Lies between the negative categories and the entity kinds from 1 up, so that one switch can
// serve them all.
constexpr int kEveryPiece = 0;

// One criterion, resolved once so that walking the order asks only the piece.
class Criterion {
  public:
    // The code is a pointer into the name or area table, not a copy, so a Criterion must not
    // outlive a change to that table. If the row is not found it stays null and matches no piece.
    Criterion(int kind, int row) : kind_(kind), row_(row) {
        if (kind == kOrderBySubjectName) code_ = SubjectNameCodeOfRow(row);
        if (kind == kOrderBySubjectArea) code_ = SubjectAreaCodeOfRow(row);
    }

    bool Matches(int piece) const {
        // This also checks the range, so an order entry outside the piece table is turned away
        // before its record is read.
        if (!IsPieceHead(piece)) return false;
        switch (kind_) {
            case kEveryPiece:
                return true;
            case kCategoryRegular:
                return PieceKind(piece) == kRegularKind;
            case kCategoryOther:
                // A head whose kind is below 1 falls in neither the regular nor the other
                // category.
                return PieceKind(piece) >= 2;
            case kCategoryPartTime:
                return HasPartTimeTeacher(piece);
            default:
                return MatchesEntity(piece);
        }
    }

  private:
    bool MatchesEntity(int piece) const {
        if (IsSpecialSubjectPiece(piece) || row_ < 1) return false;
        switch (kind_) {
            case kOrderBySubjectName:
                return SameCode(PieceSubjectNameCode(piece));
            case kOrderBySubjectArea:
                return SameCode(PieceSubjectAreaCode(piece));
            case kOrderByTeacher:
                return AnyMember(piece, GetPieceTeacher);
            case kOrderByRoom:
                return AnyMember(piece, GetPieceRoom);
            case kOrderByClass:
            case kOrderByGrade:
                for (int k = 1;; ++k) {
                    const int cls = PieceClassAt(piece, k);
                    if (cls < 0) return false;
                    // 0 is a class row without a valid class and the search goes on; only a
                    // negative value ends the piece.
                    if (cls == 0) continue;
                    if (kind_ == kOrderByClass ? cls == row_ : GetGradeOfClass(cls) == row_) {
                        return true;
                    }
                }
            default:
                return false;
        }
    }

    bool SameCode(const char* code) const {
        // Codes are fixed fields of 10 bytes, compared whole rather than as terminated strings.
        return code != nullptr && code_ != nullptr && std::memcmp(code, code_, 10) == 0;
    }

    bool AnyMember(int piece, int (*member)(int, int, int*)) const {
        for (int k = 1;; ++k) {
            int entity = 0;
            if (member(k, piece, &entity) != 0) return false;
            if (entity == row_) return true;
        }
    }

    int kind_;
    int row_;
    const char* code_ = nullptr;
};

int MarkOrdered(const Criterion& criterion, int mode) {
    if (!IsOrderable() || (mode != kMarkSelect && mode != kMarkRelease)) return 0;
    int marked = 0;
    for (int i = 0; i < g_pieceCount; ++i) {
        const int piece = g_pieceOrder[i];
        if (!criterion.Matches(piece)) continue;
        std::int32_t& word = g_pieces[piece - 1].work2;
        if (mode == kMarkSelect) {
            word &= ~PIECE_MARK_RELEASED;
        } else {
            word |= PIECE_MARK_RELEASED;
        }
        // Counts matching pieces even if their mark already stood as wanted.
        ++marked;
    }
    return marked;
}

int CountHeads() {
    int heads = 0;
    for (int row = 1; row <= g_pieceCount; ++row) heads += IsPieceHead(row) ? 1 : 0;
    return heads;
}

// The order of the last build, from the order numbers it left in the
// pieces. A piece added or copied since has 0 or a duplicate number: the
// order is then built anew rather than written outside the list.
void RestoreBuiltOrder() {
    const int count = g_pieceCount;
    std::vector<int> order(count, 0);
    bool complete = true;
    for (int row = 1; row <= count && complete; ++row) {
        const int n = g_pieces[row - 1].orderNumber;
        // With count rows and count places, numbers that are all in range and all different fill
        // every place. Rows 1, 2, 3 with numbers 2, 3, 1 give the order 3, 1, 2.
        if (n < 1 || n > count || order[n - 1] != 0) {
            complete = false;
        } else {
            order[n - 1] = row;
        }
    }
    if (complete) {
        for (int i = 0; i < count; ++i) g_pieceOrder[i] = order[i];
        // The count has to be set again because a build may have left it for another set of
        // pieces; BuildPieceOrder in the other branch sets it itself.
        g_pieceOrderCount = CountHeads();
    } else {
        BuildPieceOrder();
    }
    g_orderInsertPos = 0;
}

}  // namespace

bool IsPieceReleased(int piece) {
    return IsPieceHead(piece) && (g_pieces[piece - 1].work2 & PIECE_MARK_RELEASED) != 0;
}

bool TogglePieceRelease(int piece) {
    if (!IsPieceHead(piece)) return false;
    g_pieces[piece - 1].work2 ^= PIECE_MARK_RELEASED;
    return true;
}

int MarkPiecesByCategory(int category, int mode) {
    // Refuses kCategoryAutomatic and the entity kinds, which have no meaning without a move or a
    // row.
    if (category != kCategoryRegular && category != kCategoryOther &&
        category != kCategoryPartTime) {
        return 0;
    }
    return MarkOrdered(Criterion(category, 0), mode);
}

int MarkAllPieces(int mode) {
    return MarkOrdered(Criterion(kEveryPiece, 0), mode);
}

int MarkPiecesByKey(int kind, int row, int mode) {
    if (kind < kOrderBySubjectName || kind > kOrderByRoom) return 0;
    return MarkOrdered(Criterion(kind, row), mode);
}

bool PieceMatchesEntity(int piece, int kind, int row) {
    // Each call resolves the criterion anew, which for subject names and areas means a walk
    // through their table.
    return kind >= kOrderBySubjectName && kind <= kOrderByRoom &&
           Criterion(kind, row).Matches(piece);
}

bool IsPieceOrderComplete() {
    if (!IsOrderable()) return false;
    std::vector<char> seen(g_pieceCount + 1, 0);
    for (int i = 0; i < g_pieceCount; ++i) {
        const int row = g_pieceOrder[i];
        // g_pieceCount entries in range without a repeat must name every row, so no second pass
        // for missing rows is needed.
        if (row < 1 || row > g_pieceCount || seen[row] != 0) return false;
        seen[row] = 1;
    }
    return true;
}

int MovePiecesForward(int kind, int row) {
    if (!IsOrderable()) return 0;
    if (kind == kCategoryAutomatic) {
        RestoreBuiltOrder();
        RelinkPieces();
        return 0;
    }
    const bool entity = kind >= kOrderBySubjectName && kind <= kOrderByRoom;
    if (!entity && kind != kCategoryRegular && kind != kCategoryPartTime) return 0;
    // A list that lost or doubled a piece would move the wrong rows.
    if (!IsPieceOrderComplete()) BuildPieceOrder();
    // In the order, the regular category moves the pieces that are not.
    const Criterion criterion(kind == kCategoryRegular ? kCategoryOther : kind, row);

    const int count = g_pieceCount;
    int position = g_orderInsertPos;
    // Once the groups moved so far reach the end of the heads, the next group starts at the front
    // again. This is read after a possible rebuild, since that sets g_pieceOrderCount.
    if (position >= g_pieceOrderCount || position < 0) position = 0;
    // Entries before the position stay put, even those that match. Behind it the matching pieces
    // come first, and both groups keep their relative order: with position 1 and 7 and 3 matching,
    // 5 2 7 3 becomes 5 7 3 2, and the next group goes in at position 3.
    std::vector<int> order(g_pieceOrder, g_pieceOrder + position);
    order.reserve(count);
    std::vector<int> rest;
    rest.reserve(count);
    for (int i = position; i < count; ++i) {
        const int piece = g_pieceOrder[i];
        if (criterion.Matches(piece)) {
            order.push_back(piece);
        } else {
            rest.push_back(piece);
        }
    }
    const int moved = static_cast<int>(order.size()) - position;
    g_orderInsertPos = static_cast<int>(order.size());
    order.insert(order.end(), rest.begin(), rest.end());
    // Written back only when the new order is whole, because the loops above still read
    // g_pieceOrder.
    for (int i = 0; i < count; ++i) g_pieceOrder[i] = order[i];
    RelinkPieces();
    return moved;
}

}  // namespace kvr
