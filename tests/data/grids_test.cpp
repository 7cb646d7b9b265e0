// The timetable grids: the cell index, the accessors' range checks, the
// shared teacher and room cells, and the week clears.
#include <gtest/gtest.h>

#include <cstring>

#include "data/code.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// The index counts from 1 and runs through periods, then days, then entities: (entity - 1) * days
// * periods + (day - 1) * periods + period. Code that reaches into a grid array directly has to
// subtract 1.
TEST(GridIndexTest, FollowsTheCellFormula) {
    struct Case {
        int entity, day, period, days, periods, index;
    };
    // Entity 3, day 2, period 4 in a week of 5 days with 6 periods gives 2 * 30 + 1 * 6 + 4 = 70.
    // Cells 30 and 31 show the last cell of one entity meeting the first of the next.
    const Case cases[] = {
        {1, 1, 1, 5, 6, 1},  {2, 1, 1, 5, 6, 31}, {1, 5, 6, 5, 6, 30},
        {3, 2, 4, 5, 6, 70}, {1, 7, 9, 7, 9, 63}, {2, 11, 6, 11, 6, 132},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridIndex(c.entity, c.day, c.period, c.days, c.periods), c.index)
            << c.entity << "," << c.day << "," << c.period;
    }
}

// Three classes, teachers and rooms are in use, so row 4 is the first one past the end and row 0
// the one before the start.
class GridsTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        g_classCount = 3;
        g_teacherCount = 3;
        g_roomCount = 3;
        // The prefix has nine characters, so only a one-digit number gives a full ten-character
        // code. MakePiece builds its codes the same way.
        for (int r = 1; r <= 3; ++r) CopyCode(g_rooms[r - 1].code, "R00000000" + std::to_string(r));
        g_violationFlags = 0;
    }

    // Subject row s with one teacher and one room; piece row p of that subject.
    void MakePiece(int p, int s, int teacher, int room) {
        SubjectRec& subject = g_subjects[s - 1];
        CopyCode(subject.code, "L00000000" + std::to_string(s));
        subject.rowCount = 1;
        subject.teacherIndex = teacher;
        subject.roomIndex = room;
        // The count only grows, so rows can be made in any order without hiding a higher one.
        g_subjectCount = std::max(g_subjectCount, s);
        PieceRec& piece = g_pieces[p - 1];
        CopyCode(piece.code, "P00000000" + std::to_string(p));
        // The piece names its subject twice, by code and by 1-based row, and the two have to
        // agree.
        CopyCode(piece.subjectCode, subject.code);
        piece.subjectIndex = s;
        piece.teacherCount = 1;
        piece.classRows = 1;
        g_pieceCount = std::max(g_pieceCount, p);
    }
};

// An index out of range gives 0 from the class piece getter, the same answer as an empty cell, but
// -1 from the room getters and from the calls that change a cell.
TEST_F(GridsTest, AccessorsStayInsideTheirRows) {
    EXPECT_EQ(GetClassCellPiece(0, 1, 1), 0);
    EXPECT_EQ(GetClassCellPiece(4, 1, 1), 0);
    EXPECT_EQ(GetClassCellPiece(1, 6, 1), 0);
    EXPECT_EQ(GetClassCellPiece(1, 1, 7), 0);
    EXPECT_EQ(SetClassCell(4, 1, 1, 1, 0, 0), -1);
    EXPECT_EQ(SetClassCell(1, 0, 1, 1, 0, 0), -1);
    EXPECT_EQ(GetRoomCellPiece(0, 1, 1), -1);
    EXPECT_EQ(GetRoomCellCount(4, 1, 1), -1);
    EXPECT_EQ(SetTeacherCell(0, 1, 1, 1, 1), -1);
    EXPECT_EQ(AddPieceToTeacherCell(4, 1, 1, 1), -1);
    EXPECT_EQ(RemovePieceFromClassCell(0, 1, 1, 1, 1), -1);
}

// The piece is stored in a closed cell, but the state passed with it, 5, does not replace the
// closed state.
TEST_F(GridsTest, SetClassCellKeepsAClosedCellAndMergesFlags) {
    g_classCellState[GridIndex(2, 3, 4) - 1] = kClosedForSchool;
    EXPECT_EQ(SetClassCell(2, 3, 4, 9, 5, 0), 0);
    EXPECT_EQ(GetClassCellPiece(2, 3, 4), 9);
    EXPECT_EQ(GetClassCellState(2, 3, 4), kClosedForSchool);

    int& flags = g_classCellFlags[GridIndex(1, 1, 1) - 1];
    struct Case {
        int before, violation, mode, after;
    };
    // Only mode 2 merges the new violation into the old flags, 0x10 | 0x01 = 0x11; the other modes
    // overwrite them.
    const Case cases[] = {{0x10, 0x01, -1, 0x01},
                          {0x10, 0x01, 0, 0x01},
                          {0x10, 0x01, 1, 0x01},
                          {0x10, 0x01, 2, 0x11}};
    for (const Case& c : cases) {
        // Each call changes the flags, so the starting value is set again for every mode.
        flags = c.before;
        g_violationFlags = c.violation;
        SetClassCell(1, 1, 1, 1, 0, c.mode);
        EXPECT_EQ(flags, c.after) << c.mode;
    }
}

// Two pieces share a teacher in one cell; taking one out leaves the other.
TEST_F(GridsTest, SharedTeacherCellCountsAndFindsTheRemainingPiece) {
    // Both subjects have teacher 2 but different rooms, so only the teacher cell is shared.
    MakePiece(1, 1, 2, 1);
    MakePiece(2, 2, 2, 2);
    SetClassCell(1, 1, 1, 1, 0, 0);
    SetClassCell(3, 1, 1, 2, 0, 0);
    EXPECT_EQ(AddPieceToTeacherCell(2, 1, 1, 1), 0);
    EXPECT_EQ(AddPieceToTeacherCell(2, 1, 1, 2), 0);
    EXPECT_EQ(GetTeacherCellCount(2, 1, 1), 2);
    // Class 3's cell is emptied first, then its teacher and room cells.
    EXPECT_EQ(RemovePieceFromClassCell(3, 1, 1, 2, 2), 0);
    EXPECT_EQ(GetClassCellPiece(3, 1, 1), 0);
    EXPECT_EQ(GetTeacherCellPiece(2, 1, 1), 1);
    EXPECT_EQ(GetTeacherCellCount(2, 1, 1), 1);
}

// The removal returns the state the class cell had, 7. The cell then takes its state from the
// school's attribute for day 2, period 2, instead of falling back to 0.
TEST_F(GridsTest, RemovalOfTheLastPieceEmptiesTheCellAndRestoresClosedState) {
    MakePiece(1, 1, 1, 1);
    SetSchoolCellAttr(2, 2, kClosedForSchool);
    SetClassCell(1, 2, 2, 1, 7, 0);
    AddPieceToTeacherCell(1, 2, 2, 1);
    AddPieceToRoomCell(1, 2, 2, 1);
    EXPECT_EQ(RemovePieceFromClassCell(1, 2, 2, 1, 1), 7);
    EXPECT_EQ(GetClassCellState(1, 2, 2), kClosedForSchool);
    EXPECT_EQ(GetTeacherCellPiece(1, 2, 2), 0);
    EXPECT_EQ(GetTeacherCellCount(1, 2, 2), 0);
    EXPECT_EQ(GetRoomCellPiece(1, 2, 2), 0);
    EXPECT_EQ(GetRoomCellCount(1, 2, 2), 0);
}

TEST_F(GridsTest, RoomCellsCountAndSkipTheNoneRoom) {
    // A room cell keeps its first piece, 4, and only counts the second. Success is 1 here, while
    // the teacher version returns 0.
    EXPECT_EQ(AddPieceToRoomCell(1, 1, 1, 4), 1);
    EXPECT_EQ(AddPieceToRoomCell(1, 1, 1, 5), 1);
    EXPECT_EQ(GetRoomCellPiece(1, 1, 1), 4);
    EXPECT_EQ(GetRoomCellCount(1, 1, 1), 2);
    // With this code row 3 stands for no room: adding and removing return 0 and leave the cell
    // empty.
    CopyCode(g_rooms[2].code, "R999999999");
    EXPECT_EQ(AddPieceToRoomCell(3, 1, 1, 4), 0);
    EXPECT_EQ(GetRoomCellPiece(3, 1, 1), 0);
    EXPECT_EQ(GetRoomCellCount(3, 1, 1), 0);
    EXPECT_EQ(RemovePieceFromRoomCell(3, 1, 1, 4), 0);
}

TEST_F(GridsTest, PrinaltoModeStoresOnlyThePiece) {
    g_prinaltoMode = 1;
    AddPieceToTeacherCell(1, 1, 1, 3);
    AddPieceToRoomCell(1, 1, 1, 3);
    // The mode is switched back before the reads, so they show what was stored and not how the
    // mode reads it.
    g_prinaltoMode = 0;
    EXPECT_EQ(GetTeacherCellPiece(1, 1, 1), 3);
    EXPECT_EQ(GetTeacherCellCount(1, 1, 1), 0);
    EXPECT_EQ(GetRoomCellCount(1, 1, 1), 0);
}

TEST_F(GridsTest, WeekClearsOfTheVariableTwoWeekMode) {
    // The weeks differ in length: days 1 to 6 are the first and days 7 to 11 the second. The cell
    // total has to follow the day count, 11 * 6 = 66.
    g_weekMode = 3;
    g_firstWeekDays = 6;
    g_daysPerCycle = 11;
    g_cellsPerCycle = 11 * 6;
    for (int day = 1; day <= 11; ++day) {
        SetClassCell(1, day, 1, 5, day == 8 ? -20 : 3, 0);
        SetTeacherCell(1, day, 1, 5, day == 9 ? -1 : 1);
        g_roomGrid[GridIndex(1, day, 1) - 1] = 5;
        // Two negative counts are tried because they fare differently: -9 survives the clear, -3
        // becomes 0.
        g_roomCellCount[GridIndex(1, day, 1) - 1] = day == 10 ? -9 : (day == 11 ? -3 : 1);
    }
    // The second argument is the week counted from 0, so 1 clears days 7 to 11.
    ClearClassWeek(1, 1);
    ClearTeacherWeek(1, 1);
    ClearRoomWeek(1, 1);
    for (int day = 1; day <= 11; ++day) {
        SCOPED_TRACE(day);
        const bool cleared = day >= 7;
        // The piece goes from every day of the cleared week, even where the blocked value beside
        // it stays.
        EXPECT_EQ(GetClassCellPiece(1, day, 1), cleared ? 0 : 5);
        EXPECT_EQ(GetTeacherCellPiece(1, day, 1), cleared ? 0 : 5);
        EXPECT_EQ(GetRoomCellPiece(1, day, 1), cleared ? 0 : 5);
    }
    // Blocked values are kept.
    EXPECT_EQ(GetClassCellState(1, 8, 1), -20);
    EXPECT_EQ(GetClassCellState(1, 7, 1), 0);
    EXPECT_EQ(GetClassCellState(1, 1, 1), 3);
    EXPECT_EQ(GetTeacherCellCount(1, 9, 1), -1);
    EXPECT_EQ(GetRoomCellCount(1, 10, 1), -9);
    EXPECT_EQ(GetRoomCellCount(1, 11, 1), 0);
    // Week 1 is days 1 to 6.
    ClearClassWeek(1, 0);
    EXPECT_EQ(GetClassCellPiece(1, 6, 1), 0);
    // Class 9 is beyond the three in use, and the clear answers 0 where the cell setters would
    // answer -1.
    EXPECT_EQ(ClearClassWeek(9, 0), 0);
}

TEST_F(GridsTest, TriedCellsAndPrintContentRows) {
    MarkCellTried(2, 3, 4);
    EXPECT_EQ(IsCellTried(2, 3, 4), 1);
    EXPECT_EQ(IsCellTried(2, 3, 5), 0);
    ClearTriedCells();
    EXPECT_EQ(IsCellTried(2, 3, 4), 0);
    g_printEditIndex[GridIndex(2, 5, 6) - 1] = 4;
    g_printEditStyle[GridIndex(2, 5, 6) - 1] = 4;
    // With 5 days of 6 periods this is cell 61, right after row 2's last cell, 60, so a clear
    // running one cell too far would show.
    g_printEditIndex[GridIndex(3, 1, 1) - 1] = 4;
    ClearPrintContentRow(2);
    EXPECT_EQ(g_printEditIndex[GridIndex(2, 5, 6) - 1], 0);
    EXPECT_EQ(g_printEditStyle[GridIndex(2, 5, 6) - 1], 0);
    EXPECT_EQ(g_printEditIndex[GridIndex(3, 1, 1) - 1], 4);
}

// A clear reaches every class marked since the last one, the last row of
// the grid among them, however few classes the clear before it reached.
TEST_F(GridsTest, AClearReachesEveryClassMarkedSinceTheLast) {
    MarkCellTried(1, 1, 1);
    // The highest class is marked between two low ones, so remembering just the latest mark would
    // not be enough to clear it.
    MarkCellTried(g_maxClasses, 5, 6);
    MarkCellTried(2, 3, 4);
    ClearTriedCells();
    EXPECT_EQ(IsCellTried(1, 1, 1), 0);
    EXPECT_EQ(IsCellTried(g_maxClasses, 5, 6), 0);
    EXPECT_EQ(IsCellTried(2, 3, 4), 0);
    // A clear that reached only class 1 comes before class 3 is marked, so a limit left over from
    // it would miss class 3.
    MarkCellTried(1, 1, 1);
    ClearTriedCells();
    MarkCellTried(3, 2, 2);
    ClearTriedCells();
    EXPECT_EQ(IsCellTried(3, 2, 2), 0);
}

TEST_F(GridsTest, FindsPiecesByDayAndCell) {
    SetClassCell(2, 3, 4, 8, 6, 0);
    SetClassCell(3, 3, 4, 8, 2, 0);
    // The result is the period where the piece stands, 4, or 0 when the class does not have it
    // that day.
    EXPECT_EQ(FindPieceInClassDay(2, 3, 8), 4);
    EXPECT_EQ(FindPieceInClassDay(2, 2, 8), 0);
    // Piece 8 stands in two classes at this time with states 6 and 2, and class 2's state is the
    // one returned. Piece 0 means an empty cell and gives 0.
    EXPECT_EQ(GetStateOfPieceAt(8, 3, 4), 6);
    EXPECT_EQ(GetStateOfPieceAt(0, 3, 4), 0);
}

}  // namespace
}  // namespace kvr
