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
#include "data/classes.h"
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
// following before the board's life began: the keeper of the board is
// registered where the grids are made, after the follower.
TEST_F(RowsFollowedTest, AScreensFollowerHearsOnceTheBoardIsRight) {
    PlacedCells heard;
    int told = 0;
    const RowDeleteFollower follower([&](const RowMoves& moves) {
        ++told;
        heard = BoardCells();
        EXPECT_EQ(moves.pieces(3), 2);
        EXPECT_EQ(moves.pieces(2), 0);
    });
    // The data set taken up anew, as the program's start-up does it.
    Reallocate(0, 5, 6);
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

// The boards' chosen class or teacher and chosen piece follow their rows
// through a real delete made elsewhere, told to them as a screen's follower
// tells them; one that was deleted is chosen no more.
TEST_F(RowsFollowedTest, TheEntityAndThePieceChosenOnTheBoardsFollowTheirRows) {
    struct Case {
        const char* what;
        std::function<void()> remove;
        int mode;            // of the placing board
        int swapMode;        // of the swapping board
        const char* entity;  // chosen on both boards
        const char* piece;
        const char* entityAfter;  // "" when gone
        const char* pieceAfter;
    };
    auto byCode = [](std::function<int(const char*)> find, std::function<int(int)> remove,
                     const char* code) { return [=] { ASSERT_EQ(remove(find(code)), 0); }; };
    const Case cases[] = {
        {"class", byCode(FindClassByCode, DeleteClassWithRefs, "C000000001"),
         ManualBoard::kOneClass, SwapBoard::kClassMode, "C000000003", "P000000003", "C000000003",
         "P000000003"},
        {"chosen class", byCode(FindClassByCode, DeleteClassWithRefs, "C000000002"),
         ManualBoard::kOneClass, SwapBoard::kClassMode, "C000000002", "P000000002", "", ""},
        {"teacher", byCode(FindTeacherByCode, DeleteTeacherWithRefs, "T000000001"),
         ManualBoard::kOneTeacher, SwapBoard::kTeacherMode, "T000000003", "P000000003",
         "T000000003", "P000000003"},
        {"chosen teacher", byCode(FindTeacherByCode, DeleteTeacherWithRefs, "T000000003"),
         ManualBoard::kOneTeacher, SwapBoard::kTeacherMode, "T000000003", "P000000003", "", ""},
        {"piece", [] { ASSERT_EQ(DeletePiece(1), 0); }, ManualBoard::kOneClass,
         SwapBoard::kClassMode, "C000000003", "P000000003", "C000000003", "P000000003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reallocate(0, 5, 6);
        ASSERT_NO_FATAL_FAILURE(MakeSchool());
        const bool classes = c.mode == ManualBoard::kOneClass;
        auto rowOf = [&](const char* code) {
            return classes ? FindClassByCode(code) : FindTeacherByCode(code);
        };
        auto codeOf = [&](int row) -> std::string {
            if (row < 1 || row > (classes ? g_classCount : g_teacherCount)) return "";
            return std::string(classes ? g_classes[row - 1].code : g_teachers[row - 1].code, 10);
        };
        ManualBoard board;
        board.SetMode(c.mode);
        board.SetEntity(rowOf(c.entity));
        int swapEntity = rowOf(c.entity);
        SwapBoard swap;
        swap.SetMode(c.swapMode);
        ManualPieceChoice choice;
        choice.Choose(FindPieceByCode(c.piece));
        const RowDeleteFollower follower([&](const RowMoves& moves) {
            board.Follow(moves);
            swapEntity = swap.EntityAfter(moves, swapEntity);
            choice.Follow(moves.pieces);
        });
        c.remove();
        EXPECT_EQ(codeOf(board.entity()), c.entityAfter);
        EXPECT_EQ(codeOf(swapEntity), c.entityAfter);
        const int piece = choice.Chosen();
        EXPECT_EQ(piece > 0 && piece <= g_pieceCount ? std::string(g_pieces[piece - 1].code, 10)
                                                     : std::string(),
                  c.pieceAfter);
    }
    RememberCopiesOfTheTables();
}

}  // namespace
}  // namespace kvr
