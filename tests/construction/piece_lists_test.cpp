/*
 * Collects the pieces of a class, teacher or room into one of the global lists and checks the
 * piece numbers, the hour totals and the limits. The list is chosen by an index from 0, and each
 * collection replaces both that list and the shared totals, so the totals must be read before the
 * next call.
 */
#include "construction/piece_lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "data/settings.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

class PieceListsTest : public EngineTest {
  protected:
    // Piece 1 in class 1 (teacher 1, 3 hours), piece 2 in classes 1 and 2
    // (teacher 2, 2 hours), piece 4 a special subject in class 2 whose two
    // members are taught by teachers 1 and 2 (2 hours).
    void MakeSchool() {
        AddClass("C000000001");
        AddClass("C000000002");
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        AddRoom("R000000001", 2, 2);
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", "R000000001"}}, 1, 3);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 1, 2);
        AddSubject("L000000003", "L100000003", "S000000003", {{"T000000001", ""}}, 1, 2);
        AddSubject("L000000004", "L100000004", "S000000004", {{"T000000002", "R000000001"}}, 1, 2);
        // The special subject reaches teachers and rooms only through its members: teacher 1 by
        // the first, teacher 2 and the room by the second.
        AddSpecialSubject("J000000001", {"L000000003", "L000000004"}, 1, 2);
        AddPiece("P000000001", "L000000001", {"C000000001"});                // 1
        // The second class takes a row of its own, so the next piece has number 4 and row 3 must
        // not appear in any list.
        AddPiece("P000000002", "L000000002", {"C000000001", "C000000002"});  // 2, 3
        AddPiece("P000000003", "J000000001", {"C000000002"});                // 4
        Build();
    }
};

TEST_F(PieceListsTest, APieceOfTwoClassesIsInBothClassLists) {
    MakeSchool();
    EXPECT_EQ(CollectClassPieces(1, 0), 2);
    EXPECT_EQ(g_pieceLists[0].pieces, (std::vector<int>{1, 2}));
    EXPECT_EQ(CollectClassPieces(2, 1), 2);
    EXPECT_EQ(g_pieceLists[1].pieces, (std::vector<int>{2, 4}));
    EXPECT_EQ(g_pieceLists[1].rowCounts.size(), 2u);
    // Class 2 has 2 hours from piece 2 and 2 from piece 4. The sum leaves open how they are split
    // between the two kinds.
    EXPECT_EQ(g_pieceListTotals.other + g_pieceListTotals.regular, 4);
}

TEST_F(PieceListsTest, ATeacherOfOneMemberGetsTheSpecialSubjectOnceWithItsHours) {
    MakeSchool();
    EXPECT_EQ(CollectTeacherOrRoomPieces(1, true, 2), 2);
    EXPECT_EQ(g_pieceLists[2].pieces, (std::vector<int>{1, 4}));
    // 3 hours of piece 1 and 2 of the special subject, which is counted once.
    EXPECT_EQ(g_pieceListTotals.regular + g_pieceListTotals.other, 5);
    EXPECT_EQ(CollectTeacherOrRoomPieces(2, true, 2), 2);
    EXPECT_EQ(g_pieceLists[2].pieces, (std::vector<int>{2, 4}));
    // With false the first argument is a room row: piece 1 uses the room directly, piece 4 through
    // its second member.
    EXPECT_EQ(CollectTeacherOrRoomPieces(1, false, 0), 2);
    EXPECT_EQ(g_pieceLists[0].pieces, (std::vector<int>{1, 4}));
}

TEST_F(PieceListsTest, CollectionStopsAtTheListsCapacity) {
    AddClass("C000000001");
    AddTeacher("T000000001");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 1);
    for (int i = 1; i <= 170; ++i) {
        // One letter, nine digits and the terminator fill the eleven bytes.
        char code[11];
        std::snprintf(code, sizeof(code), "P%09d", i);
        AddPiece(code, "L000000001", {"C000000001"});
    }
    Build();
    EXPECT_EQ(CollectClassPieces(1, 0), kPieceListCapacity);
    EXPECT_EQ(CollectTeacherOrRoomPieces(1, true, 1), kPieceListCapacity);
    // The third list is not bound by that capacity and takes all 170 pieces.
    EXPECT_EQ(CollectTeacherOrRoomPieces(1, true, 2), 170);
    EXPECT_EQ(CollectClassPieces(1, 7), 0) << "no such list";
}

}  // namespace
}  // namespace kvr
