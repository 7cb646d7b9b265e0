// Cells follow their records: a teacher list sorted, a class or a subject
// name deleted while the exam timetable is open leave every cell naming
// the records it named, or empty where the record went.
#include <gtest/gtest.h>

#include <utility>

#include "data/classes.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "exam/exam_cell_codes.h"
#include "exam/exam_cells.h"
#include "exam_fixture.h"

namespace kvr::test {
namespace {

using exam::SubjectAt;
using exam::SupervisorAt;

class CellCodes : public ExamTest {
  protected:
    void SetUp() override {
        ExamTest::SetUp();
        AddSlots(2);
        SupervisorAt(0, 0) = 1;  // 先生1
        SupervisorAt(1, 1) = 2;  // 先生2
        SubjectAt(1, 0) = 2;     // 数学
        SubjectAt(2, 1) = 1;     // 国語
        codes.Capture();
    }
    exam::ExamCellCodes codes;
};

TEST_F(CellCodes, SortedTeachersKeepTheirSupervisions) {
    std::swap(g_teachers[0], g_teachers[1]);
    EXPECT_TRUE(codes.TablesMoved());
    codes.Follow();
    EXPECT_EQ(SupervisorAt(0, 0), 2);
    EXPECT_EQ(SupervisorAt(1, 1), 1);
    EXPECT_FALSE(codes.TablesMoved());
}

TEST_F(CellCodes, ADeletedClassTakesItsCellsAndTheNextClassKeepsItsOwn) {
    ASSERT_GE(DeleteClass(1), 0);
    codes.Follow();
    EXPECT_EQ(SupervisorAt(0, 0), 0);
    EXPECT_EQ(SubjectAt(0, 0), 2);
    EXPECT_EQ(SupervisorAt(0, 1), 2);
    EXPECT_EQ(SubjectAt(1, 1), 1);
    EXPECT_EQ(SupervisorAt(2, 1), 0);
    EXPECT_EQ(SubjectAt(2, 1), 0);
}

TEST_F(CellCodes, ADeletedTeacherOrSubjectNameLeavesItsCellsEmpty) {
    ASSERT_GE(DeleteTeacher(1), 0);
    ASSERT_GE(DeleteSubjectName(1), 0);
    codes.Follow();
    EXPECT_EQ(SupervisorAt(0, 0), 0);
    EXPECT_EQ(SupervisorAt(1, 1), 1);
    EXPECT_EQ(SubjectAt(1, 0), 1);
    EXPECT_EQ(SubjectAt(2, 1), 0);
}

TEST_F(CellCodes, UnmovedTablesLeaveTheCellsAsTheyAre) {
    SupervisorAt(2, 0) = 4;
    codes.Follow();
    EXPECT_EQ(SupervisorAt(2, 0), 4);
    EXPECT_FALSE(codes.TablesMoved());
}

}  // namespace
}  // namespace kvr::test
