/*
 * Checks the list of one teacher's or class's pieces, its cursor, its deletions and the panel
 * above it. g_pieceDetailRow chooses the entity, and a collecting call fills g_pieceLists[0] with
 * its pieces. The other functions turn a row on the screen into a piece of that list, either with
 * one row for each piece or, in the detailed form, one for each class of the piece. Deleting
 * changes g_pieces and the assigned hours, so the list has to be collected again before it is used
 * further.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construction/piece_lists.h"
#include "data/code.h"
#include "data/piece_rec.h"
#include "data/school_class_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "master/piece_detail.h"
#include "master/piece_detail_panel.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class PieceDetailTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        g_pieceDetailRow = 0;
        AppendSubjectName("L000000001", "Kokugo", "Ko", 1, 3);
        test::AddName("T000000001", "Sato");
        test::AddTeacher("T000000001");
        test::AddName("C000000001", "1-1");
        test::AddClass("C000000001");
        test::AddName("C000000002", "1-2");
        test::AddClass("C000000002");
        test::AddName("R000000001", "Room");
        test::AddRoom("R000000001");
        // Piece 1 (rows 1-2): classes 1 and 2, 3 units; piece 2 (row 3):
        // class 1, 2 units; both taught by teacher 1.
        const int joint = test::AddSubject("L000000001", {{"T000000001", "R000000001"}}, 1, 3);
        g_subjects[joint - 1].classCount = 2;
        test::AddSubject("L000000002", {{"T000000001", "R000000001"}}, 1, 2);
        test::AddPiece("P0001", "L000000001", {"C000000001", "C000000002"});
        test::AddPiece("P0002", "L000000002", {"C000000001"});
        // Set by hand to what the pieces amount to: 3 + 2 for the teacher and class 1, and 3 for
        // class 2. Deletions subtract from these values, so they must agree with the pieces.
        g_teachers[0].assignedHours = 5;
        g_classes[0].assignedHours = 5;
        g_classes[1].assignedHours = 3;
        g_pieceDetailRow = 1;
    }
    void TearDown() override {
        // The global outlives the fixture, so it is reset for the tests that follow.
        g_pieceDetailRow = 0;
        test::ModelTest::TearDown();
    }
    // A reference, so it shows the new contents after each collecting call.
    const PieceList& Listed() const { return g_pieceLists[0]; }
};

TEST_F(PieceDetailTest, TheCountsListStartsAtTheChosenRowOrAtTheTop) {
    struct Case {
        int chosen, rows, start;
    } cases[] = {{0, 100, 0},
                 {12, 100, 11},
                 {100, 100, 99},
                 // A teacher past the class list (the row is shared).
                 {500, 100, 0},
                 {-3, 100, 0}};
    // The chosen row counts from 1 and the start row from 0, so 12 gives 11. Zero, a negative
    // number or one past the list gives the top.
    for (const Case& c : cases) {
        g_pieceDetailRow = c.chosen;
        EXPECT_EQ(PieceCountStartRow(c.rows), c.start) << c.chosen;
    }
}

TEST_F(PieceDetailTest, RowsMapToPiecesInBothLists) {
    ASSERT_EQ(CollectDetailPieces(kPieceDetailOfTeacher), 2);
    // The two pieces take one row each in the short list. The detailed one gives the joint piece a
    // row for each of its two classes: 2 + 1 = 3.
    EXPECT_EQ(PieceDetailRowCount(Listed(), false), 2);
    EXPECT_EQ(PieceDetailRowCount(Listed(), true), 3);
    struct Case {
        int row;
        bool detailed;
        int index, line;
    } cases[] = {{0, false, 0, 1}, {1, false, 1, 1}, {2, false, -1, 1}, {0, true, 0, 1},
                 {1, true, 0, 2},  {2, true, 1, 1},  {3, true, -1, 1},  {-1, true, -1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ListedPieceOfRow(Listed(), c.row, c.detailed), c.index) << c.row;
        EXPECT_EQ(PieceLineOfRow(Listed(), c.row, c.detailed), c.line) << c.row;
    }
    const PieceDetailRowTexts first = FormatPieceDetailRow(1, 1);
    EXPECT_EQ(first[0], "Kokugo");
    EXPECT_EQ(first[1], "1-1");
    EXPECT_EQ(first[2], "Sato");
    EXPECT_EQ(first[3], "Room");
    EXPECT_EQ(first[5], "1");
    EXPECT_EQ(first[6], "3");
    // The second line names the second class and leaves the numbers out.
    const PieceDetailRowTexts second = FormatPieceDetailRow(1, 2);
    EXPECT_EQ(second[1], "1-2");
    EXPECT_EQ(second[4], "");
    EXPECT_EQ(second[5], "");
    EXPECT_EQ(second[6], "");
}

// After a change elsewhere the list is made again: the cursor stands on
// the first row of the piece it stood on, wherever that piece is listed now;
// a piece listed no more leaves the cursor on its row, kept inside the list.
TEST_F(PieceDetailTest, TheCursorKeepsItsPieceWhenTheListIsMadeAgain) {
    ASSERT_EQ(CollectDetailPieces(kPieceDetailOfTeacher), 2);
    const int joint = Listed().pieces[0];
    const int single = Listed().pieces[1];
    EXPECT_EQ(ListedPieceAt(Listed(), 1, true), joint);
    EXPECT_EQ(ListedPieceAt(Listed(), 2, true), single);
    EXPECT_EQ(ListedPieceAt(Listed(), 1, false), single);
    // A row without a piece gives 0, which CursorRowAfter takes below as no piece to look for.
    EXPECT_EQ(ListedPieceAt(Listed(), 3, true), 0);
    struct Case {
        int piece, row;
        bool detailed;
        int now;
    } cases[] = {{single, 0, true, 2}, {single, 0, false, 1}, {joint, 2, true, 0},
                 {joint, 1, false, 0}, {0, 5, true, 2},       {0, 5, false, 1},
                 {0, -1, true, 0},     {99, 1, true, 1}};
    // In the detailed list the single piece starts at row 2, after the two lines of the joint one.
    // Without a piece to find, row 5 is pulled back to the last row and -1 to the first, while the
    // unlisted piece 99 leaves row 1 as it is.
    for (const Case& c : cases) {
        EXPECT_EQ(CursorRowAfter(Listed(), c.piece, c.row, c.detailed), c.now)
            << c.piece << " " << c.row << " " << c.detailed;
    }
    // An empty list has no last row to fall back on, so the cursor goes to 0.
    EXPECT_EQ(CursorRowAfter(PieceList{}, single, 2, true), 0);
}

TEST_F(PieceDetailTest, DeletingTheSecondDetailedRowRemovesTheJointPiece) {
    CollectDetailPieces(kPieceDetailOfTeacher);
    // Row 1 is the joint piece's second line, yet the whole piece goes, not just that class. Its 3
    // units are taken from both classes and once from the teacher: 5 - 3 = 2, 3 - 3 = 0 and 5 - 3
    // = 2.
    ASSERT_EQ(DeleteListedPiece(Listed(), 1, true), 0);
    ASSERT_EQ(g_pieceCount, 1);
    EXPECT_EQ(std::string(CodeText(g_pieces[0].code)), "P0002     ");
    EXPECT_EQ(g_classes[0].assignedHours, 2);
    EXPECT_EQ(g_classes[1].assignedHours, 0);
    EXPECT_EQ(g_teachers[0].assignedHours, 2);
    CollectDetailPieces(kPieceDetailOfTeacher);
    // One piece is left, so row 5 has none under it: the call returns -1 and deletes nothing.
    EXPECT_EQ(DeleteListedPiece(Listed(), 5, true), -1);
    EXPECT_EQ(g_pieceCount, 1);
}

TEST_F(PieceDetailTest, AnElectiveGroupsPieceIsNeitherDeletableNorDeletedWithTheRest) {
    // Index 2 is the third row and so the second piece, because the joint piece takes the first
    // two. The new codes make it an elective group's piece.
    CopyCode(g_pieces[2].code, "PX00000001");
    CopyCode(g_pieces[2].subjectCode, "JX00000001");
    CollectClassPieces(1, 0);
    ASSERT_EQ(Listed().Count(), 2);
    EXPECT_TRUE(IsListedPieceDeletable(Listed(), 0, false));
    EXPECT_FALSE(IsListedPieceDeletable(Listed(), 1, false));
    // Row 2 holds no piece, yet the answer is true. The result alone therefore does not tell that
    // there is something to delete.
    EXPECT_TRUE(IsListedPieceDeletable(Listed(), 2, false));
    // The result is the number of pieces deleted, and the elective group's piece is passed over
    // without stopping the rest.
    EXPECT_EQ(DeleteAllListedPieces(Listed()), 1);
    ASSERT_EQ(g_pieceCount, 1);
    EXPECT_EQ(std::string(CodeText(g_pieces[0].code)), "PX00000001");
}

TEST_F(PieceDetailTest, APieceWithoutItsSubjectShowsStarsAndCanBeDeleted) {
    CopyCode(g_pieces[2].subjectCode, "L000000099");
    // The code names no subject in the table and the index is -1, so no name can be looked up
    // through either.
    g_pieces[2].subjectIndex = -1;
    CollectClassPieces(1, 0);
    ASSERT_EQ(Listed().Count(), 2);
    EXPECT_EQ(FormatPieceDetailRow(Listed().pieces[1], 1)[0], "******");
    EXPECT_TRUE(IsListedPieceDeletable(Listed(), 1, false));
    EXPECT_EQ(DeleteListedPiece(Listed(), 1, false), 0);
    EXPECT_EQ(g_pieceCount, 2);
}

TEST_F(PieceDetailTest, DeletingEveryListedPieceGivesTheirHoursBack) {
    CollectDetailPieces(kPieceDetailOfClass);
    // Class 1 is in both pieces, so everything goes. The hours also leave class 2 and the teacher,
    // although the list was collected for class 1.
    EXPECT_EQ(DeleteAllListedPieces(Listed()), 2);
    EXPECT_EQ(g_pieceCount, 0);
    EXPECT_EQ(g_classes[0].assignedHours, 0);
    EXPECT_EQ(g_classes[1].assignedHours, 0);
    EXPECT_EQ(g_teachers[0].assignedHours, 0);
}

TEST_F(PieceDetailTest, ThePanelShowsTheQuotaAndTheHoursOfEachWeek) {
    g_teachers[0].weeklyLoad = 18;
    CollectDetailPieces(kPieceDetailOfTeacher);
    // The panel splits the total by the pieces in the list, so the list must be collected for the
    // same kind first.
    std::vector<PanelRow> panel = PieceDetailPanel(kPieceDetailOfTeacher);
    ASSERT_EQ(panel.size(), 2u);
    ASSERT_EQ(panel[0].size(), 2u);
    EXPECT_EQ(panel[0][0].label, "先生名");
    EXPECT_EQ(panel[0][0].value, "Sato");
    EXPECT_EQ(panel[0][1].value, "   18 ");
    ASSERT_EQ(panel[1].size(), 3u);
    EXPECT_EQ(panel[1][0].label, "総ｺﾏ数");
    EXPECT_EQ(panel[1][0].value, "    5 ");
    // The one-class piece is regular; the joint one counts as special.
    EXPECT_EQ(panel[1][1].value, "    2 ");
    EXPECT_EQ(panel[1][2].value, "    3 ");

    // With two weeks shown, the hours move from one row to a row for each week, which makes three
    // rows with the name row.
    g_weekMode = 3;
    g_classes[0].availableCells = 30 + 28 * 256;
    g_classes[0].assignedHours = 5 + 7 * 256;
    CollectDetailPieces(kPieceDetailOfClass);
    panel = PieceDetailPanel(kPieceDetailOfClass);
    ASSERT_EQ(panel.size(), 3u);
    EXPECT_EQ(panel[0][0].label, "ｸﾗｽ 名");
    EXPECT_EQ(panel[1][0].label, "１週目");
    EXPECT_FALSE(panel[1][0].hasValue);
    EXPECT_EQ(panel[2][0].label, "２週目");
    // Week 2 is read from the second byte: 28 of the available cells and 7 of the assigned hours.
    EXPECT_EQ(panel[2][1].value, "   28 ");
    EXPECT_EQ(panel[2][2].value, "    7 ");
    // There are only two classes, so row 50 chooses none and the panel has no rows.
    g_pieceDetailRow = 50;
    EXPECT_TRUE(PieceDetailPanel(kPieceDetailOfClass).empty());
}

}  // namespace
}  // namespace kvr
