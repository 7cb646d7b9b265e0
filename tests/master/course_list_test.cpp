/*
 * Checks the course list, screen 604, from creating and renaming to moving, sorting, deleting and
 * printing. A course takes one head row in g_courses, followed by a row for each member subject,
 * and the none course must stay last. The list shows the heads except the none course, so a list
 * position and a table row soon differ, and edits have to carry the member rows along with their
 * head. Messages and yes or no answers pass through the fixture's host, where the tests read and
 * queue them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/tables.h"
#include "master/master_cell_edit.h"
#include "master/master_list_commands.h"
#include "master/master_print.h"
#include "master/master_rows.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class CourseListTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        for (const char* name : {"普通", "理系", "文系"})
            ASSERT_TRUE(CreateMasterRecord(604, name));
        // Dropped so that a test can count its own messages from zero.
        host.shown.clear();
    }
    // The names as the list shows them, without the blanks that pad them.
    std::vector<std::string> Names() {
        // For a name of blanks alone, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // result is an empty string.
        std::vector<std::string> names;
        for (const MasterRow& row : MasterRows(604))
            names.push_back(row.cells[0].substr(0, row.cells[0].find_last_not_of(' ') + 1));
        return names;
    }
    // The row counts from 0, the returned record from 1. With one member under the first course,
    // list row 1 is record 3.
    int RecordOf(int row) { return MasterRows(604)[static_cast<std::size_t>(row)].record; }
    // A member row under the head at the given table row.
    void AddMember(int head) {
        // The row and the head's count must agree, because the count tells how many rows belong to
        // the course. The insert is followed by raising the count by hand.
        ASSERT_EQ(InsertCourseSubject(head, 1), 0);
        ++g_courses[head - 1].memberCount;
    }
};

TEST_F(CourseListTest, TheFirstCourseBringsTheNoneCourseWhichIsNotListed) {
    // Three courses were created and the fourth row is the none course, which came along with the
    // first of them.
    ASSERT_EQ(g_courseCount, 4);
    EXPECT_TRUE(IsNoneCourse(g_courses[3]));
    const std::vector<MasterRow> rows = MasterRows(604);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].record, 2);
    // The name cell is the whole 20-byte field: two characters of two bytes and 16 blanks. The
    // count is set right in four columns.
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"理系                ", "   0"}));
    const std::vector<MasterColumn> columns = MasterColumns(604);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].heading, "コース名");
    EXPECT_EQ(columns[0].width, 160);
    EXPECT_EQ(columns[1].heading, "科目数");
    EXPECT_NE(CodeText(g_courses[0].code), CodeText(g_courses[1].code));
    EXPECT_EQ(g_coursesModified, 1);
}

TEST_F(CourseListTest, ANameIsCutBetweenCharactersAndBlankPadded) {
    // The name is kept as typed, its full-width blanks too, and padded with
    // blanks as the file holds it.
    ASSERT_TRUE(StoreMasterCellText(604, 2, 0, "普通　Science"));
    // The two leading characters take 4 bytes, the full-width blank 2 and the word 7. That makes
    // 13, so 7 blanks fill the field.
    EXPECT_EQ(std::string(g_courses[1].name, 20), "普通　Science" + std::string(7, ' '));
    // 19 bytes, then a two-byte character that does not fit whole.
    ASSERT_TRUE(StoreMasterCellText(604, 2, 0, "abcdefghijklmnopqrsあ"));
    EXPECT_EQ(std::string(g_courses[1].name, 20), "abcdefghijklmnopqrs ");
    // 11 two-byte characters: the eleventh does not fit whole.
    ASSERT_TRUE(StoreMasterCellText(604, 2, 0, "あいうえおかきくけこさ"));
    EXPECT_EQ(Names()[1], "あいうえおかきくけこ");
    // Full-width blanks count as blank here. The name is refused with a message and the stored one
    // stays.
    EXPECT_FALSE(StoreMasterCellText(604, 2, 0, "　　 "));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "コース名の作成に失敗しました。");
    EXPECT_EQ(host.shown[0].caption, "コース情報設定");
    EXPECT_EQ(Names()[1], "あいうえおかきくけこ");
}

TEST_F(CourseListTest, CellsEditTheNameAndHandOverTheCount) {
    EXPECT_EQ(MasterCellAction(604, 1, 0), CellAction::kEditBox);
    EXPECT_EQ(MasterCellAction(604, 1, 1), CellAction::kDetailScreen);
}

TEST_F(CourseListTest, AFullTableTakesNoCourseAndKeepsTheNoneCourseLast) {
    // This course brings the table to five rows, its limit, with the none course counted in. The
    // next one is refused and must not push the none course from its place.
    ASSERT_TRUE(CreateMasterRecord(604, "芸術"));
    EXPECT_FALSE(CreateMasterRecord(604, "体育"));
    EXPECT_EQ(host.shown.back().text, "登録数の制限を越えました。");
    EXPECT_EQ(g_courseCount, 5);
    EXPECT_TRUE(IsNoneCourse(g_courses[4]));
    EXPECT_FALSE(CreateMasterRecord(604, ""));
}

TEST_F(CourseListTest, DeletingAsksTakesTheMembersAndFreesItsStudents) {
    AddMember(2);
    StudentRec student{};
    char code[kCodeLength + 1] = "E000000001";
    ASSERT_GE(AppendStudentWithCode(code, &student), 0);
    // The student now belongs to the course about to go. Afterwards it must hold the none code, or
    // it would point to a course that no longer exists.
    CopyCode(g_students[0].courseCode, std::string(CodeText(g_courses[1].code)));
    // No answer is queued, which counts as a no, so all five rows stay. After a yes, the head and
    // its member go and three rows are left.
    EXPECT_FALSE(DeleteMasterRecord(604, 2));
    EXPECT_EQ(g_courseCount, 5);
    host.answers.push_back(true);
    ASSERT_TRUE(DeleteMasterRecord(604, 2));
    EXPECT_EQ(host.shown.back().text, "削除してよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "コース情報");
    EXPECT_EQ(g_courseCount, 3);
    EXPECT_EQ((std::vector<std::string>{"普通", "文系"}), Names());
    EXPECT_TRUE(IsNoneCode(g_students[0].courseCode, 'Q'));
}

TEST_F(CourseListTest, MovingTakesTheMembersAlongAndNeverPassesTheNoneCourse) {
    AddMember(1);
    int moved = 0;
    // Down from the first row: the course and its member go below 理系.
    ASSERT_TRUE(MoveMasterRecord(604, RecordOf(0), RecordOf(1), false, &moved));
    EXPECT_EQ((std::vector<std::string>{"理系", "普通", "文系"}), Names());
    EXPECT_EQ(moved, 2);
    EXPECT_TRUE(IsCourseContRow(g_courses[2]));
    // The last row has no row below it; the first none above it.
    EXPECT_FALSE(MoveMasterRecord(604, RecordOf(2), -1, false, &moved));
    EXPECT_FALSE(MoveMasterRecord(604, RecordOf(0), -1, true, &moved));
    ASSERT_TRUE(MoveMasterRecord(604, RecordOf(2), RecordOf(1), true, &moved));
    EXPECT_EQ((std::vector<std::string>{"理系", "文系", "普通"}), Names());
    EXPECT_EQ(moved, RecordOf(1));
    EXPECT_TRUE(IsNoneCourse(g_courses[g_courseCount - 1]));
}

TEST_F(CourseListTest, HeadingClicksSortByNameOrCount) {
    AddMember(2);
    // The third argument picks the direction: 1 on the count column puts the course with a member
    // first, 0 on the name column sorts upwards.
    SortMasterRecords(604, 1, 1);
    EXPECT_EQ(Names()[0], "理系");
    SortMasterRecords(604, 0, 0);
    // This is JIS order. By Unicode value, 文 would come before 普.
    EXPECT_EQ((std::vector<std::string>{"普通", "文系", "理系"}), Names());
    EXPECT_TRUE(IsNoneCourse(g_courses[g_courseCount - 1]));
    EXPECT_GE(g_rebuildNeeded, 2);
}

TEST_F(CourseListTest, OnlyACourseWithMembersGetsPrintedPages) {
    EXPECT_EQ(MasterListPageCount(604, 2), 0);
    AddMember(2);
    EXPECT_EQ(MasterListPageCount(604, 2), 1);
}

}  // namespace
}  // namespace kvr
