// Deleting a class or a subject reaches into courses, students and elective
// groups.
#include <gtest/gtest.h>

#include "data/code.h"
#include "data/course_rec.h"
#include "data/deletion_cascade.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/student_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "high_school_builder.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Both tests start from the same small model, in which C1 and L2 are referred to from several
// tables. By 0-based index the students are E1, L2, L1, E2, L1 and the groups are XX100, L1, L2,
// XX200, L2.
class HighSchoolCascade : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        AddClass("C000000001");
        AddClass("C000000002");
        AddTeacher("T000000001");
        AddSubject("L000000001", {{"T000000001", "R999999999"}}, 1, 2);
        AddSubject("L000000002", {{"T000000001", "R999999999"}}, 1, 3);
        AddCourse("Q000000001", "a", {"L000000001", "L000000002"});
        AddNoneCourse();
        // The 5 units are the 2 of L1 plus the 3 of L2.
        AddStudent("E000000001", "C000000001", "Q000000001", {"L000000002", "L000000001"}, 0, 5);
        AddStudent("E000000002", "C000000002", "Q000000001", {"L000000001"}, 0, 2);
        AddElectiveGroup("XX00000100", "g1", 2, {{"L000000001", 1}, {"L000000002", 2}});
        AddElectiveGroup("XX00000200", "g2", 2, {{"L000000002", 3}});
        AddGroupClass("XX00000200", "C000000001", 1);
        AddGroupClass("XX00000100", "C000000002", 2);
        AddGroupClass("XX00000100", "C000000001", 2);
        // The marks start at 0, so a 1 found later was set by the deletion.
        g_coursesModified = g_studentsModified = g_electiveGroupsModified = 0;
        g_electiveGroupClassesModified = 0;
    }
};

TEST_F(HighSchoolCascade, ADeletedClassLeavesStudentsAndGroups) {
    ASSERT_EQ(DeleteClassWithRefs(1), 0);
    EXPECT_TRUE(CodesEqual(g_students[0].classCode, "C999999999"));
    // E2's head is at index 3, behind E1 and its two chosen subjects.
    EXPECT_TRUE(CodesEqual(g_students[3].classCode, "C000000002"));
    EXPECT_EQ(g_studentsModified, 1);
    // The group of that class alone goes; the other keeps its other class.
    EXPECT_EQ(ElectiveGroupRows(), "XX100 L1 L2");
    EXPECT_EQ(GroupClassRows(), "XX100:C2");
    // The row was added with 2, one for each class of XX100; with C1 gone the number follows.
    EXPECT_EQ(g_electiveGroupClasses[0].number, 1);
}

TEST_F(HighSchoolCascade, ADeletedSubjectLeavesCoursesStudentsAndGroups) {
    ASSERT_EQ(DeleteSubjectWithRefs(FindSubjectByCode("L000000002")), 0);
    EXPECT_EQ(CourseRows(), "Q1 L1 Q999999999");
    EXPECT_EQ(g_courses[0].memberCount, 1);
    EXPECT_EQ(StudentRows(), "E1 L1 E2 L1");
    EXPECT_EQ(g_students[0].chosenCount, 1);
    // 5 units less the 3 of L2.
    EXPECT_EQ(g_students[0].totalUnits, 2);
    EXPECT_EQ(ElectiveGroupRows(), "XX100 L1 XX200");
    EXPECT_EQ(g_electiveGroups[0].memberCount, 1);
    // With L2 gone from the first group the head of XX200 moves from index 3 to 2. A group that
    // loses its last subject stays with a count of 0, while one that loses its last class is
    // deleted.
    EXPECT_EQ(g_electiveGroups[2].memberCount, 0);
    EXPECT_EQ(g_electiveGroupsModified, 1);
    EXPECT_EQ(g_studentsModified, 1);
    EXPECT_EQ(g_coursesModified, 1);
}

}  // namespace
}  // namespace kvr::test
