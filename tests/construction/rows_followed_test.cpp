// What holds rows of the tables beside the board follows a delete made on
// another screen in the same call: the arrays of chosen rows, the exam
// timetable, the boards' chosen entity and piece, and a screen's follower,
// which hears once the board is right.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board_cells.h"
#include "construction/manual_board.h"
#include "construction/manual_piece_choice.h"
#include "construction/placement.h"
#include "construction/swap_board.h"
#include "data/code.h"
#include "data/deletion_cascade.h"
#include "data/exam_timetable.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/row_delete_watch.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "data/work_areas.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

class RowsFollowedTest : public EngineTest {
  protected:
    // Three classes, three teachers and three rooms, a piece of each class
    // by its own teacher, each placed on the first day.
    void MakeSchool() {
        AddSmallSchool();
        AddTeacher("T000000003");
        for (const char* room : {"R000000001", "R000000002", "R000000003"}) AddRoom(room);
        const char* teachers[] = {"T000000001", "T000000002", "T000000003"};
        for (int n = 1; n <= 3; ++n) {
            const std::string subject = "L00000000" + std::to_string(n);
            AddSubject(subject, subject, "S999999999", {{teachers[n - 1], ""}});
            AddPiece("P00000000" + std::to_string(n), subject, {"C00000000" + std::to_string(n)});
        }
        Build();
        for (int piece = 1; piece <= 3; ++piece) ASSERT_EQ(PutPiece(piece, 1, piece, 0, 0), 0);
    }
};

// A screen's follower reads the board put right, though it started
// following before the board was first built.
TEST_F(RowsFollowedTest, AScreensFollowerHearsOnceTheBoardIsRight) {
    PlacedCells heard;
    int told = 0;
    const RowDeleteFollower follower([&](const RowMoves& moves) {
        ++told;
        heard = BoardCells();
        EXPECT_EQ(moves.pieces(3), 2);
        EXPECT_EQ(moves.pieces(2), 0);
    });
    ASSERT_NO_FATAL_FAILURE(MakeSchool());
    PlacedCells expected = BoardCells();
    expected.erase({"C000000002", 1, 2});
    ASSERT_EQ(DeletePiece(2), 0);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(BoardCells(), expected);
    RememberCopiesOfTheTables();
}

// The arrays of chosen classes, teachers and rooms keep each row's choice
// by what the row is.
TEST_F(RowsFollowedTest, TheChosenRowsFollowTheirRecords) {
    ASSERT_NO_FATAL_FAILURE(MakeSchool());
    struct Case {
        const char* what;
        std::vector<int> kinds;
        std::function<std::string(int)> code;
        std::function<int()> count;
        std::function<int(int)> remove;
    };
    const Case cases[] = {
        {"classes",
         {2, 5, 8},
         [](int n) { return Trimmed(std::string(g_classes[n - 1].code, kCodeLength)); },
         [] { return g_classCount; },
         DeleteClassWithRefs},
        {"teachers",
         {3, 6, 9},
         [](int n) { return Trimmed(std::string(g_teachers[n - 1].code, kCodeLength)); },
         [] { return g_teacherCount; },
         DeleteTeacherWithRefs},
        {"rooms",
         {4, 7, 10},
         [](int n) { return Trimmed(std::string(g_rooms[n - 1].code, kCodeLength)); },
         [] { return g_roomCount; },
         DeleteRoomWithRefs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Row 1 chosen, row 2 (deleted) chosen, row 3 not.
        std::map<std::string, int> chosen;
        for (int kind : c.kinds) {
            ASSERT_NE(g_rowFlagArrays[kind], nullptr);
            const int flags[] = {1, 1, 0};
            for (int n = 1; n <= 3; ++n) g_rowFlagArrays[kind][n - 1] = flags[n - 1];
        }
        for (int n = 1; n <= 3; ++n) chosen[c.code(n)] = n == 3 ? 0 : 1;
        ASSERT_EQ(c.remove(2), 0);
        ASSERT_EQ(c.count(), 2);
        for (int kind : c.kinds) {
            for (int n = 1; n <= c.count(); ++n)
                EXPECT_EQ(g_rowFlagArrays[kind][n - 1], chosen[c.code(n)]) << kind << " " << n;
        }
    }
    RememberCopiesOfTheTables();
}

// The exam timetable keeps each class's row of slots and each supervisor
// by what they are; a deleted teacher supervises nothing.
TEST_F(RowsFollowedTest, TheExamTimetableFollowsClassAndTeacherDeletes) {
    ASSERT_NO_FATAL_FAILURE(MakeSchool());
    ASSERT_NE(g_examSubjects, nullptr);
    // Class n, slot s: subject 10 n + s, supervised by teacher (n + s) % 3 + 1.
    const auto fill = [] {
        std::map<std::pair<std::string, int>, std::pair<int, std::string>> cells;
        for (int n = 1; n <= g_classCount; ++n)
            for (int s = 0; s < 3; ++s) {
                const int teacher = (n + s) % 3 + 1;
                g_examSubjects[ExamCellIndex(n - 1, s)] = 10 * n + s;
                g_examSupervisors[ExamCellIndex(n - 1, s)] = teacher;
                cells[{Trimmed(std::string(g_classes[n - 1].code, kCodeLength)), s}] = {
                    10 * n + s, Trimmed(std::string(g_teachers[teacher - 1].code, kCodeLength))};
            }
        return cells;
    };
    const auto read = [] {
        std::map<std::pair<std::string, int>, std::pair<int, std::string>> cells;
        for (int n = 1; n <= g_classCount; ++n)
            for (int s = 0; s < 3; ++s) {
                const int teacher = g_examSupervisors[ExamCellIndex(n - 1, s)];
                cells[{Trimmed(std::string(g_classes[n - 1].code, kCodeLength)), s}] = {
                    g_examSubjects[ExamCellIndex(n - 1, s)],
                    teacher > 0 ? Trimmed(std::string(g_teachers[teacher - 1].code, kCodeLength))
                                : ""};
            }
        return cells;
    };
    auto expected = fill();
    expected.erase({"C000000001", 0});
    expected.erase({"C000000001", 1});
    expected.erase({"C000000001", 2});
    ASSERT_EQ(DeleteClassWithRefs(1), 0);
    EXPECT_EQ(read(), expected);
    // The rows left over below the classes hold nothing.
    EXPECT_EQ(g_examSubjects[ExamCellIndex(g_classCount, 0)], 0);
    EXPECT_EQ(g_examSupervisors[ExamCellIndex(g_classCount, 0)], 0);

    expected = fill();
    for (auto& [cell, value] : expected)
        if (value.second == "T000000001") value.second = "";
    ASSERT_EQ(DeleteTeacherWithRefs(FindTeacherByCode("T000000001")), 0);
    EXPECT_EQ(read(), expected);
    RememberCopiesOfTheTables();
}

// The boards' chosen class or teacher and chosen piece follow their rows;
// one that was deleted is chosen no more.
TEST(BoardChoicesFollow, TheEntityAndThePieceChosenFollowTheirRows) {
    RowMoves moves;
    moves.pieces = RowMap({1, 0, 2, 3});
    moves.classes = RowMap({0, 1, 2});
    moves.teachers = RowMap({1, 2, 0, 3});
    struct Case {
        int mode;
        int entity;
        int after;
    };
    const Case cases[] = {
        {ManualBoard::kOneClass, 3, 2},   {ManualBoard::kOneClass, 1, 0},
        {ManualBoard::kOneTeacher, 4, 3}, {ManualBoard::kOneTeacher, 3, 0},
        {ManualBoard::kAllClasses, 2, 2}, {ManualBoard::kAllClasses, 0, 0},
    };
    for (const Case& c : cases) {
        ManualBoard board;
        board.SetMode(c.mode);
        board.SetEntity(c.entity);
        board.Follow(moves);
        EXPECT_EQ(board.entity(), c.after) << c.mode << " " << c.entity;
    }
    SwapBoard swap;
    EXPECT_EQ(swap.EntityAfter(moves, 3), 2);
    swap.SetMode(SwapBoard::kTeacherMode);
    EXPECT_EQ(swap.EntityAfter(moves, 4), 3);
    EXPECT_EQ(swap.EntityAfter(moves, 3), 0);

    for (const auto& [piece, after] : std::vector<std::pair<int, int>>{{4, 3}, {2, 0}, {0, 0}}) {
        ManualPieceChoice choice;
        choice.Choose(piece);
        choice.Follow(moves.pieces);
        EXPECT_EQ(choice.Chosen(), after) << piece;
    }
}

}  // namespace
}  // namespace kvr
