/*
 * Drives the master lists through the calls a screen would make: create, delete, move, sort and
 * pick from a combo box. Every test starts with the same three teachers and then checks the global
 * tables, the rows read back and the messages recorded by the host. The list calls count records
 * from 1, while the tables and MasterRows count from 0. Questions are answered from a queue that a
 * test fills beforehand. Two themes run through the tests: inside a span most lists are closed to
 * changes, and links held by position must be renewed whenever records move.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/screen_types.h"
#include "construction/relink.h"
#include "data/code.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "master/master_cell_edit.h"
#include "master/master_columns.h"
#include "master/master_list_commands.h"
#include "master/master_record_code.h"
#include "master/master_rows.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::AddName;
using test::AddRoom;
using test::AddSubject;
using test::AddTeacher;

// Fixture with three teachers made through the list's own create call. They are neither in
// ascending nor in descending order, so a sort either way has something to change.
class MasterListTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        g_schoolKind = 3;
        g_weekMode = 0;
        EnsureNoneNameEntries();
        for (const char* name : {"Beta", "Alpha", "Gamma"}) CreateMasterRecord(208, name);
        // Drops whatever the creates may have shown, so that tests can count messages from zero.
        host.shown.clear();
    }
    void TearDown() override {
        // The span test points these globals at nodes on its own stack. They are cleared before
        // the base teardown, so that nothing follows them after the nodes are gone.
        g_spanList = nullptr;
        g_currentSpan = nullptr;
        test::ModelTest::TearDown();
    }
    // Reads the names from cell 1 in list order, blank padded to eight columns, which is why the
    // expected names end in blanks.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const MasterRow& row : MasterRows(208)) names.push_back(row.cells[1]);
        return names;
    }
};

TEST_F(MasterListTest, DeletingATeacherAsksAndTakesItsSubjects) {
    // Record 2 of the list is g_teachers[1], Alpha. The code is copied because the checks below
    // need it after the record has been removed.
    const std::string code(CodeText(g_teachers[1].code));
    AddSubject("L000000001", {{code.c_str(), "R999999999"}});
    host.answers.push_back(true);
    ASSERT_TRUE(DeleteMasterRecord(208, 2));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text,
              "他の期間で使用されている可能性がありますが\n削除してよろしいですか。");
    EXPECT_EQ(host.shown[0].caption, "先生情報設定");
    EXPECT_EQ(g_teacherCount, 2);
    // The subject named only this teacher, so it goes too; it would otherwise keep the code of a
    // teacher that no longer exists.
    EXPECT_EQ(g_subjectCount, 0);
    EXPECT_FALSE(HasNameEntry(code.c_str()));
    EXPECT_EQ((std::vector<std::string>{"Beta    ", "Gamma   "}), Names());
}

TEST_F(MasterListTest, NoKeepsTheTeacher) {
    // No answer is queued, and the question then counts as answered with no.
    EXPECT_FALSE(DeleteMasterRecord(208, 1));
    EXPECT_EQ(g_teacherCount, 3);
}

TEST_F(MasterListTest, InsideASpanNothingIsAddedChangedOrDeleted) {
    SpanNode whole{};
    SpanNode span{};
    // The current span is the second node of the list. The first stands for the whole year, where
    // the edits would be allowed.
    whole.next = &span;
    g_spanList = &whole;
    g_currentSpan = &span;
    EXPECT_FALSE(DeleteMasterRecord(208, 1));
    EXPECT_EQ(host.shown.back().text, "期間内では削除できません。通年で削除してください。");
    EXPECT_FALSE(MayStartNewRow(206));
    EXPECT_EQ(host.shown.back().text, "期間内では追加できません。通年で追加してください。");
    EXPECT_EQ(MasterCellAction(208, 1, 1), CellAction::kNone);
    EXPECT_EQ(host.shown.back().text, "期間内では変更できません。通年で変更してください。");
    // Column 14 still opens its dialog inside a span, so the refusal is decided by column and not
    // for the list as a whole.
    EXPECT_EQ(MasterCellAction(208, 1, 14), CellAction::kAttributeDialog);
    EXPECT_TRUE(MayStartNewRow(209));
    EXPECT_EQ(g_teacherCount, 3);
    // Only the lists the whole year does not own may grow in a span.
    for (const ScreenType& screen : ScreenTypes()) {
        // Screens with neither caption are not lists of records and are passed over.
        if (screen.listCaption == nullptr && screen.deleteCaption == nullptr) continue;
        const bool grows =
            screen.type == SCREEN_REGULAR_SUBJECT_INFO || screen.type == SCREEN_SPECIAL_SUBJECTS ||
            screen.type == SCREEN_COURSE_INFO || screen.type == SCREEN_ELECTIVE_GROUP_INFO;
        EXPECT_EQ(MayStartNewRow(screen.type), grows) << screen.type;
    }
}

TEST_F(MasterListTest, HeadingClicksSortDescendingThenAscending) {
    SortMasterRecords(208, 1, 1);
    EXPECT_EQ((std::vector<std::string>{"Gamma   ", "Beta    ", "Alpha   "}), Names());
    // The sort reorders the stored records and not just the view, so the table has to be marked
    // for saving.
    EXPECT_EQ(g_teachersModified, 1);
    EXPECT_GE(g_rebuildNeeded, 2);
    SortMasterRecords(208, 1, 0);
    EXPECT_EQ((std::vector<std::string>{"Alpha   ", "Beta    ", "Gamma   "}), Names());
}

TEST_F(MasterListTest, MovesSwapNeighbourRecords) {
    int moved = 0;
    ASSERT_TRUE(MoveMasterRecord(208, 2, 1, true, &moved));
    // The call reports where the record ended up, so that the cursor can follow it: record 2 moved
    // up is now 1.
    EXPECT_EQ(moved, 1);
    EXPECT_EQ((std::vector<std::string>{"Alpha   ", "Beta    ", "Gamma   "}), Names());
    // The first record has no neighbour above it, so the move is refused.
    EXPECT_FALSE(MoveMasterRecord(208, 1, 0, true, &moved));
}

TEST_F(MasterListTest, SubjectsMoveAsWholeBlocks) {
    AddSubject("L000000001", {{"T999999999", "R999999999"}});
    // This subject has two teacher and room pairs and fills two rows: the table holds L000000001
    // in row 0 and L000000002 in rows 1 and 2. Record 3 is thus the second row of a block and
    // cannot be moved by itself.
    AddSubject("L000000002", {{"T999999999", "R999999999"}, {"T999999999", "R999999999"}});
    int moved = 0;
    EXPECT_FALSE(MoveMasterRecord(209, 3, 0, true, &moved));  // a continuation row
    ASSERT_TRUE(MoveMasterRecord(209, 2, 0, true, &moved));
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(std::string(g_subjects[0].code, 10), "L000000002");
    // The block of two now fills rows 0 and 1, which pushes the single row to 2. Moving it down
    // again puts the single row first and the block at record 2.
    EXPECT_EQ(std::string(g_subjects[2].code, 10), "L000000001");
    ASSERT_TRUE(MoveMasterRecord(209, 1, 0, false, &moved));
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(std::string(g_subjects[0].code, 10), "L000000001");
}

// What a named list's row of the screen table makes the list do: the letter
// its new records' codes start with, the caption of its delete question and
// its messages.
TEST_F(MasterListTest, EachNamedListMakesCodesAndAsksAsItsRowSays) {
    struct Case {
        int kind;
        char letter;
        const char* title;
        const char* deleteCaption;
    };
    const Case cases[] = {
        {SCREEN_SUBJECT_AREA_INFO, 'S', "教科情報設定", "教科情報設定"},
        {SCREEN_MEETING_INFO, 'M', "会議情報設定", "会議情報設定"},
        {SCREEN_GRADE_INFO, 'G', "学年情報設定", "学年情報設定"},
        {SCREEN_CLASS_INFO, 'C', "クラス情報設定", "クラス情報設定"},
        {SCREEN_ROOM_INFO, 'R', "教室情報設定", "教室情報設定"},
        {SCREEN_TEACHER_INFO, 'T', "先生情報設定", "先生情報設定"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(MasterScreenTitle(c.kind), c.title);
        ASSERT_TRUE(CreateMasterRecord(c.kind, "Delta"));
        // A new record is appended, so the row count is also its number.
        const int n = static_cast<int>(MasterRows(c.kind).size());
        ASSERT_GE(n, 1);
        const char* code = MasterRecordCode(c.kind, n);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code[0], c.letter);
        host.shown.clear();
        // Answering no keeps the record; only the caption of the question matters here.
        host.answers.push_back(false);
        EXPECT_FALSE(DeleteMasterRecord(c.kind, n));
        ASSERT_FALSE(host.shown.empty());
        EXPECT_EQ(host.shown.back().caption, c.deleteCaption);
    }
}

// A subject's teacher and room are read by position by the sheets and the
// prints: a new subject, a teacher or room chosen for it, and a sort of the
// list link them as the relink would, at once, so that no cell shows the
// unresolved mark until the next start.
TEST_F(MasterListTest, ASubjectsTeacherAndRoomAreLinkedAsTheyAreMade) {
    for (const char* room : {"R000000001", "R000000002"}) {
        AddRoom(room);
        AddName(room, "教室");
    }
    ASSERT_GE(AppendSubjectName("L000000007", "国語", "国", 2, 3), 1);
    const ComboChoice names = NewSubjectChoices();
    ASSERT_FALSE(names.codes.empty());
    ASSERT_TRUE(CreateSubjectRecord(names, 0));
    ASSERT_TRUE(CreateSubjectRecord(names, 0));
    // Two creates give four rows, so each subject is a block of two. Records 1 and 2 below are the
    // first block, and 4 is the second row of the other.
    ASSERT_EQ(g_subjectCount, 4);
    const auto links = [] {
        std::vector<std::pair<int, int>> rows;
        for (int n = 0; n < g_subjectCount; ++n)
            rows.emplace_back(g_subjects[n].teacherIndex, g_subjects[n].roomIndex);
        return rows;
    };
    // Compares the links as the edit left them with those a full relink works out. The relink also
    // stays in force, so one wrong link is not reported again by the checks that follow.
    const auto relinked = [&] {
        const auto now = links();
        RelinkPieces();
        const auto expected = links();
        return now == expected;
    };
    // Nothing chosen: the none teacher and the none room.
    EXPECT_EQ(g_subjects[0].teacherIndex, 0);
    // The none room is held as -2, whereas the none teacher is an ordinary position, 0.
    EXPECT_EQ(g_subjects[0].roomIndex, -2);
    EXPECT_TRUE(relinked());
    const int columns[] = {subject_column::kTeacher, subject_column::kRoom};
    for (int record : {1, 2, 4}) {
        for (int column : columns) {
            ComboChoice choice;
            ASSERT_TRUE(MasterComboItems(SCREEN_REGULAR_SUBJECT_INFO, record, column, &choice));
            ASSERT_GE(choice.codes.size(), 2u);
            // Record 4 takes the first item and the others the second. The first must be a real
            // teacher and a real room, as the positions above 0 checked after the loop show.
            ASSERT_TRUE(StoreMasterComboChoice(SCREEN_REGULAR_SUBJECT_INFO, record, column, choice,
                                               record == 4 ? 0 : 1));
            EXPECT_TRUE(relinked()) << record << " " << column;
        }
    }
    EXPECT_GT(g_subjects[3].teacherIndex, 0);
    EXPECT_GT(g_subjects[3].roomIndex, 0);
    // A sort moves the teachers; the subjects' links follow, the none room
    // stays the none room.
    SortMasterRecords(208, 1, 1);
    EXPECT_TRUE(relinked());
    SortMasterRecords(208, 1, 0);
    SortMasterRecords(SCREEN_ROOM_INFO, 0, 1);
    EXPECT_TRUE(relinked());
}

}  // namespace
}  // namespace kvr
