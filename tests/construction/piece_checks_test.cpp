/*
 * Builds small schools through the engine fixture, then takes free cells from teachers and classes
 * or plants error bits in piece rows, and compares the verdicts of the construction checks with
 * the figures behind them. The tests work on global tables whose rows count from 1, so direct
 * array access subtracts 1. Cells are blocked and rows are edited after Build, on the finished
 * tables. Most expected values can be worked out by hand from the hours, teachers and classes
 * given to each piece.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "construction/piece_checks.h"
#include "construction/timetable_files.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

class PieceChecksTest : public EngineTest {
  protected:
    // Two classes, two teachers, a regular piece for each class and a
    // two-class piece taught by both teachers.
    void MakeSchool() {
        AddClass("C000000001");
        AddClass("C000000002");
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        // The last two numbers are the periods per lesson and the hours per week. Teacher 1
        // therefore owes 3 hours here and 1 more in the joint subject below, 4 in all.
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 3);
        AddSubject("L000000002", "L100000002", "S000000001", {{"T000000002", ""}}, 1, 2);
        AddSubject("L000000003", "L100000003", "S000000001",
                   {{"T000000001", ""}, {"T000000002", ""}}, 1, 1);
        // An empty teacher code gives a piece that nobody teaches, the case in which the day check
        // must find no possible day.
        AddSubject("L000000004", "L100000004", "S000000001", {{"", ""}}, 1, 1);
        AddPiece("P000000001", "L000000001", {"C000000001"});                // 1
        AddPiece("P000000002", "L000000002", {"C000000002"});                // 2
        AddPiece("P000000003", "L000000003", {"C000000001", "C000000002"});  // 3, CONT 4
        AddPiece("P000000004", "L000000004", {"C000000002"});                // 5
        Build();
    }
    void BlockTeacher(int teacher, int day, int period) {
        // Both blocking helpers store -9, which takes the cell out of the free ones: after one
        // call FreeTeachersAt(3, 2) falls from 2 to 1.
        SetTeacherCellAttr(teacher, day, period, 0, -9);
    }
    void BlockClass(int cls, int day, int period) {
        g_classCellState[GridIndex(cls, day, period) - 1] = -9;
    }
    std::vector<std::string> PieceCodes() const {
        std::vector<std::string> codes;
        // Continuation rows are listed too, so the result has one entry per table row and not one
        // per piece.
        for (int row = 1; row <= g_pieceCount; ++row) {
            // The code is taken as exactly ten bytes, so no terminator is needed behind it.
            codes.emplace_back(g_pieces[row - 1].code, 10);
        }
        return codes;
    }
};

TEST_F(PieceChecksTest, ACellIsAbnormalExactlyWhenFewerTeachersThanClassesAreFree) {
    MakeSchool();
    EXPECT_FALSE(CheckTeachersPerPeriod());
    EXPECT_EQ(FreeTeachersAt(3, 2), 2);
    EXPECT_EQ(FreeClassesAt(3, 2), 2);
    BlockTeacher(1, 3, 2);
    EXPECT_TRUE(CheckTeachersPerPeriod());  // one teacher for two classes
    EXPECT_EQ(FreeTeachersAt(3, 2), 1);
    BlockClass(2, 3, 2);
    EXPECT_FALSE(CheckTeachersPerPeriod());  // one for one
    EXPECT_EQ(FreeClassesAt(3, 2), 1);
    // Teacher 2 was the last one free while class 1 still is: 0 teachers for 1 class.
    BlockTeacher(2, 3, 2);
    EXPECT_TRUE(CheckTeachersPerPeriod());
    // A day or period outside the grid counts as nobody free instead of reading a neighbouring
    // cell.
    EXPECT_EQ(FreeTeachersAt(0, 1), 0);
    EXPECT_EQ(FreeTeachersAt(1, g_periodsPerDay + 1), 0);
    checkAtEnd_ = false;
}

TEST_F(PieceChecksTest, AGroupTeacherNeverMakesTheHoursCheckAbnormal) {
    AddClass("C000000001");
    AddTeacher("TGP0000001");
    AddSubject("L000000001", "L100000001", "S000000001", {{"TGP0000001", ""}}, 1, 4);
    AddPiece("P000000001", "L000000001", {"C000000001"});
    Build();
    // Three free cells for four lessons.
    for (int day = 1; day <= g_daysPerCycle; ++day) {
        // Days 1 to 3 keep period 1 and later days keep nothing, which leaves the 3 free cells.
        for (int period = day <= 3 ? 2 : 1; period <= g_periodsPerDay; ++period) {
            BlockTeacher(1, day, period);
        }
    }
    EXPECT_FALSE(CheckTeacherHours());
    EXPECT_EQ(TeacherHoursOf(1).freeCells, 3);
    EXPECT_EQ(TeacherHoursOf(1).lessons, 4);
    EXPECT_TRUE(TeacherHoursOf(1).Short());  // the dialog still shows it red
    checkAtEnd_ = false;
}

TEST_F(PieceChecksTest, ATeacherWithFewerFreeCellsThanLessonsIsAbnormal) {
    MakeSchool();
    EXPECT_FALSE(CheckTeacherHours());
    for (int day = 1; day <= g_daysPerCycle; ++day) {
        // Period 1 stays free on each of the five days, so five cells remain before day 5 is
        // closed below.
        for (int period = 2; period <= g_periodsPerDay; ++period) BlockTeacher(1, day, period);
    }
    for (int period = 1; period <= g_periodsPerDay; ++period) BlockTeacher(1, 5, period);
    EXPECT_FALSE(CheckTeacherHours());  // four cells for 3 + 1 lessons
    EXPECT_EQ(TeacherHoursOf(1).freeCells, 4);
    // Closing day 4 as well leaves 3 cells for 4 lessons, the first point at which the check may
    // fire. Equality, as just before, is still normal.
    for (int period = 1; period <= g_periodsPerDay; ++period) BlockTeacher(1, 4, period);
    EXPECT_TRUE(CheckTeacherHours());
    EXPECT_FALSE(TeacherHoursOf(2).Short());
    checkAtEnd_ = false;
}

TEST_F(PieceChecksTest, ClassDayCountsFollowTheTeachersDaysAndLeaveTheRecordsAlone) {
    MakeSchool();
    // Teacher 1 has no free cell on day 2, teacher 2 none on day 4.
    for (int period = 1; period <= g_periodsPerDay; ++period) {
        BlockTeacher(1, 2, period);
        BlockTeacher(2, 4, period);
    }
    // Each row gets its own value in a field that a calculation could use as scratch space, so
    // that any write shows up in the byte comparison at the end.
    for (int row = 1; row <= g_teacherCount; ++row) g_teachers[row - 1].flags = 0x1000 | row;
    for (int row = 1; row <= g_pieceCount; ++row) g_pieces[row - 1].work2 = 0x2000 | row;
    const std::vector<TeacherRec> teachers(g_teachers, g_teachers + g_teacherCount);
    const std::vector<PieceRec> pieces(g_pieces, g_pieces + g_pieceCount);

    const ClassDayCheck check = ComputeClassDayCheck();
    // Bit 0 stands for day 1. All five days are 0x1F; without day 2 (0x02) teacher 1 has 0x1D, and
    // without day 4 (0x08) teacher 2 has 0x17.
    EXPECT_EQ(check.teacherDays, (std::vector<int>{0x1D, 0x17}));
    // A piece can go only where all its teachers have a day: 0x1D and 0x17 share 0x15 for the
    // joint piece. Its continuation row repeats that mask, and the piece without a teacher has 0.
    EXPECT_EQ(check.pieceDays, (std::vector<int>{0x1D, 0x17, 0x15, 0x15, 0}));
    // Class 1: piece 1 (days 1, 3, 4, 5) and the joint piece (1, 3, 5).
    const int class1[] = {2, 0, 2, 1, 2};
    // Class 2: piece 2 (1, 2, 3, 5), the joint piece's row, and the piece
    // without a teacher on no day.
    const int class2[] = {2, 1, 2, 0, 2};
    for (int day = 1; day <= 5; ++day) {
        EXPECT_EQ(check.CountAt(1, day), class1[day - 1]) << day;
        EXPECT_EQ(check.CountAt(2, day), class2[day - 1]) << day;
    }
    // Class 3 does not exist and day 6 lies past the cycle; both give 0.
    EXPECT_EQ(check.CountAt(3, 1), 0);
    EXPECT_EQ(check.CountAt(1, 6), 0);
    EXPECT_EQ(std::memcmp(teachers.data(), g_teachers, sizeof(TeacherRec) * teachers.size()), 0);
    EXPECT_EQ(std::memcmp(pieces.data(), g_pieces, sizeof(PieceRec) * pieces.size()), 0);
    checkAtEnd_ = false;
}

TEST_F(PieceChecksTest, DeletingTheErrorPiecesTakesTheirContinuationRowsAndClearsTheCheck) {
    MakeSchool();
    EXPECT_FALSE(HasPieceRowErrors());
    EXPECT_TRUE(PieceErrorRows().empty());
    // Two adjacent broken pieces: 2, and the joint piece through its CONT row.
    g_pieces[1].errorWord = 0x1;
    // Row 4 is the continuation row, so the error sits on a row that is not the head of its piece.
    g_pieces[3].errorWord = 0x40;
    EXPECT_TRUE(HasPieceRowErrors());
    // The list names the rows that carry the error, hence 4 and not the head 3.
    EXPECT_EQ(PieceErrorRows(), (std::vector<int>{2, 4}));
    EXPECT_EQ(PieceHeadOfRow(4), 3);
    EXPECT_TRUE(PieceErrorMarksOfRow(4).cls);
    EXPECT_FALSE(PieceErrorMarksOfRow(4).teacher);
    EXPECT_TRUE(PieceErrorMarksOfRow(2).teacher);
    // Any nonzero count will do; it makes the reset by the deletion visible.
    g_relinkErrorCount = 5;
    // The result counts table rows, not pieces: row 2, then rows 3 and 4 of the joint piece. Two
    // of the five rows remain.
    EXPECT_EQ(DeleteErrorPieces(), 3);
    EXPECT_EQ(PieceCodes(),
              (std::vector<std::string>{std::string("P000000001"), std::string("P000000004")}));
    EXPECT_FALSE(HasPieceRowErrors());
    EXPECT_EQ(g_relinkErrorCount, 0);
    checkAtEnd_ = false;
}

TEST_F(PieceChecksTest, TheDayLabelsSkipSaturdayWithoutSixDayWeeks) {
    g_dayLabels[5] = "金";
    g_dayLabels[6] = "土";
    g_dayLabels[7] = "日";
    g_sixDayWeeks = 0;
    EXPECT_EQ(ClassDayLabel(5), "金");
    // With the switch off, day 6 takes its label from slot 7, so slot 6 is passed over.
    EXPECT_EQ(ClassDayLabel(6), "日");
    g_sixDayWeeks = 1;
    EXPECT_EQ(ClassDayLabel(6), "土");
    // A day outside the labels gives two blanks, not an empty string.
    EXPECT_EQ(ClassDayLabel(15), "  ");
}

}  // namespace
}  // namespace kvr
