/*
 * Exercises the two things a user can do to the pieces before automatic creation: move groups of
 * them forward in the creation order, and release them so that creation leaves them out. Both pick
 * their pieces by an entity or a category. The order lives in g_pieceOrder, with the heads in
 * front and continuation rows behind, and g_orderInsertPos remembers where the next group goes.
 * The release mark is a bit in each head's work2. The last test runs the creation itself to show
 * that the mark is obeyed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "construction/auto_create.h"
#include "construction/engine_random.h"
#include "construction/piece_order.h"
#include "construction/piece_order_marks.h"
#include "construction/piece_order_rows.h"
#include "construction/piece_shape.h"
#include "data/piece_rec.h"
#include "data/subject_name_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

// Three classes in two grades, three teachers (the third part-time), two
// rooms; pieces 1-7 are heads, a piece of two classes brings a "CONT" row,
// and one special-subject piece stands among them.
class PieceOrderMarksTest : public EngineTest {
  protected:
    void MakeSchool() {
        AddSmallSchool();
        AddTeacher("T000000003", 6, 6, kPartTimeTeacher);
        AddRoom("R000000001");
        AddRoom("R000000002");
        AddSubjectName("L100000001");
        AddSubjectName("L100000002");
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", "R000000001"}}, 1, 4);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 1, 3);
        AddSubject("L000000003", "L100000001", "S000000001", {{"T000000003", "R000000002"}}, 1, 2);
        AddSubject("L000000004", "L100000002", "S000000002", {{"T000000002", ""}}, 2, 2);
        // Its members have teachers 1 and 2, which makes it the piece that a search by teacher
        // could wrongly pick up.
        AddSpecialSubject("J000000001", {"L000000001", "L000000002"}, 1, 1);
        AddPiece("P000000001", "L000000001", {"C000000001"});                // 1
        AddPiece("P000000002", "L000000002", {"C000000001"});                // 2
        AddPiece("P000000003", "L000000003", {"C000000002"});                // 3
        AddPiece("P000000004", "L000000002", {"C000000003"});                // 4
        // Two classes and two periods per lesson make this piece not regular. Its classes lie in
        // different grades, so both grades match it.
        AddPiece("P000000005", "L000000004", {"C000000002", "C000000003"});  // 5, CONT 6
        AddPiece("P000000006", "J000000001", {"C000000001"});                // 7
        AddPiece("P000000007", "L000000001", {"C000000003"});                // 8
        Build();
        // The order is made from the finished piece table, so Build comes first. Position 0 lets
        // the first move of a test go to the very front.
        BuildPieceOrder();
        g_orderInsertPos = 0;
    }
    void AddSubjectName(const std::string& code) {
        SubjectNameRec rec{};
        // Copies ten bytes without looking at the length, so the code must have at least ten
        // characters.
        std::memcpy(rec.code, code.data(), 10);
        std::memset(rec.name, ' ', sizeof rec.name);
        TableAppend(SubjectNameTable(), rec);
    }
    // Covers every table row, continuation rows included: eight entries for seven pieces.
    std::vector<int> Order() const { return {g_pieceOrder, g_pieceOrder + g_pieceCount}; }
    std::vector<int> Marked() const {
        std::vector<int> selected;
        for (int row = 1; row <= g_pieceCount; ++row) {
            // Continuation rows are skipped because the mark belongs to the head alone.
            if (IsPieceHead(row) && !IsPieceReleased(row)) selected.push_back(row);
        }
        return selected;
    }
    std::vector<int> PiecesMatching(int kind, int row) const {
        std::vector<int> pieces;
        for (int piece = 1; piece <= g_pieceCount; ++piece) {
            if (PieceMatchesEntity(piece, kind, row)) pieces.push_back(piece);
        }
        return pieces;
    }
    // Gives positions in the order, counted from 0, not piece numbers; comparing them before and
    // after a move shows whether a continuation row was shifted.
    std::vector<int> ContPositions() const {
        std::vector<int> positions;
        for (int i = 0; i < g_pieceCount; ++i) {
            if (!IsPieceHead(g_pieceOrder[i])) positions.push_back(i);
        }
        return positions;
    }
};

TEST_F(PieceOrderMarksTest, EachEntityKindMatchesItsPiecesAndNeverTheSpecialSubject) {
    MakeSchool();
    struct Case {
        int kind;
        int row;
        std::vector<int> pieces;
    };
    // Pieces 1 and 8 share subject 1, and piece 3 has another subject with the same subject name,
    // so the first case finds all three. The last two cases use rows that do not exist and must
    // match nothing.
    const Case cases[] = {
        {kOrderBySubjectName, 1, {1, 3, 8}},
        {kOrderBySubjectName, 2, {2, 4, 5}},
        {kOrderByTeacher, 2, {2, 4, 5}},
        {kOrderByTeacher, 3, {3}},
        {kOrderByClass, 1, {1, 2}},
        {kOrderByClass, 3, {4, 5, 8}},
        {kOrderByGrade, 1, {1, 2, 3, 5}},
        {kOrderByGrade, 2, {4, 5, 8}},
        {kOrderByRoom, 1, {1, 8}},
        {kOrderByRoom, 2, {3}},
        {kOrderByTeacher, 9, {}},
        {kOrderByClass, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " row " << c.row);
        EXPECT_EQ(PiecesMatching(c.kind, c.row), c.pieces);
    }
    // The special subject has teachers 1 and 2 and class 1, yet none of
    // these criteria reaches it ...
    for (int kind = kOrderBySubjectName; kind <= kOrderByRoom; ++kind) {
        for (int row = 1; row <= 3; ++row) EXPECT_FALSE(PieceMatchesEntity(7, kind, row));
    }
    // ... while the categories do.
    EXPECT_EQ(MarkPiecesByCategory(kCategoryOther, kMarkRelease), 2);  // pieces 5 and 7
    EXPECT_EQ(Marked(), (std::vector<int>{1, 2, 3, 4, 8}));
}

TEST_F(PieceOrderMarksTest, TwoTeachersMovedInTurnStackInThatOrder) {
    MakeSchool();
    const std::vector<int> before = Order();
    EXPECT_EQ(MovePiecesForward(kOrderByTeacher, 3), 1);
    EXPECT_EQ(g_orderInsertPos, 1);
    // The second group goes in behind the first: one piece moved before, so these three take
    // positions 1 to 3 and the insert position becomes 4.
    EXPECT_EQ(MovePiecesForward(kOrderByTeacher, 2), 3);
    EXPECT_EQ(g_orderInsertPos, 4);
    const std::vector<int> after = Order();
    EXPECT_EQ(after[0], 3);
    // Teacher 2's pieces follow in their old relative order.
    std::vector<int> teacher2;
    for (int piece : before) {
        if (piece == 2 || piece == 4 || piece == 5) teacher2.push_back(piece);
    }
    EXPECT_EQ(std::vector<int>(after.begin() + 1, after.begin() + 4), teacher2);
    // The rest keep their order behind them; the continuation row stays last.
    std::vector<int> rest;
    for (int piece : before) {
        if (piece != 3 && piece != 2 && piece != 4 && piece != 5) rest.push_back(piece);
    }
    EXPECT_EQ(std::vector<int>(after.begin() + 4, after.end()), rest);
    EXPECT_EQ(after.back(), 6);
    EXPECT_TRUE(IsPieceOrderComplete());
}

TEST_F(PieceOrderMarksTest, ContinuationRowsNeverMove) {
    MakeSchool();
    const std::vector<int> contBefore = ContPositions();
    for (int kind : {kOrderByClass, kOrderByGrade}) {
        for (int row = 3; row >= 1; --row) {
            MovePiecesForward(kind, row);
            EXPECT_EQ(ContPositions(), contBefore);
        }
    }
    // A category takes the place of the entity kind, with 0 for the row.
    MovePiecesForward(kCategoryRegular, 0);
    MovePiecesForward(kCategoryPartTime, 0);
    EXPECT_EQ(ContPositions(), contBefore);
    EXPECT_TRUE(IsPieceOrderComplete());
}

TEST_F(PieceOrderMarksTest, CategoriesMoveTheOtherPiecesAndThePartTimeTeachersPieces) {
    MakeSchool();
    std::vector<int> others;
    // The expected pieces are read in the built order, because a move keeps the relative order of
    // what it moves and the build decides whether 5 or 7 comes first.
    for (int piece : Order()) {
        if (piece == 5 || piece == 7) others.push_back(piece);
    }
    EXPECT_EQ(MovePiecesForward(kCategoryPartTime, 0), 1);
    EXPECT_EQ(Order()[0], 3);
    // In the order, the first category moves the pieces that are not regular.
    EXPECT_EQ(MovePiecesForward(kCategoryRegular, 0), 2);
    const std::vector<int> order = Order();
    EXPECT_EQ(std::vector<int>(order.begin() + 1, order.begin() + 3), others);
    // One part-time piece and two others have been moved.
    EXPECT_EQ(g_orderInsertPos, 3);
}

TEST_F(PieceOrderMarksTest, AutomaticRestoresTheLastBuildAndTheInsertPosition) {
    MakeSchool();
    const std::vector<int> built = Order();
    MovePiecesForward(kOrderByClass, 3);
    MovePiecesForward(kOrderByRoom, 2);
    // Without a real change the comparison after the reset would prove nothing.
    ASSERT_NE(Order(), built);
    MovePiecesForward(kCategoryAutomatic, 0);
    EXPECT_EQ(Order(), built);
    EXPECT_EQ(g_orderInsertPos, 0);
    // Counts the heads alone; the table has eight rows.
    EXPECT_EQ(g_pieceOrderCount, 7);
}

TEST_F(PieceOrderMarksTest, MovingPastTheEndStartsAtTheFrontAgain) {
    MakeSchool();
    // The position now stands behind the last of the seven heads, where no piece is left to move
    // in front of.
    g_orderInsertPos = g_pieceOrderCount;
    EXPECT_EQ(MovePiecesForward(kOrderByTeacher, 3), 1);
    EXPECT_EQ(Order()[0], 3);
    EXPECT_EQ(g_orderInsertPos, 1);
}

// A piece added while the screen was open has order number 0, a copied one a
// duplicate, a damaged one a number past the table: the automatic order is
// then built anew and nothing is written outside the list.
TEST_F(PieceOrderMarksTest, AutomaticBuildsTheOrderAnewWhenTheNumbersAreNoPermutation) {
    struct Case {
        const char* what;
        int number;
    };
    MakeSchool();
    const std::vector<int> built = Order();
    for (const Case& c :
         {Case{"added", 0}, Case{"copied", 1}, Case{"past the end", 99}, Case{"negative", -4}}) {
        SCOPED_TRACE(c.what);
        // Each round starts from a sound order and fresh order numbers, so the damage of the round
        // before has no effect.
        BuildPieceOrder();
        g_orderInsertPos = 0;
        ASSERT_LT(g_pieceCount, g_pieceCapacity);
        // A marker in the slot just behind the list, for which the capacity check above makes sure
        // there is room. It must survive the reset, even with order number 99 or -4.
        g_pieceOrder[g_pieceCount] = 4242;
        const int before = g_pieces[1].orderNumber;
        // The number 1 is a signal here, not a value: it copies whatever order number piece 1 has,
        // which gives a real duplicate.
        g_pieces[1].orderNumber = c.number == 1 ? g_pieces[0].orderNumber : c.number;
        ASSERT_NE(g_pieces[1].orderNumber, before);
        // Disturbs the order first, so that the automatic order has something to undo.
        MovePiecesForward(kOrderByClass, 1);
        MovePiecesForward(kCategoryAutomatic, 0);
        EXPECT_TRUE(IsPieceOrderComplete());
        EXPECT_EQ(Order(), built);
        EXPECT_EQ(g_pieceOrder[g_pieceCount], 4242);
        EXPECT_EQ(g_orderInsertPos, 0);
    }
}

TEST_F(PieceOrderMarksTest, AMoveOnAnOrderThatLostAPieceRebuildsItFirst) {
    MakeSchool();
    // One piece now stands twice and the one that was in the third slot is missing, while the
    // length is unchanged.
    g_pieceOrder[2] = g_pieceOrder[1];
    ASSERT_FALSE(IsPieceOrderComplete());
    // Pieces 1 and 8 both move, whichever piece was lost, because the order is complete again
    // before the move.
    EXPECT_EQ(MovePiecesForward(kOrderByTeacher, 1), 2);
    EXPECT_TRUE(IsPieceOrderComplete());
}

TEST_F(PieceOrderMarksTest, MarkingChangesTheReleaseBitAlone) {
    MakeSchool();
    // Fills the other bits of work2 with a different pattern in each row. The release bit has to
    // start clear, since selecting at the end must bring back exactly these values.
    for (int row = 1; row <= g_pieceCount; ++row) g_pieces[row - 1].work2 = 0x2005 + row;
    const std::vector<PieceRec> before(g_pieces, g_pieces + g_pieceCount);
    MarkAllPieces(kMarkRelease);
    EXPECT_TRUE(Marked().empty());
    for (int row = 1; row <= g_pieceCount; ++row) {
        PieceRec expected = before[row - 1];
        // Continuation rows are expected to stay as they were, byte for byte.
        if (IsPieceHead(row)) expected.work2 |= PIECE_MARK_RELEASED;
        EXPECT_EQ(std::memcmp(&expected, &g_pieces[row - 1], sizeof expected), 0) << row;
    }
    MarkAllPieces(kMarkSelect);
    EXPECT_EQ(std::memcmp(before.data(), g_pieces, sizeof(PieceRec) * before.size()), 0);
}

TEST_F(PieceOrderMarksTest, ReleasingEveryPieceThenSelectingAClassMarksItsLessonPieces) {
    MakeSchool();
    MarkAllPieces(kMarkRelease);
    // Selecting adds to what is already selected and returns the number of pieces it reached.
    EXPECT_EQ(MarkPiecesByKey(kOrderByClass, 1, kMarkSelect), 2);
    EXPECT_EQ(Marked(), (std::vector<int>{1, 2}));  // not the special subject 7
    // For marking, this category means the regular pieces themselves, whereas the same constant in
    // MovePiecesForward moves the ones that are not regular.
    MarkPiecesByCategory(kCategoryRegular, kMarkSelect);
    EXPECT_EQ(Marked(), (std::vector<int>{1, 2, 3, 4, 8}));
    // Piece 3 is the only one of the part-time teacher.
    MarkPiecesByCategory(kCategoryPartTime, kMarkRelease);
    EXPECT_EQ(Marked(), (std::vector<int>{1, 2, 4, 8}));
}

TEST_F(PieceOrderMarksTest, ARowClickFlipsOnePieceAndNoContinuationRow) {
    MakeSchool();
    EXPECT_TRUE(TogglePieceRelease(4));
    EXPECT_EQ(Marked(), (std::vector<int>{1, 2, 3, 5, 7, 8}));
    // Row 6 is a continuation row, and 0 and 99 lie outside the table. The false result says that
    // nothing was flipped.
    EXPECT_FALSE(TogglePieceRelease(6));
    EXPECT_FALSE(TogglePieceRelease(0));
    EXPECT_FALSE(TogglePieceRelease(99));
    EXPECT_TRUE(TogglePieceRelease(4));
    EXPECT_EQ(Marked().size(), 7u);
}

TEST_F(PieceOrderMarksTest, TheOrderListShowsTheMarkThePositionAndThePiecesColumns) {
    MakeSchool();
    const int piece = g_pieceOrder[0];
    // The first argument is a position in the order from 0, while the second cell shows it from 1.
    // The second argument is the width in bytes of the subject column.
    PieceOrderRow row = FormatPieceOrderRow(0, 10);
    EXPECT_EQ(row.cells[0], "●");
    EXPECT_EQ(row.cells[1], "   1");
    EXPECT_EQ(row.cells[2].size(), 10u);
    EXPECT_EQ(row.cells[3].size(), 8u);
    // The remaining copies are in the low byte of the count, so the rest of the value is cut off
    // before it is shown.
    EXPECT_EQ(row.cells[9], " " + std::to_string(g_remainingCounts[piece - 1] % 256));
    EXPECT_TRUE(row.pending);
    TogglePieceRelease(piece);
    // The blank mark is two bytes wide, so the cell is not empty as it is for a position past the
    // pieces.
    EXPECT_EQ(FormatPieceOrderRow(0, 10).cells[0], "  ");
    EXPECT_EQ(FormatPieceOrderRow(6, 10).cells[1], "   7");
    // Past the pieces: the continuation row and beyond show nothing.
    EXPECT_TRUE(FormatPieceOrderRow(7, 10).cells[1].empty());
    EXPECT_TRUE(FormatPieceOrderRow(-1, 10).cells[1].empty());
}

TEST_F(PieceOrderMarksTest, AReleasedPieceStaysUndecidedAfterAutomaticCreation) {
    MakeSchool();
    ASSERT_EQ(MarkPiecesByKey(kOrderByTeacher, 1, kMarkRelease), 2);  // pieces 1 and 8
    const int copies1 = g_remainingCounts[0] & 0xFF;
    const int copies8 = g_remainingCounts[7] & 0xFF;
    // With no copies left to place, an unchanged count would not show that the piece was skipped.
    ASSERT_GT(copies1, 0);
    // A fixed seed makes the creation run the same way each time.
    SeedCreationRandom(1);
    ASSERT_EQ(RunAutoCreate(0), 0);
    // The full count is still open, so no copy of a released piece was placed, and the mark itself
    // outlasts the run.
    EXPECT_EQ(g_remainingCounts[0] & 0xFF, copies1);
    EXPECT_EQ(g_remainingCounts[7] & 0xFF, copies8);
    EXPECT_EQ(g_remainingCounts[1] & 0xFF, 0);  // the others are placed
    EXPECT_TRUE(IsPieceReleased(1));
}

}  // namespace
}  // namespace kvr
