/*
 * Sets up a small three-class school, places lessons on its board, then disturbs class order, cell
 * attributes or links and checks what the engine's rescore, availability, count and relink steps
 * make of it. The tests work on the engine's global tables: MakeSchool fills and builds them,
 * PutPiece places lessons, and the step under test is judged by cell states, violation flags,
 * remaining copies and counters. Day, period, class and piece numbers start at 1 while the arrays
 * start at 0, hence the many "- 1" indexes. Cases that loop call Reallocate before MakeSchool,
 * because MakeSchool adds its rows anew for each case.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>

#include "construction/availability.h"
#include "construction/board_state.h"
#include "construction/penalty.h"
#include "construction/penalty_checks.h"
#include "construction/placement.h"
#include "construction/relink.h"
#include "construction/remaining_counts.h"
#include "construction/rescore.h"
#include "construction/week_cells.h"
#include "data/classes.h"
#include "data/code.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"
#include "engine_fixture.h"
#include "labels/engine_settings.h"

namespace kvr {
namespace {

class RebuildTest : public EngineTest {
  protected:
    // The class rows hold C...1 to C...3 in the order of classes (by their
    // last digit).
    void MakeSchool(int units = 4, int length = 1, std::array<int, 3> classes = {1, 2, 3}) {
        AddGrade("G000000001");
        for (const int n : classes) AddClass("C00000000" + std::to_string(n), "G000000001");
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        AddTeacher("T000000003");
        AddRoom("R000000001", 1, 1);
        AddMeeting("M000000001");
        // The units and length parameters reach this subject alone, so P1 is the piece whose
        // number of copies a test can vary. The other two subjects are fixed at 3 units of length
        // 1 and 2 units of length 2.
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", "R000000001"}}, length,
                   units);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}}, 1, 3);
        AddSubject("L000000003", "L100000003", "S000000003", {{"T000000002", ""}}, 2, 2);
        // P1 and P2 share teacher T000000001, so the two clash whenever they stand at the same day
        // and period. P3 has a teacher of its own. Pieces name their class by code, so P2 belongs
        // to C000000003 whichever row that class holds.
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000003"});
        AddPiece("P000000003", "L000000003", {"C000000002"});
        Build();
    }
    // Piece numbers follow the order of the AddPiece calls and start at 1, so the record of P1 is
    // g_pieces[P1 - 1].
    static constexpr int P1 = 1, P2 = 2, P3 = 3;
};

TEST_F(RebuildTest, ConfirmedPiecesComeBackFirstAndKeepTheirState) {
    MakeSchool();
    // P2 (class 3) is put first, P1 (class 1) confirmed on top of its teacher.
    ASSERT_EQ(PutPiece(P2, 1, 1, 0, 0), 0);
    g_violationFlags = 0;
    ASSERT_EQ(PutPiece(P1, 1, 1, -1, 0), 0);
    // Cleared after the puts so that the check below shows the rescore itself does not report the
    // timetable as changed.
    g_timetableModified = 0;
    RescoreBoard();
    EXPECT_EQ(GetClassCellState(1, 1, 1), -1);
    EXPECT_EQ(GetClassCellState(3, 1, 1), 9) << "the clash is charged to the piece put later";
    EXPECT_EQ(g_classCellFlags[GridIndex(3, 1, 1) - 1], kViolTeacherClash);
    EXPECT_EQ(g_timetableModified, 0);
    ExpectConsistent();
}

TEST_F(RebuildTest, ConflictIsChargedToThePieceLaterInClassOrder) {
    MakeSchool();
    ASSERT_EQ(PutPiece(P2, 1, 1, 0, 0), 0);
    // The board starts with the penalty on P1 (9) and none on P2 (0). The rescore has to turn this
    // round: class 1 comes first and gets 0, then P2 of class 3 meets the occupied teacher and
    // gets 9.
    ASSERT_EQ(PutPiece(P1, 1, 1, 9, 0), 0);
    RescoreBoard();
    EXPECT_EQ(GetClassCellState(1, 1, 1), 0);
    EXPECT_EQ(GetClassCellState(3, 1, 1), 9);
    ExpectConsistent();
}

// Class 1's P1 and class 3's P2 clash on their teacher at day 1, period 1:
// how the rescore judges the cell of each class, by class code.
std::map<std::string, std::pair<int, int>> JudgedClash() {
    // Keyed by class code and not by row, so that verdicts from boards with different row orders
    // can be compared directly. Each value is the cell's state followed by its violation flags.
    std::map<std::string, std::pair<int, int>> judged;
    for (const char* code : {"C000000001", "C000000003"}) {
        const int cls = FindClassByCode(code);
        judged[code] = {GetClassCellState(cls, 1, 1), g_classCellFlags[GridIndex(cls, 1, 1) - 1]};
    }
    return judged;
}

// The pieces go back class row by class row, whatever order the codes of
// the classes are in: of two lessons that clash, the one of the later row
// is charged, whichever of them stood first.
TEST_F(RebuildTest, AClashIsChargedToThePieceOfTheLaterClassRow) {
    // What decides is the relative order of classes 1 and 3, since P3 of class 2 is never placed
    // here. With rows {2, 3, 1}, class 3 is row 2 and class 1 is row 3, so class 1 is charged;
    // with {1, 3, 2} class 3 still comes after class 1 and is charged.
    struct Case {
        const char* rows;
        std::array<int, 3> classes;
        const char* charged;
    } cases[] = {
        {"in code order", {1, 2, 3}, "C000000003"}, {"reversed", {3, 2, 1}, "C000000001"},
        {"class 3 first", {3, 1, 2}, "C000000001"}, {"class 1 last", {2, 3, 1}, "C000000001"},
        {"class 2 last", {1, 3, 2}, "C000000003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        Reallocate(0, 5, 6);
        MakeSchool(4, 1, c.classes);
        const std::string other =
            c.charged == std::string("C000000001") ? "C000000003" : "C000000001";
        // The piece to be charged stands first and unharmed, the other on it.
        const int first = c.charged == std::string("C000000001") ? P1 : P2;
        ASSERT_EQ(PutPiece(first, 1, 1, 0, 0), 0);
        ASSERT_EQ(PutPiece(first == P1 ? P2 : P1, 1, 1, 9, 0), 0);
        // The puts recorded the reverse of the expected verdict, so a rescore that kept the old
        // states or followed the order of the puts would fail the checks below.
        RescoreBoard();
        const auto judged = JudgedClash();
        EXPECT_EQ(judged.at(c.charged), std::make_pair(9, kViolTeacherClash));
        EXPECT_EQ(judged.at(other), std::make_pair(0, 0));
        ExpectConsistent();
    }
}

// A move of the class list rebuilds the board in the same call, and judges
// it as a board built afresh with the rows in their new order does.
TEST_F(RebuildTest, AfterAMoveOfTheClassListTheBoardIsJudgedAsBuiltInTheNewOrder) {
    // All three moves bring class 1 below class 3, which shifts the charge from class 3 to class
    // 1. MoveClass(3, 1) turns rows 1, 2, 3 into 3, 1, 2, and MoveClass(1, 4) names the position
    // after the last row and gives 2, 3, 1.
    struct Case {
        const char* move;
        int (*make)();
        std::array<int, 3> rows;  // the class rows after it
    } cases[] = {
        {"class 3 moved to the top", [] { return MoveClass(3, 1); }, {3, 1, 2}},
        // SwapClasses counts its rows from 0.
        {"classes 1 and 3 swapped", [] { return SwapClasses(0, 2); }, {3, 2, 1}},
        // MoveClass puts its row before the position it is given.
        {"class 1 moved to the bottom", [] { return MoveClass(1, 4); }, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        // The board built afresh in the new order.
        Reallocate(0, 5, 6);
        MakeSchool(4, 1, c.rows);
        ASSERT_EQ(PutPiece(P1, 1, 1, 0, 0), 0);
        ASSERT_EQ(PutPiece(P2, 1, 1, 0, 0), 0);
        RescoreBoard();
        const auto fresh = JudgedClash();
        ASSERT_EQ(fresh.at("C000000001").first, 9) << "the case charges the piece of class 1";

        // The second board starts in the default order, where class 3 carries the charge, so the
        // move has to change the verdict to match the fresh board.
        Reallocate(0, 5, 6);
        MakeSchool();
        ASSERT_EQ(PutPiece(P1, 1, 1, 0, 0), 0);
        ASSERT_EQ(PutPiece(P2, 1, 1, 0, 0), 0);
        RescoreBoard();
        ASSERT_EQ(JudgedClash().at("C000000003").first, 9);
        // No rescore is called after this on purpose: the move alone must leave the board rebuilt.
        ASSERT_EQ(c.make(), 0);
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(std::string(g_classes[row - 1].code, kCodeLength),
                      "C00000000" + std::to_string(c.rows[static_cast<std::size_t>(row - 1)]));
        }
        EXPECT_EQ(JudgedClash(), fresh);
        RememberCopiesOfTheTables();
        ExpectConsistent();
    }
}

TEST_F(RebuildTest, PieceThatCannotStandAnyMoreIsLeftToPlace) {
    MakeSchool();
    ASSERT_EQ(PutPiece(P1, 1, 1, 0, 0), 0);
    ASSERT_EQ(PutPiece(P3, 2, 3, 0, 0), 0);
    // P1 has 4 copies and one stands on the board, leaving 3. Lifting it must bring the number
    // back to 4.
    const int copies = GetRemainingCopies(P1, 1);
    SetGradeCellAttr(1, 1, 1, 0, -10);
    // A two-period run that loses its first cell is not shifted onto the
    // next cells.
    SetGradeCellAttr(1, 2, 3, 0, -10);
    // Both blocked cells held a lesson when their grade attribute was set. The refresh must lift
    // the lessons and let the blocking code -10 show in the class cell.
    RefreshAvailabilityAndBoard();
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 0);
    EXPECT_EQ(GetClassCellState(1, 1, 1), -10);
    EXPECT_EQ(GetRemainingCopies(P1, 1), copies + 1);
    // P3 stood in periods 3 and 4 of day 2. The whole day is searched, because a run wrongly
    // shifted to periods 4 and 5 would escape a look at its first cell.
    for (int period = 1; period <= 6; ++period) EXPECT_EQ(GetClassCellPiece(2, 2, period), 0);
    ExpectConsistent();
}

TEST_F(RebuildTest, MeetingTimeTurnsAStandingPieceRed) {
    MakeSchool();
    // Entering the meeting among teacher 1's codes is what makes its times count for that teacher;
    // teacher 2 has no such entry and keeps a 0 in the same cell.
    std::memcpy(g_teachers[0].meetingCodes[0], "M000000001", kCodeLength);
    ASSERT_EQ(PutPiece(P1, 2, 3, 0, 0), 0);
    SetMeetingCellAttr(1, 2, 3, 1);
    // Raised by hand so that the check at the end can show the refresh clears it.
    g_rebuildNeeded = 1;
    RefreshAvailabilityAndBoard();
    EXPECT_EQ(GetTeacherCellAttr(1, 2, 3), 1);
    EXPECT_EQ(GetTeacherCellAttr(2, 2, 3), 0);
    // Unlike a negative blocking code, meeting time gives the standing lesson a positive penalty,
    // here 6, which reaches the absolute threshold.
    EXPECT_EQ(GetClassCellState(1, 2, 3), 6);
    EXPECT_GE(GetClassCellState(1, 2, 3), g_absoluteThreshold);
    EXPECT_EQ(g_rebuildNeeded, 0);
    ExpectConsistent();
}

TEST_F(RebuildTest, AvailabilityTakesSchoolGradeDutyAndHomeroomCodes) {
    MakeSchool();
    // Makes teacher 2 the homeroom teacher of class 2, so the -22 set for the school below must
    // reach this teacher but not teacher 1 or the room.
    std::memcpy(g_teachers[1].homeroomClassCode, "C000000002", kCodeLength);
    SetSchoolCellAttr(1, 1, -11);  // unavailable for the whole school
    SetSchoolCellAttr(1, 2, -22);  // H.R.: classes only
    SetGradeCellAttr(1, 1, 3, 0, -21);
    g_classCellState[GridIndex(1, 1, 4) - 1] = -9;   // the class's own
    g_teacherAttrGrid[GridIndex(3, 1, 5) - 1] = -5;  // the teacher's own
    g_classCellState[GridIndex(1, 1, 6) - 1] = 4;    // a stale penalty
    // The rebuild lays the school and grade codes over the cells but keeps the negative codes that
    // a class or teacher has of its own (-9 and -5). The positive 4 in an empty cell is a leftover
    // penalty and goes back to 0.
    RebuildAvailability();
    EXPECT_EQ(GetClassCellState(1, 1, 1), -11);
    EXPECT_EQ(GetTeacherCellAttr(1, 1, 1), -11);
    EXPECT_EQ(GetRoomCellAttr(1, 1, 1), -11);
    EXPECT_EQ(GetClassCellState(2, 1, 2), -22);
    EXPECT_EQ(GetTeacherCellAttr(2, 1, 2), -22) << "the homeroom teacher follows the class";
    EXPECT_EQ(GetTeacherCellAttr(1, 1, 2), 0);
    EXPECT_EQ(GetRoomCellAttr(1, 1, 2), 0);
    EXPECT_EQ(GetClassCellState(1, 1, 3), -21);
    EXPECT_EQ(GetClassCellState(1, 1, 4), -9);
    EXPECT_EQ(GetTeacherCellAttr(3, 1, 5), -5);
    EXPECT_EQ(GetClassCellState(1, 1, 6), 0);
}

TEST_F(RebuildTest, RemainingCopiesComeFromHoursAndLength) {
    struct Case {
        // Copies are units divided by length, rounded down, and the flag reports a division that
        // does not come out even: 5 units of length 2 give 2 copies with 1 left over. Length 0
        // gives no copies and raises the flag too.
        int units, length, copies, flag;
    } cases[] = {{4, 1, 4, 0}, {4, 2, 2, 0}, {5, 2, 2, 1}, {3, 0, 0, 1}};
    for (const Case& c : cases) {
        Reallocate(0, 5, 6);
        // The other subjects divide evenly (3 by 1 and 2 by 2), so a raised flag can come from P1
        // alone.
        MakeSchool(c.units, c.length);
        EXPECT_EQ(InitRemainingCounts(0), c.flag) << c.units << "/" << c.length;
        EXPECT_EQ(GetRemainingCopies(P1, 1), c.copies) << c.units << "/" << c.length;
    }
}

TEST_F(RebuildTest, PieceWithBrokenLinkGetsNoCopiesAndIsNotCounted) {
    MakeSchool();
    const int undecided = g_placementStats[0][0][kStatUndecided];
    // No class has this code, so the link of P1 cannot be resolved when the build is reset.
    std::memcpy(g_pieces[P1 - 1].classCode, "C000000009", kCodeLength);
    EXPECT_EQ(ResetTimetableBuild(), 1);
    Remember();
    EXPECT_EQ(g_pieces[P1 - 1].errorWord, kPieceErrorClass);
    EXPECT_EQ(GetRemainingCopies(P1, 1), 0);
    // P1 has 4 units of length 1, so leaving it out lowers the undecided count by exactly 4.
    EXPECT_EQ(g_placementStats[0][0][kStatUndecided], undecided - 4);
}

TEST_F(RebuildTest, RelinkCountsAndMarksEveryMissingReference) {
    MakeSchool();
    // One reference of a different type is broken for each piece: the teacher of P1's subject, the
    // room of P2's subject and the subject of P3. P3 ends up with two error bits yet adds just one
    // to the returned 3.
    std::memcpy(g_subjects[0].teacherCode, "T000000009", kCodeLength);
    std::memcpy(g_subjects[1].roomCode, "R000000009", kCodeLength);
    std::memcpy(g_pieces[P3 - 1].subjectCode, "L000000009", kCodeLength);
    EXPECT_EQ(RelinkPieces(), 3);
    // An unresolved reference is stored as -1, while the error bits go to the piece that uses the
    // subject.
    EXPECT_EQ(g_subjects[0].teacherIndex, -1);
    EXPECT_EQ(g_subjects[1].roomIndex, -1);
    EXPECT_EQ(g_pieces[P1 - 1].errorWord, kPieceErrorTeacher);
    EXPECT_EQ(g_pieces[P2 - 1].errorWord, kPieceErrorRoom);
    EXPECT_EQ(g_pieces[P3 - 1].errorWord, kPieceErrorSubject | kPieceErrorLength)
        << "without a subject the length is 0 as well";
    EXPECT_EQ(g_pieces[P3 - 1].subjectIndex, -1);
    EXPECT_EQ(g_relinkNeeded, 0);
}

TEST_F(RebuildTest, VariableTwoWeekModeCountsWeekTwoHours) {
    Reallocate(3, 0, 6, 0);
    MakeSchool(4, 2);
    // Set after MakeSchool has already built the counts, so the reset below is needed to take it
    // up.
    g_subjects[0].extraWeek2Hours = 2;
    ResetTimetableBuild();
    Remember();
    EXPECT_EQ(GetRemainingCopies(P1, 1), 2);
    // Day 6 falls in week two, where P1 has 4 + 2 = 6 hours of length 2 and so 3 copies, against 4
    // / 2 = 2 in week one.
    EXPECT_EQ(GetRemainingCopies(P1, 6), 3);
    // The counter takes in P1's 6 hours and the 2 of P3, both of length 2. The 3 single periods of
    // P2 are not part of it.
    EXPECT_EQ(g_placementStats[1][1][kStatUndecided], 6 + 2);
}

TEST_F(RebuildTest, RecountFixesPenaltiesAndLiftsPiecesThatCannotStand) {
    MakeSchool();
    g_violationFlags = 0x1;
    ASSERT_EQ(PutPiece(P1, 1, 1, 7, 0), 0);  // a stale penalty
    ASSERT_EQ(PutPiece(P3, 1, 3, 0, 0), 0);
    ASSERT_EQ(PutPiece(P2, 2, 1, -1, 0), 0);
    // Class 2's cell turns into blocked time behind the engine's back.
    g_classCellState[GridIndex(2, 1, 4) - 1] = 0;
    SetGradeCellAttr(1, 1, 4, 0, -10);
    RebuildAvailability();
    // P3 is written straight into the grid, so that it stands on a blocked cell whatever the
    // availability rebuild did there.
    g_classGrid[GridIndex(2, 1, 4) - 1] = P3;
    g_timetableModified = 0;
    // Three outcomes are expected: P1 clashes with nothing and loses its stale 7, the confirmed P2
    // keeps -1, and P3 is lifted from both periods with its single copy given back, although just
    // period 4 is blocked.
    RecountPlacementStats();
    EXPECT_EQ(GetClassCellState(1, 1, 1), 0);
    EXPECT_EQ(g_classCellFlags[GridIndex(1, 1, 1) - 1], 0);
    EXPECT_EQ(GetClassCellState(3, 2, 1), -1);
    EXPECT_EQ(GetClassCellPiece(2, 1, 3), 0);
    EXPECT_EQ(GetClassCellPiece(2, 1, 4), 0);
    EXPECT_EQ(GetRemainingCopies(P3, 1), 1);
    EXPECT_EQ(g_timetableModified, 0);
    ExpectConsistent();
}

TEST_F(RebuildTest, SaturdayOnlySubjectMarksACopyElsewhere) {
    // Six days are needed here so that day 6 can serve as Saturday.
    Reallocate(0, 6, 6, 1);
    MakeSchool();
    g_subjects[0].attribute = 9;
    ASSERT_EQ(PutPiece(P1, 2, 2, 0, 0), 0);
    ASSERT_EQ(PutPiece(P1, 3, 2, -1, 0), 0);
    // Neither copy stands on Saturday, so the check returns the consider threshold and flags the
    // later copy, on day 3, but not the one on day 2. The confirmed copy takes the flag without
    // losing its state.
    EXPECT_EQ(CheckSaturdayAttribute(P1, 0), g_considerThreshold);
    EXPECT_EQ(CheckSaturdayAttribute(P1, 1), 0);
    EXPECT_EQ(GetClassCellState(1, 3, 2), -1) << "a confirmed copy stays confirmed";
    EXPECT_NE(g_classCellFlags[GridIndex(1, 3, 2) - 1] & VIOLATION_SUBJECT_ATTRIBUTE, 0);
    EXPECT_EQ(g_classCellFlags[GridIndex(1, 2, 2) - 1] & VIOLATION_SUBJECT_ATTRIBUTE, 0);
    ASSERT_EQ(PutPiece(P1, 6, 1, 0, 0), 0);
    EXPECT_EQ(CheckSaturdayAttribute(P1, 0), 0);
    // Without a Saturday copy a rescore marks the last copy before it.
    TakePiece(P1, 6, 1, 0);
    // With day 3 empty as well, the copy on day 2 is the last one left. It is not confirmed, so
    // this time the penalty shows in its state.
    TakePiece(P1, 3, 2, 0);
    RescoreBoard();
    EXPECT_EQ(GetClassCellState(1, 2, 2), g_considerThreshold);
    ExpectConsistent();
    TakePiece(P1, 2, 2, 0);
}

}  // namespace
}  // namespace kvr
