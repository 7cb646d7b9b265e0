// The select list's moves and sorts on the tables.
#include "app_rules/select_list_steps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/tables.h"
#include "data/teacher_rec.h"
#include "high_school_builder.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class SelectListSteps : public ModelTest {};

// Reads the teachers' order from the last digit of their codes, which therefore has to differ
// between them.
std::string TeacherOrder() {
    std::string order;
    for (int i = 0; i < g_teacherCount; ++i) order += g_teachers[i].code[9];
    return order;
}

TEST_F(SelectListSteps, MovesTheFifthToTheSecondPlace) {
    for (const char* code : {"T000000001", "T000000002", "T000000003", "T000000004", "T000000005"})
        AddTeacher(code);
    // Places count from 1 here, while the session's rows count from 0: 5 to 2 is the move made
    // there by clicking rows 4 and 1. A move onto its own place returns 0.
    EXPECT_EQ(SelectListMove(kSelectTeachers, 5, 2), 1);
    EXPECT_EQ(TeacherOrder(), "15234");
    EXPECT_EQ(SelectListMove(kSelectTeachers, 2, 2), 0);
}

// Students are counted by head: the third student moves with its subjects.
TEST_F(SelectListSteps, StudentsMoveByHeadWithTheirSubjects) {
    // A student takes one head row followed by a row for each subject, so these three fill six
    // rows: E1 L1 L2 E2 E3 L3. The third student starts at the fifth row, and L3 must travel with
    // it.
    g_studentCount = 0;
    AddStudent("E000000001", "C000000001", "Q999999999", {"L000000001", "L000000002"});
    AddStudent("E000000002", "C000000001", "Q999999999", {});
    AddStudent("E000000003", "C000000002", "Q999999999", {"L000000003"});
    EXPECT_EQ(SelectListMove(kSelectStudents, 3, 1), 1);
    EXPECT_EQ(StudentRows(), "E3 L3 E1 L1 L2 E2");
    // Row 4 exists but a fourth head does not, so a check against the row count would wrongly
    // accept this move.
    EXPECT_EQ(SelectListMove(kSelectStudents, 4, 1), 0);  // no fourth student
    EXPECT_EQ(StudentRows(), "E3 L3 E1 L1 L2 E2");
}

// Each key sorts by the field its label names.
TEST_F(SelectListSteps, TeacherKeysSortByTheirField) {
    struct Case {
        int key;
        int field;
    };
    // Key and field numbers follow no single offset: key 1 gives field 4, but key 8 gives field 0.
    const Case cases[] = {{0, 1}, {1, 4}, {2, 5}, {3, 6}, {7, 10}, {8, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SelectListSortField(kSelectTeachers, c.key), c.field) << c.key;
    EXPECT_EQ(SelectListSortField(kSelectClasses, 1), 2);
    EXPECT_EQ(SelectListSortField(kSelectRooms, 0), 0);

    for (const char* code : {"T000000001", "T000000002", "T000000003"}) AddTeacher(code);
    // The two fields are filled in different orders, so sorting by the wrong one shows. Subject
    // areas 3, 1, 2 give teachers 231; fifth meeting codes 2, 3, 1 give 312, provided each record
    // moved whole in the first sort.
    std::memcpy(g_teachers[0].subjectAreaCode, "S000000003", 10);
    std::memcpy(g_teachers[1].subjectAreaCode, "S000000001", 10);
    std::memcpy(g_teachers[2].subjectAreaCode, "S000000002", 10);
    std::memcpy(g_teachers[0].meetingCodes[4], "M000000002", 10);
    std::memcpy(g_teachers[1].meetingCodes[4], "M000000003", 10);
    std::memcpy(g_teachers[2].meetingCodes[4], "M000000001", 10);
    EXPECT_EQ(SelectListSort(kSelectTeachers, 1), 1);  // " 教科名    "
    EXPECT_EQ(TeacherOrder(), "231");
    EXPECT_EQ(SelectListSort(kSelectTeachers, 7), 1);  // " 会議名５  "
    EXPECT_EQ(TeacherOrder(), "312");
    EXPECT_EQ(g_teachersModified, 1);
}

}  // namespace
}  // namespace kvr::test
