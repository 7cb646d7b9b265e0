/*
 * Runs the master list commands for record kind 605, the students, against the fixture's global
 * tables. Each test changes the table through commands for creating, editing, deleting, moving or
 * sorting, then reads it back through MasterRows or straight from g_students. Record numbers count
 * from 1, so record n is g_students[n - 1]. Messages and questions end up in host.shown, and a
 * question is answered yes only when a test has queued an answer in host.answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/code.h"
#include "data/course_rec.h"
#include "data/data_model.h"
#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/span_list.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/tables.h"
#include "high_school_builder.h"
#include "master/master_cell_edit.h"
#include "master/master_list_commands.h"
#include "master/master_rows.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class StudentListTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        // Goes before the students are created, because tests look up the none class's name and
        // expect a new student to show it.
        EnsureNoneNameEntries();
        // Fixes the sex given to new students: the first test expects 男 and the toggle test
        // expects 女 after one toggle.
        g_defaultStudentSex = 0;
        for (const char* name : {"佐藤", "鈴木", "高橋"})
            ASSERT_TRUE(CreateMasterRecord(605, name));
        // Drops whatever creation has shown, so host.shown.back() in a test belongs to that test's
        // own calls.
        host.shown.clear();
    }
    // A test may have pointed the span globals at nodes on its own stack. They are gone by now, so
    // the pointers are cleared before the base class tears down.
    void TearDown() override {
        g_spanList = nullptr;
        g_currentSpan = nullptr;
        test::ModelTest::TearDown();
    }
    // The names in table order with their padding kept: 佐藤 takes four bytes and is followed by
    // four blanks.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const MasterRow& row : MasterRows(605)) names.push_back(row.cells[0]);
        return names;
    }
};

TEST_F(StudentListTest, ANewStudentHasANameEntryNoClassAndNoCourse) {
    ASSERT_EQ(g_studentCount, 3);
    const std::vector<MasterRow> rows = MasterRows(605);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].record, 2);
    // No class shows the none class's own dictionary name.
    char noClass[21] = {};
    // The buffer starts zeroed, and only its first ten bytes are compared below, which is the
    // width of the class cell.
    GetNameByCode("C999999999", noClass);
    EXPECT_EQ(rows[1].cells,
              (std::vector<std::string>{"鈴木    ", "鈴 ", "男", std::string(noClass, 10), "",
                                        "   0", "   0"}));
    EXPECT_EQ(MasterColumns(605).size(), 7u);
    EXPECT_EQ(MasterColumns(605)[6].heading, "合計単位数");
    EXPECT_TRUE(HasNameEntry(g_students[1].code));
    EXPECT_EQ(g_studentsModified, 1);
    EXPECT_EQ(g_nameDictModified, 1);
    // A name made only of a full-width blank counts as empty: no student is created and the host
    // shows the refusal.
    EXPECT_FALSE(CreateMasterRecord(605, "　"));
    EXPECT_EQ(host.shown.back().text, "生徒名の作成に失敗しました。");
}

TEST_F(StudentListTest, CellsEditToggleAndChoose) {
    struct Case {
        int column;
        CellAction action;
    } cases[] = {{0, CellAction::kEditBox},     {1, CellAction::kEditBox},
                 {2, CellAction::kToggle},      {3, CellAction::kCombo},
                 {4, CellAction::kCombo},       {5, CellAction::kDetailScreen},
                 {6, CellAction::kDetailScreen}};
    for (const Case& c : cases) EXPECT_EQ(MasterCellAction(605, 1, c.column), c.action) << c.column;

    ASSERT_TRUE(StoreMasterCellText(605, 1, 0, "伊藤"));
    EXPECT_EQ(Names()[0], "伊藤    ");
    ASSERT_TRUE(ToggleMasterCell(605, 1, 2));
    EXPECT_EQ(MasterRows(605)[0].cells[2], "女");

    ComboChoice choice;
    // With no class or course registered, the combo is refused with a message instead of opening
    // on the none item alone.
    EXPECT_FALSE(MasterComboItems(605, 1, 3, &choice));
    EXPECT_EQ(host.shown.back().text, "クラス情報が登録されていません。");
    EXPECT_FALSE(MasterComboItems(605, 1, 4, &choice));
    EXPECT_EQ(host.shown.back().text, "コース情報が登録されていません。");
    EXPECT_EQ(host.shown.back().caption, "生徒情報設定");

    ASSERT_TRUE(CreateMasterRecord(206, "1年A組"));
    ASSERT_TRUE(CreateMasterRecord(604, "理系"));
    ASSERT_TRUE(MasterComboItems(605, 1, 3, &choice));
    // One created class plus the none item. The none item comes last, so a student without a class
    // opens on index 1.
    ASSERT_EQ(choice.items.size(), 2u);
    EXPECT_EQ(choice.selected, 1);  // the none item
    ASSERT_TRUE(StoreMasterComboChoice(605, 1, 3, choice, 0));
    ASSERT_TRUE(MasterComboItems(605, 1, 4, &choice));
    // The none course is offered as it stands, after the courses.
    ASSERT_EQ(choice.items.size(), 2u);
    EXPECT_EQ(choice.selected, 1);
    ASSERT_TRUE(StoreMasterComboChoice(605, 1, 4, choice, 0));
    const std::vector<std::string> cells = MasterRows(605)[0].cells;
    EXPECT_EQ(cells[3], "1年A組    ");
    EXPECT_EQ(cells[4], "理系                ");
    ASSERT_TRUE(MasterComboItems(605, 1, 4, &choice));
    EXPECT_EQ(choice.selected, 0);
    // Index 7 lies past the two items. The store still succeeds and puts the student back on the
    // none course.
    ASSERT_TRUE(StoreMasterComboChoice(605, 1, 4, choice, 7));
    EXPECT_TRUE(IsNoneCode(g_students[0].courseCode, 'Q'));
}

TEST_F(StudentListTest, DeletingAsksAndTakesTheNameEntry) {
    // Copied before the deletion, because afterwards g_students[1] holds 高橋, who moves up into the
    // freed place.
    const std::string code(CodeText(g_students[1].code));
    // No answer is queued, so the question is shown and the record stays.
    EXPECT_FALSE(DeleteMasterRecord(605, 2));
    EXPECT_EQ(host.shown.back().text, "削除してよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "生徒情報");
    host.answers.push_back(true);
    ASSERT_TRUE(DeleteMasterRecord(605, 2));
    EXPECT_EQ((std::vector<std::string>{"佐藤    ", "高橋    "}), Names());
    EXPECT_FALSE(HasNameEntry(code.c_str()));

    SpanNode whole{};
    SpanNode span{};
    // Two linked nodes with the current one second put the model inside a span, not on the whole
    // year. Deletion is then refused and cells offer no editing.
    whole.next = &span;
    g_spanList = &whole;
    g_currentSpan = &span;
    EXPECT_FALSE(DeleteMasterRecord(605, 1));
    EXPECT_EQ(host.shown.back().text, "期間内では削除できません。通年で削除してください。");
    EXPECT_EQ(MasterCellAction(605, 1, 0), CellAction::kNone);
}

TEST_F(StudentListTest, MovingAndSortingReorderTheStudents) {
    int moved = 0;
    // moved receives the row where the student ends up: 佐藤 goes from row 1 to row 2 and 鈴木 moves
    // up.
    ASSERT_TRUE(MoveMasterRecord(605, 1, 2, false, &moved));
    EXPECT_EQ(moved, 2);
    EXPECT_EQ((std::vector<std::string>{"鈴木    ", "佐藤    ", "高橋    "}), Names());
    // A target before the first row is refused and the order stays as it was; the next move starts
    // from it.
    EXPECT_FALSE(MoveMasterRecord(605, 3, -1, false, &moved));
    ASSERT_TRUE(MoveMasterRecord(605, 3, 2, true, &moved));
    EXPECT_EQ(moved, 2);
    EXPECT_EQ((std::vector<std::string>{"鈴木    ", "高橋    ", "佐藤    "}), Names());
    // The moves may have set this flag already. Clearing it shows that sorting sets it by itself.
    g_studentsModified = 0;
    SortMasterRecords(605, 2, 1);
    EXPECT_EQ(g_studentsModified, 1);
    EXPECT_GE(g_rebuildNeeded, 2);
}

TEST_F(StudentListTest, EveryStudentHeadOfALargeTableHasItsRow) {
    // 2,500 students, each with a chosen subject row: the list stops at
    // none of them.
    FreeDataModel();
    // The limits are set while no model is allocated, so that the new tables have room. A student
    // here takes two rows, a head and one chosen subject, so 2,500 students fill 5,000 rows.
    g_maxStudents = 5000;
    g_maxNameDictEntries = 100;
    ASSERT_EQ(AllocDataModel(), 0);
    for (int n = 1; n <= 2500; ++n) {
        // Pads the number to nine digits after the letter: 25 becomes E000000025.
        const std::string code =
            "E" + std::string(9 - std::to_string(n).size(), '0') + std::to_string(n);
        test::AddStudent(code.c_str(), "C999999999", "Q999999999", {"L000000001"});
    }
    const std::vector<MasterRow> rows = MasterRows(605);
    ASSERT_EQ(rows.size(), 2500u);
    // Heads stand on the odd rows, so the last one is at 2 * 2500 - 1 = 4999.
    EXPECT_EQ(rows.back().record, 4999);
    EXPECT_EQ(rows.back().cells[5], "   1");
}

}  // namespace
}  // namespace kvr
