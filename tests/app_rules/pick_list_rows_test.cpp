// The pick list's items and groups, and the ticks of a group's double click.
#include "app_rules/pick_list_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/tables.h"
#include "data/teacher_rec.h"
#include "high_school_builder.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class PickListRows : public ModelTest {};

TEST_F(PickListRows, ClassesByGrade) {
    AddGrade("G000000001");
    AddGrade("G000000002");
    AddName("G000000001", "１年");
    AddName("G000000002", "２年");
    AddName("C000000001", "１年１組長い名前");
    AddClass("C000000001", "G000000001");
    AddClass("C000000002", "G000000002");
    AddClass("C000000003", "G000000001");
    const std::vector<std::string> items = PickItemNames(kPickClasses);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], "１年１組");  // eight bytes, no character split
    EXPECT_EQ(PickGroupNames(kPickClasses), (std::vector<std::string>{"１年", "２年"}));
    EXPECT_EQ(PickGroupMembers(kPickClasses, 0), (std::vector<int>{0, 2}));
    EXPECT_TRUE(PickGroupMembers(kPickClasses, 2).empty());
    // A double click adds the grade's classes and takes nothing away.
    int flags[3] = {0, 1, 0};
    TickGroupMembers(kPickClasses, 0, flags, 3);
    EXPECT_EQ(std::vector<int>(flags, flags + 3), (std::vector<int>{1, 1, 1}));
    int shortFlags[1] = {0};
    TickGroupMembers(kPickClasses, 0, shortFlags, 1);  // entries past the array stay untouched
    EXPECT_EQ(shortFlags[0], 1);
    EXPECT_EQ(PickListCaption(kPickRooms), "教室一覧");
    EXPECT_TRUE(PickGroupHeading(kPickRooms).empty());
}

// Students are counted by head: the members of a class are head ordinals.
TEST_F(PickListRows, StudentsByHeadOrdinal) {
    g_studentCount = 0;
    AddClass("C000000001");
    AddClass("C000000002");
    AddStudent("E000000001", "C000000002", "Q999999999", {"L000000001", "L000000002"});
    AddStudent("E000000002", "C000000001", "Q999999999", {});
    AddStudent("E000000003", "C000000002", "Q999999999", {"L000000003"});
    EXPECT_EQ(PickItemNames(kPickStudents).size(), 3u);
    EXPECT_EQ(PickGroupNames(kPickStudents).size(), 2u);
    EXPECT_EQ(PickGroupMembers(kPickStudents, 1), (std::vector<int>{0, 2}));
    EXPECT_EQ(PickGroupMembers(kPickStudents, 0), (std::vector<int>{1}));
}

TEST_F(PickListRows, TeachersBySubjectArea) {
    AddName("S000000001", "国語");
    AddName("S000000002", "数学");
    AddTeacher("T000000001");
    AddTeacher("T000000002");
    std::memcpy(g_teachers[1].subjectAreaCode, "S000000002", 10);
    const std::vector<std::string> areas = PickGroupNames(kPickTeachers);
    ASSERT_GE(areas.size(), 2u);
    int area = -1;
    for (int i = 0; i < static_cast<int>(areas.size()); ++i)
        if (areas[i] == "数学") area = i;
    ASSERT_GE(area, 0);
    EXPECT_EQ(PickGroupMembers(kPickTeachers, area), (std::vector<int>{1}));
}

}  // namespace
}  // namespace kvr::test
