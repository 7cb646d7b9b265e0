// Available cells and assigned hours in the class, teacher and room records,
// packed week 1 + 256 x week 2 in the two-week modes.
#include <gtest/gtest.h>

#include "data/code.h"
#include "data/grids.h"
#include "data/hour_counters.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class HourCountersTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        g_classCount = 2;
        g_teacherCount = 2;
        g_roomCount = 1;
        for (int c = 1; c <= 2; ++c) {
            CopyCode(g_classes[c - 1].code, "C00000000" + std::to_string(c));
            CopyCode(g_classes[c - 1].gradeCode, "G999999999");
        }
        CopyCode(g_rooms[0].code, "R000000001");
        // Subject 1: 3 units and 1 extra in week 2, teachers 1 and 2, room 1.
        SubjectRec& head = g_subjects[0];
        CopyCode(head.code, "L000000001");
        head.rowCount = 2;
        head.units = 3;
        head.extraWeek2Hours = 1;
        head.teacherIndex = 1;
        head.roomIndex = 1;
        SubjectRec& cont = g_subjects[1];
        CopyCode(cont.code, "LCONT");
        cont.teacherIndex = 2;
        cont.roomIndex = -2;
        g_subjectCount = 2;
        // One piece of it for classes 1 and 2 (a head and a "CONT" row).
        PieceRec& piece = g_pieces[0];
        CopyCode(piece.code, "P000000001");
        CopyCode(piece.subjectCode, "L000000001");
        piece.subjectIndex = 1;
        piece.classRows = 2;
        piece.classIndex = 1;
        piece.teacherCount = 2;
        PieceRec& row2 = g_pieces[1];
        CopyCode(row2.code, "CONT");
        row2.classIndex = 2;
        g_pieceCount = 2;
    }
};

TEST_F(HourCountersTest, WeeklyModeCountsPlainValues) {
    g_classCellState[GridIndex(1, 1, 1) - 1] = -9;
    SetSchoolCellAttr(5, 6, kClosedForSchool);
    RecountClassHours();
    EXPECT_EQ(g_classes[0].availableCells, 30 - 2);
    EXPECT_EQ(g_classes[1].availableCells, 30 - 1);
    EXPECT_EQ(g_classes[0].assignedHours, 3);
    EXPECT_EQ(g_classes[1].assignedHours, 3);  // the "CONT" row keeps its head's hours
    RecountTeacherHours();
    EXPECT_EQ(g_teachers[0].assignedHours, 3 + 256 * 4);  // teachers always carry week 2
    EXPECT_EQ(g_teachers[1].assignedHours, 3 + 256 * 4);
    EXPECT_EQ(g_teachers[0].availableCells, 29);
    RecountRoomHours();
    EXPECT_EQ(g_rooms[0].assignedHours, 3 + 256 * 4);
    EXPECT_EQ(g_rooms[0].availableCells, 29);
}

TEST_F(HourCountersTest, TwoWeekModesPackWeekTwoAsMultiplesOf256) {
    g_weekMode = 2;
    g_daysPerCycle = 10;
    g_firstWeekDays = 5;
    g_cellsPerCycle = 60;
    g_classCellState[GridIndex(1, 7, 2) - 1] = -20;  // blocked in week 2
    RecountClassHours();
    const int available = g_classes[0].availableCells;
    EXPECT_EQ(available % 256, 30);
    EXPECT_EQ(available / 256, 29);
    EXPECT_EQ(g_classes[0].assignedHours % 256, 3);
    EXPECT_EQ(g_classes[0].assignedHours / 256, 4);
    // Teachers' available cells carry no week-2 weight.
    RecountTeacherHours();
    EXPECT_EQ(g_teachers[0].availableCells, 60);
}

TEST_F(HourCountersTest, AddSubjectHoursMatchesAnyRowOfTheBlockOnce) {
    g_teachers[1].assignedHours = 0;
    EXPECT_EQ(AddSubjectHoursToTeacher(1, 2, 5, 2), 1);
    EXPECT_EQ(g_teachers[1].assignedHours, 2 + 256 * 5);
    EXPECT_EQ(AddSubjectHoursToTeacher(1, 2, 5, 3), 0);
    EXPECT_EQ(AddSubjectHoursToTeacher(-1, 2, 5, 1), -1);
    EXPECT_EQ(AddSubjectHoursToRoom(1, 1, 0, 1), 1);
}

TEST_F(HourCountersTest, FreeSlotsCountWeekOneCellsWithoutPieces) {
    g_weekMode = 3;
    g_daysPerCycle = 10;
    g_firstWeekDays = 5;
    g_cellsPerCycle = 60;
    g_remainingCounts[0] = 2 + 256 * 1;
    SetTeacherCell(1, 1, 1, 1, 1);
    RecountTeacherFreeSlots();
    EXPECT_EQ(g_teachers[0].availableCells, 29);
    EXPECT_EQ(g_teachers[0].assignedHours, 2);
}

// A special-subject piece gives each teacher and room its hours once,
// through the first member subject that names it; a member without a
// subject ends the members.
TEST_F(HourCountersTest, ASpecialSubjectPieceCountsEachTeacherAndRoomOnce) {
    g_teacherCount = 4;
    // Subject 3: teachers 2 and 3, room 1 twice; subject 5: teacher 4.
    const int teachers[] = {2, 3, 4};
    const int rows[] = {3, 4, 5};
    for (int n = 0; n < 3; ++n) {
        SubjectRec& subject = g_subjects[rows[n] - 1];
        CopyCode(subject.code, n == 1 ? "LCONT" : "L00000000" + std::to_string(rows[n]));
        subject.rowCount = n == 0 ? 2 : 1;
        subject.teacherIndex = teachers[n];
        subject.roomIndex = 1;
    }
    g_subjectCount = 5;
    const int members[] = {1, 3, -1, 5};
    SpecialSubjectRec& head = g_specialSubjects[0];
    CopyCode(head.code, "J000000001");
    head.hours = 2;
    head.memberCount = 4;
    for (int m = 0; m < 4; ++m) {
        CopyCode(g_specialSubjects[m + 1].code, "JCONT");
        g_specialSubjects[m + 1].memberSubject = members[m];
    }
    g_specialSubjectCount = 5;
    PieceRec& piece = g_pieces[2];
    CopyCode(piece.code, "P000000002");
    CopyCode(piece.subjectCode, "J000000001");
    piece.subjectIndex = 1;
    g_pieceCount = 3;

    RecountTeacherHours();
    const int regular = 3 + 256 * 4, special = 2 + 256 * 2;
    EXPECT_EQ(g_teachers[0].assignedHours, regular + special);
    EXPECT_EQ(g_teachers[1].assignedHours, regular + special);  // named by two members
    EXPECT_EQ(g_teachers[2].assignedHours, special);
    EXPECT_EQ(g_teachers[3].assignedHours, 0);  // after the member without a subject
    RecountRoomHours();
    EXPECT_EQ(g_rooms[0].assignedHours, regular + special);
}

}  // namespace
}  // namespace kvr
