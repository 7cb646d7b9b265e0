// The special subjects as the list and detail screens see them: rows without
// split lessons, new ones, deletion with their pieces, sorting, the members
// of one special subject and the change dialog's checks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/code.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/subject_names.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "display/list_output.h"
#include "list_device_recorder.h"
#include "master/master_list_commands.h"
#include "master/special_subject_list.h"
#include "master/special_subject_pages.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// Three special subjects fill the table: an ordinary one with two members, a split lesson (JS) and
// one of an elective group (JX). Each takes a head row followed by its member rows. The heads kept
// here are 1-based, so g_specialSubjects[first_ - 1] is the head and g_specialSubjects[first_] its
// first member.
class SpecialSubjectListTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        AppendSubjectName("L000000001", "国語", "国", 1, 1);
        test::AddName("C000000001", "1年1組", "1-1");
        test::AddName("T000000001", "山田", "山");
        test::AddClass("C000000001");
        test::AddTeacher("T000000001");
        test::AddSubject("L000000011", {{"T000000001", "R999999999"}}, 1, 2);
        test::AddSubject("L000000012", {{"T000000001", "R999999999"}}, 1, 2);
        first_ = test::AddSpecialSubject("J000000001", {"L000000011", "L000000012"}, 1, 2);
        split_ = test::AddSpecialSubject("JS00000001", {"L000000011"});
        elective_ = test::AddSpecialSubject("JX00000001", {"L000000012"});
        Rename(first_, "ＡＢＣＤ");
        g_specialSubjects[first_ - 1].classCount = 2;
        // Reset after the tables are built, so that the flags the tests read come from their own
        // calls.
        g_relinkNeeded = 0;
        g_rebuildNeeded = 0;
        g_specialSubjectsModified = 0;
        host.shown.clear();
    }
    static void Rename(int head, const char* name) {
        // The name is a fixed field of eight bytes, filled up with blanks and without a
        // terminating zero. A longer text must not be passed, as memcpy copies its whole length
        // and would run past the field.
        std::memset(g_specialSubjects[head - 1].name, ' ', 8);
        std::memcpy(g_specialSubjects[head - 1].name, name, std::strlen(name));
    }
    std::string LastText() const { return host.shown.empty() ? "" : host.shown.back().text; }
    int first_ = 0;
    int split_ = 0;
    int elective_ = 0;
};

TEST_F(SpecialSubjectListTest, SplitLessonsAreNotListedAndRowsCarryTheirHeads) {
    const std::vector<MasterRow> rows = SpecialSubjectRows();
    // Three heads are in the table, but the JS one is left out. A row therefore has to carry its
    // head's number, since its place in the list does not give it.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].record, first_);
    EXPECT_EQ(rows[1].record, elective_);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"ＡＢＣＤ", "     ", "     2", "     2",
                                                       "     1", "     2", "なし"}));
    EXPECT_EQ(SpecialSubjectColumns().size(), 7u);
    // Week mode 3 adds an eighth column, for the extra hours, to the headings and the rows alike.
    g_weekMode = 3;
    EXPECT_EQ(SpecialSubjectColumns().back().heading, "増減数");
    EXPECT_EQ(SpecialSubjectRows()[0].cells.size(), 8u);
}

TEST_F(SpecialSubjectListTest, ANewSpecialSubjectStartsAtOneOfEachAndAFullTableIsTold) {
    // With the table emptied the new entry is the first, so its code is known: J0001, filled with
    // blanks to ten characters.
    g_specialSubjectCount = 0;
    ASSERT_TRUE(CreateSpecialSubject("理科総合"));
    ASSERT_EQ(g_specialSubjectCount, 1);
    const SpecialSubjectRec& s = g_specialSubjects[0];
    EXPECT_EQ(CodeText(s.code), "J0001     ");
    EXPECT_EQ(s.classCount, 1);
    EXPECT_EQ(s.consecutiveLength, 1);
    EXPECT_EQ(s.hours, 1);
    EXPECT_EQ(g_specialSubjectsModified, 1);
    // The entry just made now fills the table, so the next one is refused and the count stays at
    // 1.
    g_maxSpecialSubjects = 1;
    EXPECT_FALSE(CreateSpecialSubject("選択"));
    EXPECT_EQ(LastText(), "登録数の制限を越えました。");
    EXPECT_EQ(g_specialSubjectCount, 1);
}

TEST_F(SpecialSubjectListTest, AnElectiveGroupsSpecialSubjectIsDeletedOnlyOnItsOwnScreen) {
    const int rows = g_specialSubjectCount;
    EXPECT_FALSE(DeleteMasterRecord(kSpecialSubjectScreen, elective_));
    EXPECT_EQ(LastText(),
              "この特別科目は選択群情報設定画面で登録されています。\n"
              "選択群情報設定画面で削除を行ってください。");
    EXPECT_EQ(g_specialSubjectCount, rows);
}

TEST_F(SpecialSubjectListTest, DeletingASpecialSubjectTakesItsPiecesAndMembers) {
    // One piece belongs to the special subject to be deleted and one to an ordinary subject, which
    // must survive.
    test::AddPiece("P000000001", "J000000001", {"C000000001"});
    test::AddPiece("P000000002", "L000000011", {"C000000001"});
    const int assigned = g_teachers[0].assignedHours;
    // The answers to the confirmation are used in order: the first call is declined and must leave
    // both pieces, the second goes ahead.
    host.answers = {false, true};
    EXPECT_FALSE(DeleteSpecialSubjectRecord(first_));
    EXPECT_EQ(g_pieceCount, 2);
    EXPECT_TRUE(DeleteSpecialSubjectRecord(first_));
    EXPECT_EQ(g_pieceCount, 1);
    EXPECT_EQ(CodeText(g_pieces[0].code), "P000000002");
    // The head and its two member rows are gone, so the next head, the JS one, moves up to the
    // first row.
    EXPECT_EQ(CodeText(g_specialSubjects[0].code), "JS00000001");
    EXPECT_EQ(g_relinkNeeded, 1);
    EXPECT_LE(g_teachers[0].assignedHours, assigned);
}

TEST_F(SpecialSubjectListTest, SortingAsksForTheLinksAndARebuild) {
    SortMasterRecords(kSpecialSubjectScreen, 0, 1);
    // Sorting moves rows, so links to them have to be made again.
    EXPECT_EQ(g_relinkNeeded, 1);
    EXPECT_GE(g_rebuildNeeded, 2);
    EXPECT_EQ(g_specialSubjectsModified, 1);
}

// Row k of the detail list is member k, whether or not its subject is still
// there, so 削除 on a row removes the member it shows.
TEST_F(SpecialSubjectListTest, EveryMemberHasARowAndDeletingRowKRemovesMemberK) {
    // Gives the first member a code that no subject has. It must still get a row, shown as
    // asterisks, or row 1 would no longer be member 1.
    CopyCode(g_specialSubjects[first_].memberSubjectCode, "L000000099");
    ASSERT_EQ(CountSpecialSubjectMemberRows(first_), 2);
    EXPECT_EQ(SpecialSubjectMemberCells(first_, 0)[0], "   ******   ");
    const std::vector<std::string> second = SpecialSubjectMemberCells(first_, 1);
    EXPECT_EQ(second[0], "国語");
    EXPECT_EQ(second[6], " 2 ");
    host.answers = {true};
    ASSERT_TRUE(DeleteSpecialSubjectMemberAt(first_, 1));
    ASSERT_EQ(CountSpecialSubjectMemberRows(first_), 1);
    // The member without a subject is the one left, so row 1 did remove the second member.
    EXPECT_EQ(CodeText(g_specialSubjects[first_].memberSubjectCode), "L000000099");
    EXPECT_EQ(g_specialSubjects[first_ - 1].memberCount, 1);
}

TEST_F(SpecialSubjectListTest, TheChangeDialogChecksInOrderAndStoresOnlyWhenAllPass) {
    struct Case {
        const char* classes;
        const char* consecutive;
        const char* hours;
        int field;
        const char* text;
    };
    // Each case gets one check further than the one before. The first stops at the class count
    // whatever the other fields hold; in the last, 5 hours is a number the dialog can read but not
    // a multiple of the 2 consecutive periods.
    const Case cases[] = {
        {"0", "0", "0", kFieldClassCount, "クラス数の入力が不正です。"},
        {"2", "100", "0", kFieldConsecutive, "連続数の入力が不正です。"},
        {"2", "2", "", kFieldHours, "単位数の入力が不正です。"},
        {"2", "2", "5", kFieldHours, "単位数の入力が不正です。\n連続数の整数倍を入力して下さい。"},
    };
    const SpecialSubjectRec before = g_specialSubjects[first_ - 1];
    for (const Case& c : cases) {
        SpecialSubjectChange change = SpecialSubjectChangeOf(first_);
        change.classCount = c.classes;
        change.consecutive = c.consecutive;
        change.hours = c.hours;
        EXPECT_EQ(ApplySpecialSubjectChange(first_, change), c.field) << c.text;
        EXPECT_EQ(LastText(), c.text);
        // The whole record is compared byte by byte, because fields that passed before the bad one
        // must not have been stored either.
        EXPECT_EQ(std::memcmp(&g_specialSubjects[first_ - 1], &before, sizeof before), 0);
    }
    // Set before the dialog's values are read, to show that applying the other fields leaves the
    // attribute as it was.
    g_specialSubjects[first_ - 1].attribute = 25;
    SpecialSubjectChange change = SpecialSubjectChangeOf(first_);
    change.abbreviation = "国語";
    change.consecutive = "2";
    change.hours = "4";
    // The result is -1 when no field is refused; 4 hours is a multiple of 2, so this change
    // passes.
    EXPECT_EQ(ApplySpecialSubjectChange(first_, change), -1);
    const SpecialSubjectRec& s = g_specialSubjects[first_ - 1];
    // The abbreviation too is a field of fixed length, so the text is followed by a blank.
    EXPECT_EQ(std::string(s.abbreviation, 5), "国語 ");
    EXPECT_EQ(std::string(s.name, 8), "ＡＢＣＤ");
    EXPECT_EQ(s.hours, 4);
    EXPECT_EQ(s.consecutiveLength, 2);
    EXPECT_EQ(s.attribute, 25);
    EXPECT_EQ(g_specialSubjectsModified, 1);
}

TEST_F(SpecialSubjectListTest, InWeekModeThreeTheExtraKeepsHoursWithinRange) {
    g_weekMode = 3;
    // Each case holds the hours entered, with an unused 0, then the extra entered with the extra
    // expected. Hours plus extra are kept between 0 and 99: 3 - 5 would be -2, so the extra
    // becomes -3; 98 + 5 would be 103, so it becomes 1.
    const std::pair<const char*, int> cases[][2] = {{{"3", 0}, {"-5", -3}}, {{"98", 0}, {"5", 1}}};
    for (const auto& c : cases) {
        SpecialSubjectChange change = SpecialSubjectChangeOf(first_);
        change.hours = c[0].first;
        change.extra = c[1].first;
        ASSERT_EQ(ApplySpecialSubjectChange(first_, change), -1);
        EXPECT_EQ(g_specialSubjects[first_ - 1].extraWeek2Hours, c[1].second) << c[0].first;
    }
}

TEST_F(SpecialSubjectListTest, EachSpecialSubjectPrintsTheRowsOfItsMembersOnPagesOfItsOwn) {
    test::AddName("T000000002", "佐藤", "佐");
    test::AddTeacher("T000000002");
    test::AddSubject("L000000013", {{"T000000001", "R999999999"}, {"T000000002", "R999999999"}});
    ASSERT_EQ(InsertSpecialSubjectMember(first_, FindSubjectByCode("L000000013")), 0);
    // Each member takes one line per teacher: 1 + 1 for the first two members and 2 for the new
    // one.
    ASSERT_EQ(SpecialSubjectLineCount(first_), 4);
    // The elective group's special subject has one line, each gets a page.
    const std::pair<int, int> cases[] = {{50, 2}, {3, 3}, {0, 5}, {-4, 5}};
    // The first special subject's 4 lines take one page of 50 rows or two pages of 3 rows, and the
    // elective group's adds one. Row counts below 1 act as 1, which gives 4 + 1 = 5 pages.
    for (auto [rows, pages] : cases) EXPECT_EQ(BuildSpecialSubjectPageTable(rows), pages) << rows;
    EXPECT_EQ(SpecialSubjectDetailPageCount(first_, 3), 2);
    g_specialSubjects[elective_].memberSubjectCode[9] = '9';  // its member is gone
    EXPECT_EQ(SpecialSubjectDetailPageCount(elective_, 50), 1);

    // The loop above ended with -4 rows, so the page table is built again for the 50 rows that the
    // printing uses.
    BuildSpecialSubjectPageTable(50);
    g_listRowsPerPage = 50;
    g_listCharWidth = 1;
    g_listLineHeight = 1;
    g_printAborted = 0;
    test::RecordingListDevice device;
    ASSERT_EQ(PrintSpecialSubjectListPage(device, 1), 1);
    const std::string text = device.PageText(0);
    EXPECT_NE(text.find("ＡＢＣＤ  コマ一覧"), std::string::npos);
    EXPECT_NE(text.find("佐藤"), std::string::npos);
    // 山田 teaches in all three members and so stands on three of the four lines, 佐藤 on the
    // remaining one. Each search starts one byte after the last match, so that the same one is not
    // counted twice.
    std::size_t teachers = 0;
    for (std::size_t at = text.find("山田"); at != std::string::npos;
         at = text.find("山田", at + 1))
        ++teachers;
    EXPECT_EQ(teachers, 3u);
}

}  // namespace
}  // namespace kvr
