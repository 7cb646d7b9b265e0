/*
 * Fills one of the shared piece lists with the pieces of a class, teacher or room and adds up
 * their hours. Each collector calls Start to empty the chosen list and the totals, then walks the
 * piece table and passes matching heads to Add. There is one set of totals for all lists, so it
 * describes the latest collection alone.
 */
#include "construction/piece_lists.h"

#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

PieceList g_pieceLists[kPieceListCount];
PieceListTotals g_pieceListTotals;

namespace {

int Capacity(int list) {
    return list == 2 ? kLongPieceListCapacity : kPieceListCapacity;
}

bool IsHead(int row) {
    return g_pieces[row - 1].code[0] == 'P';
}

// Appends the piece and counts its hours; false when the list is full.
bool Add(PieceList& list, int listIndex, int piece) {
    // Tested before anything changes, so a piece that does not fit adds no hours to the totals
    // either.
    if (list.Count() >= Capacity(listIndex)) return false;
    list.pieces.push_back(piece);
    list.rowCounts.push_back(GetPieceRowCount(piece));
    int length = 0, hours = 0, week2Hours = 0;
    GetPieceHours(piece, &length, &hours, &week2Hours);
    const bool regular = g_pieces[piece - 1].kind == 1;
    (regular ? g_pieceListTotals.regular : g_pieceListTotals.other) += hours;
    if (g_weekMode != 0)
        (regular ? g_pieceListTotals.regularWeek2 : g_pieceListTotals.otherWeek2) += week2Hours;
    return true;
}

PieceList* Start(int list) {
    // Cleared before the index is checked: a bad list number still zeroes the totals.
    g_pieceListTotals = {};
    if (list < 0 || list >= kPieceListCount) return nullptr;
    g_pieceLists[list] = {};
    return &g_pieceLists[list];
}

}  // namespace

int CollectClassPieces(int cls, int list) {
    PieceList* target = Start(list);
    if (target == nullptr || g_pieces == nullptr) return 0;
    int current = 0;
    for (int row = 1; row <= g_pieceCount; ++row) {
        if (IsHead(row)) current = row;
        // Continuation rows have a class of their own, so a match on one adds the head seen last.
        // Rows before the first head belong to no piece.
        if (current == 0 || g_pieces[row - 1].classIndex != cls) continue;
        if (!Add(*target, list, current)) break;
    }
    return target->Count();
}

int CollectTeacherOrRoomPieces(int entity, bool byTeacher, int list) {
    PieceList* target = Start(list);
    if (target == nullptr || g_pieces == nullptr) return 0;
    for (int row = 1; row <= g_pieceCount; ++row) {
        if (!IsHead(row)) continue;
        bool uses = false;
        int member = 0;
        // Ends at the first match, so a piece naming the entity in several member rows is listed
        // once.
        for (int k = 1; !uses; ++k) {
            const int found =
                byTeacher ? GetPieceTeacher(k, row, &member) : GetPieceRoom(k, row, &member);
            if (found == -1) break;
            uses = member == entity;
        }
        if (uses && !Add(*target, list, row)) break;
    }
    return target->Count();
}

}  // namespace kvr
