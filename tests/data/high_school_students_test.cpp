// Students: a student's chosen subjects belong to it through every move,
// sort and delete, and the choice checks find subjects sharing a frame.
#include <gtest/gtest.h>

#include <string>

#include "data/code.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/tables.h"
#include "high_school_builder.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class Students : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        Build();
    }

    // E1 chose L1 and L2, E2 nothing, E3 L3.
    void Build() {
        g_teacherCount = g_subjectCount = g_studentCount = g_electiveGroupCount = 0;
        g_studentsModified = g_relinkNeeded = g_rebuildNeeded = 0;
        AddTeacher("T000000001");
        for (const char* code : {"L000000001", "L000000002", "L000000003", "L000000004"}) {
            AddSubject(code, {{"T000000001", "R999999999"}}, 1, 2);
        }
        AddStudent("E000000001", "C000000001", "Q999999999", {"L000000001", "L000000002"}, 0, 4);
        AddStudent("E000000002", "C000000001", "Q999999999", {}, 1, 0);
        AddStudent("E000000003", "C000000002", "Q999999999", {"L000000003"}, 0, 2);
    }
};

TEST_F(Students, MoveTakesTheChosenSubjectsAlong) {
    struct Case {
        int from, to;
        const char* rows;
    };
    const Case cases[] = {
        {1, 7, "E2 E3 L3 E1 L1 L2"},  // to the end
        {5, 1, "E3 L3 E1 L1 L2 E2"},  // to the front
        {4, 2, "E2 E1 L1 L2 E3 L3"},  // a target among E1's subjects means before E1
        {2, 5, "E2 E1 L1 L2 E3 L3"},  // a subject row moves its student
        {1, 4, "E1 L1 L2 E2 E3 L3"},  // right behind itself: nothing moves
        {5, 6, "E1 L1 L2 E2 E3 L3"},  // into its own block: nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Build();
        EXPECT_EQ(MoveStudent(c.from, c.to), 0);
        EXPECT_EQ(StudentRows(), c.rows);
    }
    EXPECT_EQ(MoveStudent(0, 1), -1);
    EXPECT_EQ(MoveStudent(1, 8), -1);
}

TEST_F(Students, DeleteTakesTheHeadWithItsRows) {
    EXPECT_EQ(DeleteStudent(1), 0);
    EXPECT_EQ(StudentRows(), "E2 E3 L3");
    EXPECT_EQ(g_rebuildNeeded, 3);
    EXPECT_EQ(DeleteStudent(5), 0);  // no fifth student: nothing goes
    EXPECT_EQ(StudentRows(), "E2 E3 L3");
}

TEST_F(Students, ChosenSubjectsAreUniqueAndCarryTheirUnits) {
    EXPECT_EQ(InsertStudentSubject(1, 2), -2);  // L2 is chosen already
    EXPECT_EQ(StudentRows(), "E1 L1 L2 E2 E3 L3");
    EXPECT_EQ(g_relinkNeeded, 0);
    ASSERT_EQ(InsertStudentSubject(4, 4), 0);
    EXPECT_EQ(StudentRows(), "E1 L1 L2 E2 L4 E3 L3");
    EXPECT_EQ(g_students[3].chosenCount, 1);
    EXPECT_EQ(g_students[3].totalUnits, 2);
    EXPECT_EQ(g_relinkNeeded, 1);
    ASSERT_EQ(DeleteStudentSubject(1, 2, 1), 0);
    EXPECT_EQ(StudentRows(), "E1 L2 E2 L4 E3 L3");
    EXPECT_EQ(g_students[0].chosenCount, 1);
    EXPECT_EQ(g_students[0].totalUnits, 2);
    // Row 4 belongs to E2, not to E1.
    EXPECT_EQ(DeleteStudentSubject(1, 4, 4), -1);
}

TEST_F(Students, SortAndSwapCarryWholeBlocks) {
    ASSERT_EQ(SortStudents(5, 0), 0);  // chosen-subject count, ascending
    EXPECT_EQ(StudentRows(), "E2 E3 L3 E1 L1 L2");
    ASSERT_EQ(SortStudents(2, 1), 0);  // sex, descending
    EXPECT_EQ(StudentRows(), "E2 E3 L3 E1 L1 L2");
    EXPECT_EQ(SortStudents(7, 0), 0);  // unknown key: nothing changes
    EXPECT_EQ(StudentRows(), "E2 E3 L3 E1 L1 L2");
    ASSERT_EQ(SwapStudentWithNext(1), 0);
    EXPECT_EQ(StudentRows(), "E2 E1 L1 L2 E3 L3");
    EXPECT_EQ(SwapStudentWithNext(5), -1);
}

TEST_F(Students, OrdinalsCountHeadsOnly) {
    EXPECT_EQ(GetNthStudentIndex(3), 5);
    EXPECT_EQ(GetNthStudentPos(2), 3);
    EXPECT_EQ(GetNthStudentPos(4), -1);
    EXPECT_EQ(GetNthStudentIndex(0), -1);
    EXPECT_EQ(IsStudentCodeUsed("E000000003"), -1);
    EXPECT_EQ(IsStudentCodeUsed("E000000004"), 0);
}

TEST_F(Students, ANewStudentTakesTheDefaults) {
    g_defaultStudentSex = 1;
    StudentRec buffer;
    ASSERT_EQ(AppendStudentWithCode("E000000009", &buffer), 0);
    g_defaultStudentSex = 0;
    const StudentRec& added = g_students[g_studentCount - 1];
    EXPECT_EQ(added.sex, 1);
    EXPECT_EQ(added.chosenCount, 0);
    EXPECT_TRUE(CodesEqual(added.classCode, "C999999999"));
    EXPECT_TRUE(CodesEqual(added.courseCode, "Q999999999"));
}

TEST_F(Students, SetKeepsTheStoredCounts) {
    StudentRec changed = g_students[0];
    changed.chosenCount = 9;
    changed.totalUnits = 9;
    changed.sex = 1;
    ASSERT_EQ(SetStudentRec(1, changed), 0);
    EXPECT_EQ(g_students[0].chosenCount, 2);
    EXPECT_EQ(g_students[0].totalUnits, 4);
    EXPECT_EQ(g_students[0].sex, 1);
    ASSERT_EQ(SetStudentRecRaw(1, changed), 0);
    EXPECT_EQ(g_students[0].chosenCount, 9);
}

TEST_F(Students, ChoicesClashWhenTheyShareAFrameOfOneGroup) {
    struct Case {
        int maskA, maskB;
        bool sameGroup;
        int expected;
    };
    const Case cases[] = {
        {0b011, 0b010, true, 0},
        {0b001, 0b010, true, 1},
        {0b011, 0b011, false, 1},  // two groups: their frames are separate
    };
    for (const Case& c : cases) {
        g_electiveGroupCount = 0;
        if (c.sameGroup) {
            AddElectiveGroup("XX00000100", "g", 3,
                             {{"L000000001", c.maskA}, {"L000000002", c.maskB}});
        } else {
            AddElectiveGroup("XX00000100", "g", 3, {{"L000000001", c.maskA}});
            AddElectiveGroup("XX00000200", "h", 3, {{"L000000002", c.maskB}});
        }
        EXPECT_EQ(CheckStudentChoices(0), c.expected) << c.maskA << " " << c.maskB;
    }
    EXPECT_EQ(CheckStudentChoices(1), 1);  // a member row is no student
}

TEST_F(Students, TheClashingChoiceIsNamed) {
    // E1 chose L1 and L2; add L3 so that only L1 and L2 overlap.
    ASSERT_EQ(InsertStudentSubject(1, 3), 0);  // rows: E1 L3 L1 L2
    AddElectiveGroup("XX00000100", "g", 3,
                     {{"L000000001", 0b011}, {"L000000002", 0b010}, {"L000000003", 0b100}});
    EXPECT_EQ(CheckStudentChoiceClash(0, 1), 1);  // L3
    EXPECT_EQ(CheckStudentChoiceClash(0, 2), 0);  // L1
    EXPECT_EQ(CheckStudentChoiceClash(0, 3), 0);  // L2
}

}  // namespace
}  // namespace kvr::test
