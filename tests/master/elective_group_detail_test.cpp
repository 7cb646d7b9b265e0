// An elective group's detail and selection list: member states and counts,
// frame toggling, the settings dialog's checks and store, the print, and the
// co-choice matrix, on small groups and on the high-school sample.
#include "master/elective_group_detail.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/data_model.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/name_dictionary.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "display/list_page_tables.h"
#include "high_school_builder.h"
#include "list_device_recorder.h"
#include "master/elective_group_list.h"
#include "master/master_list_commands.h"
#include "master/master_rows.h"
#include "master/member_pick.h"
#include "master/selection_list.h"
#include "master/shown_detail_rows.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// Gathers the state of each member row in member order, so a whole group can be compared with one
// vector; a group without rows gives an empty one.
std::vector<int> States(int group) {
    std::vector<int> states;
    for (const ElectiveMemberRow& row : ElectiveGroupMemberRows(group)) states.push_back(row.state);
    return states;
}

// Fixture for the small groups. Build adds to the model that the base class sets up, so a test
// that wants a second layout has to tear the first one down before calling it again.
class ElectiveGroupDetail : public test::ModelTest {
  protected:
    // Group 0 of frames: A (2 units) in maskA, B (2 units) in maskB, one
    // student who chose both.
    void Build(int frames, int maskA, int maskB, int unitsB = 2) {
        // The teacher comes first because both subjects name it by code; the group and the student
        // then name the subjects the same way.
        test::AddTeacher("T000000001");
        test::AddSubject("L000000001", {{"T000000001", "R999999999"}}, 1, 2);
        test::AddSubject("L000000002", {{"T000000001", "R999999999"}}, 1, unitsB);
        for (int row = 0; row < g_subjectCount; ++row) g_subjects[row].mark = 1;
        test::AddElectiveGroup("XX00000100", "art", frames,
                               {{"L000000001", maskA}, {"L000000002", maskB}});
        test::AddStudent("E000000001", "C000000001", "Q999999999", {"L000000001", "L000000002"});
    }
};

// State 2 is a member that shares a counted frame with another, 1 a member with fewer counted
// frames than units, 0 neither. Masks 0b0011 and 0b0110 meet in bit 1, so both members get 2. With
// 3 units on 0b1100 only two frames are counted, so B gets 1.
TEST_F(ElectiveGroupDetail, MemberStatesFollowClashesAndFrameCounts) {
    struct Case {
        const char* what;
        int frames, maskA, maskB, unitsB;
        std::vector<int> states;
    };
    const Case cases[] = {
        {"A on 1, 2 and B on 2, 3 clash", 4, 0b0011, 0b0110, 2, {2, 2}},
        {"B moved to 3, 4", 4, 0b0011, 0b1100, 2, {0, 0}},
        {"B with 3 units on two frames", 4, 0b0011, 0b1100, 3, {0, 1}},
        {"no frames yet: every member counts short", 0, 0b0011, 0b1100, 2, {1, 1}},
        {"bits above the total are stored but not counted", 2, 0b0011, 0b1100, 2, {0, 1}},
    };
    for (const Case& c : cases) {
        // Each case needs an empty model. Build adds its group behind those already there, so
        // without the reset index 0 would still be the first case's group.
        TearDown();
        SetUp();
        Build(c.frames, c.maskA, c.maskB, c.unitsB);
        EXPECT_EQ(States(0), c.states) << c.what;
        const std::vector<ElectiveMemberRow> rows = ElectiveGroupMemberRows(0);
        ASSERT_EQ(rows.size(), 2u);
        // Counts come back as right-aligned text: students in eight columns and units in six,
        // which is why the expected strings carry their leading blanks.
        EXPECT_EQ(rows[0].students, "       1") << c.what;
        EXPECT_EQ(rows[1].units, std::string("     ") + std::to_string(c.unitsB)) << c.what;
    }
}

// Group numbers count from 0. With a single group, 1 is the first number past the end, and -1 is
// the value that stands for no group being shown.
TEST_F(ElectiveGroupDetail, NoGroupGivesAnEmptyScreenAndChangesNothing) {
    Build(4, 0b11, 0b1100);
    // Cleared after Build, so that the zero expected further down speaks only for the refused
    // calls.
    g_electiveGroupsModified = 0;
    for (int group : {-1, 1, 99}) {
        EXPECT_FALSE(ElectiveGroupHead(group).present);
        EXPECT_TRUE(ElectiveGroupMemberRows(group).empty());
        EXPECT_EQ(ToggleElectiveFrame(group, 1, 0), 0);
        EXPECT_EQ(StoreElectiveGroupEdit(group, "x", 3, {"C000000001"}), -1);
        EXPECT_TRUE(SelectionMemberSubjects(group).empty());
        EXPECT_TRUE(CoChoiceMatrix(group).empty());
    }
    // Members count from 1 in this call and frames from 0, so 3 is one past the two members and 32
    // one past the last of 32 frames.
    EXPECT_EQ(ToggleElectiveFrame(0, 3, 0), 0);   // no third member
    EXPECT_EQ(ToggleElectiveFrame(0, 1, 32), 0);  // no 33rd frame
    EXPECT_EQ(g_electiveGroupsModified, 0);
    // A member whose subject is gone leaves its row empty.
    g_electiveGroups[2].memberSubjectCode[9] = '9';
    const std::vector<ElectiveMemberRow> rows = ElectiveGroupMemberRows(0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].present);
    EXPECT_FALSE(rows[1].present);
    // The co-choice count takes subject positions rather than members, so the broken member row
    // does not affect it. A position of -1 counts nothing.
    EXPECT_EQ(CountCoChoices(0, 1), 1);
    EXPECT_EQ(CountCoChoices(0, -1), 0);
}

TEST_F(ElectiveGroupDetail, HeadingBoundariesAndFrameCellsToggleTheirBits) {
    Build(6, 0b11, 0b1100);
    // Boundary after the first visible frame column (column 4) with frame 3
    // shown first: the boundary between frames 3 and 4.
    EXPECT_EQ(ApplyElectiveTableHit(0, -4, 4, 2), 1);
    // The four fixed columns are 0 to 3, so column 4 with two frames scrolled away is frame index
    // 4 - 4 + 2 = 2, and flipping bit 2 of an empty mask gives 0b100.
    EXPECT_EQ(ElectiveGroupHead(0).boundaryMask, 0b100);
    EXPECT_EQ(g_electiveGroupsModified, 1);
    // A row click on the second frame column, frames from 1: member 2, bit 1.
    EXPECT_EQ(ApplyElectiveTableHit(0, 1, 5, 0), 1);
    // Column 5 with nothing scrolled away is frame index 5 - 4 + 0 = 1. B had 0b1100, and flipping
    // bit 1 makes it 0b1110.
    EXPECT_EQ(ElectiveGroupMemberRows(0)[1].mask, 0b1110);
    EXPECT_EQ(ElectiveFrameCellText(ElectiveGroupMemberRows(0)[1], 1), "●");
    EXPECT_EQ(ElectiveFrameCellText(ElectiveGroupMemberRows(0)[1], 0), "  ");
    // Fixed columns and misses flip nothing.
    EXPECT_EQ(ApplyElectiveTableHit(0, 1, 3, 0), 0);
    // A hit of -1 is a miss and must not be taken for a boundary, although boundaries are negative
    // hits too.
    EXPECT_EQ(ApplyElectiveTableHit(0, -1, -1, 0), 0);
    // The first row is row 0.
    EXPECT_EQ(ApplyElectiveTableHit(0, 0, 4, 0), 1);
    // A had 0b11; the click on its first frame clears bit 0, which shows that a click also takes a
    // frame away.
    EXPECT_EQ(ElectiveGroupMemberRows(0)[0].mask, 0b10);
}

// The cases run in order on one model and build on each other: the pick makes a third member, the
// delete takes it away again, and the same delete then finds nothing. Reordering them changes the
// expected results.
TEST_F(ElectiveGroupDetail, EveryEditOfTheScreenMarksTheGroupsForSaving) {
    Build(4, 0b11, 0b1100);
    test::AddSubject("L000000003", {{"T000000001", "R999999999"}}, 1, 1);
    struct Case {
        const char* what;
        std::function<int()> edit;
        int result, groups, classes;
    };
    // The pick takes subject positions from 1, so g_subjectCount is the last subject, the one just
    // added, and 1 is a subject the group already has. The delete counts members from 0, so 2 is
    // the third member.
    const Case cases[] = {
        {"a picked subject",
         [] { return AddPickedMember(kPickForElectiveGroup, 0, g_subjectCount); }, 0, 1, 0},
        {"a subject the group has", [] { return AddPickedMember(kPickForElectiveGroup, 0, 1); }, -1,
         0, 0},
        {"a deleted member", [] { return DeleteElectiveGroupSubject(0, 2); }, 0, 1, 0},
        {"a member past the last", [] { return DeleteElectiveGroupSubject(0, 2); }, -1, 0, 0},
        {"the settings", [] { return StoreElectiveGroupEdit(0, "x", 3, {"C000000001"}); }, 0, 1, 1},
        {"the picker closing", [] { return (FinishMemberPicking(kPickForElectiveGroup), 0); }, 0, 1,
         0},
    };
    for (const Case& c : cases) {
        // Both flags are cleared before each edit, so that a refused edit cannot pass on the mark
        // left by the one before it. Only the settings store writes class rows, hence the single 1
        // in the last column.
        g_electiveGroupsModified = g_electiveGroupClassesModified = 0;
        EXPECT_EQ(c.edit(), c.result) << c.what;
        EXPECT_EQ(g_electiveGroupsModified, c.groups) << c.what;
        EXPECT_EQ(g_electiveGroupClassesModified, c.classes) << c.what;
    }
    // One member was added and one deleted, so the group is back at two.
    EXPECT_EQ(ElectiveGroupMemberRows(0).size(), 2u);
}

// Refusal 1 is a blank name or blank units, 2 units that are not a whole number from 1 to 32, and
// 3 no class chosen. The first check that fails decides: units of 99 with no class give 2, not 3.
TEST_F(ElectiveGroupDetail, TheSettingsDialogChecksInItsOrder) {
    struct Case {
        const char* name;
        const char* units;
        int classes, refusal, value;
    };
    const Case cases[] = {
        {"芸術", "  3", 1, 0, 3}, {"芸術", "32", 1, 0, 32}, {"  ", "3", 1, 1, 0},
        {"芸術", "   ", 1, 1, 0}, {"芸術", "33", 1, 2, 0},  {"芸術", "0", 1, 2, 0},
        {"芸術", "3a", 1, 2, 0},  {"芸術", "-3", 1, 2, 0},  {"芸術", "4", 0, 3, 0},
        {"芸術", "99", 0, 2, 0},
    };
    for (const Case& c : cases) {
        int units = 0;
        EXPECT_EQ(CheckElectiveGroupEdit(c.name, c.units, c.classes, &units), c.refusal)
            << c.name << "|" << c.units;
        // The units are handed back only when every check passes. A valid 4 without a class still
        // leaves the caller's 0 in place.
        EXPECT_EQ(units, c.value) << c.units;
    }
    EXPECT_STREQ(ElectiveGroupEditMessage(2), "1から32の数字を入力してください。");
    EXPECT_STREQ(ElectiveGroupEditMessage(3), "クラスを選択して下さい。");
    const int steps[][3] = {{3, 1, 4},    {3, -1, 2},  {1, -1, 1},
                            {25, 10, 32}, {5, 40, 32}, {32, -40, 1}};
    // Steps stop at the ends of 1 to 32 instead of wrapping or being refused: 25 + 10 = 35 gives
    // 32, and 32 - 40 = -8 gives 1.
    for (const auto& s : steps) EXPECT_EQ(StepElectiveGroupUnits(s[0], s[1]), s[2]);
}

TEST_F(ElectiveGroupDetail, AFullGroupTableStillTakesAnEditButClassesThatDoNotFitChangeNothing) {
    Build(2, 0b11, 0b1100);
    test::AddElectiveGroup("XX00000200", "pe", 2, {});
    test::AddGroupClass("XX00000100", "C000000001", 1);
    // With the limit lowered to the present row count no further group row fits. The edit must
    // still go through, because it changes a head row that exists and adds none.
    g_maxElectiveGroups = g_electiveGroupCount;  // full
    // The name has twelve characters of two bytes each, 24 in all, so the last two are dropped to
    // fit the 20-byte field.
    ASSERT_EQ(
        StoreElectiveGroupEdit(0, "音楽美術書道音楽美術書道", 4, {"C000000001", "C000000002"}), 0);
    const ElectiveGroupHeadValues head = ElectiveGroupHead(0);
    // Cut between characters at 20 bytes and blank padded.
    EXPECT_EQ(head.name, "音楽美術書道音楽美術");
    EXPECT_EQ(head.totalUnits, "   4");
    // The stored units also become the number of frames, here raised from 2 to 4. B's bits 2 and
    // 3, until now above the total, thereby come into range.
    EXPECT_EQ(head.frames, 4);
    EXPECT_EQ(ElectiveGroupHasClass("XX00000100", "C000000002"), 1);
    // Masks are kept when the units change.
    EXPECT_EQ(ElectiveGroupMemberRows(0)[1].mask, 0b1100);

    // Six classes for a class list of five: refused, nothing changed.
    const int classRowsBefore = g_electiveGroupClassCount;
    g_electiveGroupsModified = g_electiveGroupClassesModified = 0;
    // The fit of the classes has to be settled before anything is written. Otherwise the refusal
    // would leave the new name and units behind, or a class list that is half replaced. The result
    // -2 differs from the -1 of a missing group and selects its own message.
    EXPECT_EQ(StoreElectiveGroupEdit(0, "x", 9,
                                     {"C000000001", "C000000002", "C000000003", "C000000004",
                                      "C000000005", "C000000006"}),
              -2);
    EXPECT_EQ(g_electiveGroupClassCount, classRowsBefore);
    EXPECT_EQ(ElectiveGroupHasClass("XX00000100", "C000000001"), 1);
    EXPECT_EQ(ElectiveGroupHead(0).totalUnits, "   4");
    EXPECT_EQ(g_electiveGroupsModified + g_electiveGroupClassesModified, 0);
    EXPECT_STREQ(ElectiveGroupEditMessage(-2), "選択群数が大きすぎます。");
}

TEST_F(ElectiveGroupDetail, TheListPrintsPageTableGrowsPastAThousandPages) {
    // The limit is changed between freeing and allocating because the tables get their size when
    // they are allocated. The test needs 1104 rows: two heads, two built members and 1100 copies.
    FreeDataModel();
    g_maxElectiveGroups = 1300;
    ASSERT_EQ(AllocDataModel(), 0);
    Build(4, 0b11, 0b1100);
    ElectiveGroupRec member = g_electiveGroups[1];
    // The copies go in before the second group is added. Rows belong to the head above them, so
    // copies appended later would become members of the second group.
    for (int n = 0; n < 1100; ++n) TableAppend(ElectiveGroupTable(), member);
    test::AddElectiveGroup("XX00000200", "pe", 2, {});
    // 1102 members a line each, then the empty group's page.
    EXPECT_EQ(BuildElectiveGroupPageTable(1), 1103);
    // Entities count from 1, so the last page belongs to group 2, the one without members.
    EXPECT_EQ(PageEntity(g_electiveGroupPageTable, 1103), 2);
    // Zero rows per page is taken as one, which gives the same 1103 pages instead of a division by
    // zero.
    EXPECT_EQ(BuildElectiveGroupPageTable(0), 1103);
    g_listRowsPerPage = 1;
    g_listCharWidth = g_listLineHeight = 1;
    g_printAborted = 0;
    ResetListOutput();
    test::RecordingListDevice device;
    // Printing the very last page shows that the table's entries past the thousandth can be used
    // and lead to the right group.
    ASSERT_EQ(PrintElectiveGroupListPage(device, 1103), 1);
    EXPECT_NE(device.PageText(0).find("pe                  選択群一覧"), std::string::npos)
        << device.PageText(0);
}

// Only cells right of the diagonal show a count. On the diagonal and below it the cell is a dash
// at half the width, whatever count is passed in: place 4 of 8, place 1 of 3. Three columns hold
// 999, and 1000 turns into stars rather than losing a digit.
TEST_F(ElectiveGroupDetail, MatrixCellsFillWithStarsWhenTheCountDoesNotFit) {
    struct Case {
        int row, column, count, width;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, 1, 3, "  1"},       {0, 1, 1000, 3, "***"},   {0, 1, 999, 3, "999"},
        {0, 2, 12, 8, "      12"}, {1, 1, 5, 8, "    -   "}, {2, 1, 5, 3, " - "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectionCellText(c.row, c.column, c.count, c.width), c.text);
}

// Fixture for tests on the sample school. The base setup runs before the load, and a failed load
// is a fatal failure in SetUp, so the test body is then not run on an empty model.
class ElectiveGroupSample : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        ASSERT_EQ(test::LoadHighSchoolDataSet(test::HighSchoolSampleFolder()), 0);
    }
};

TEST_F(ElectiveGroupSample, TheArtGroupShowsItsMembersChoosersAndClashes) {
    const ElectiveGroupHeadValues head = ElectiveGroupHead(0);
    ASSERT_TRUE(head.present);
    EXPECT_EQ(head.name, "芸術選択            ");
    EXPECT_EQ(head.memberCount, "   3");
    EXPECT_EQ(head.totalUnits, "   3");
    const std::vector<ElectiveMemberRow> rows = ElectiveGroupMemberRows(0);
    ASSERT_EQ(rows.size(), 3u);
    const char* names[] = {"音楽", "美術", "書道"};
    // The first two members share frames 1 and 2 and so clash, state 2 each. The third is alone on
    // frame 3 and has state 0.
    const int masks[] = {0b011, 0b011, 0b100};
    const char* students[] = {"       5", "       4", "       6"};
    const int states[] = {2, 2, 0};
    for (std::size_t m = 0; m < 3; ++m) {
        EXPECT_EQ(rows[m].name, names[m]);
        EXPECT_EQ(rows[m].mask, masks[m]) << m;
        EXPECT_EQ(rows[m].students, students[m]) << m;
        EXPECT_EQ(rows[m].state, states[m]) << m;
    }
    // The boundary between frames 1 and 2 is dotted by its heading click.
    EXPECT_EQ(ApplyElectiveTableHit(0, -4, 4, 0), 1);
    // Column 4 with nothing scrolled away is frame index 0, so bit 0 is set: the bit of a boundary
    // is that of the frame on its left.
    EXPECT_EQ(ElectiveGroupHead(0).boundaryMask, 1);
}

TEST_F(ElectiveGroupSample, TheListHasARowPerGroupAndEditsNamesAndGroups) {
    // 606 is the list of elective groups. MasterRows is indexed from 0, while the calls that
    // rename, delete or move a record count from 1.
    std::vector<MasterRow> rows = MasterRows(606);
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<std::string> first = {"芸術選択            ", "       3", "       3"};
    EXPECT_EQ(rows[0].cells, first);
    EXPECT_EQ(MasterColumns(606).size(), 3u);

    // An empty name creates nothing; a new group has no members or frames.
    const int rowsBefore = g_electiveGroupCount;
    // The name is a full-width blank followed by an ordinary one; both kinds count as blank, so it
    // is refused as empty.
    EXPECT_FALSE(CreateElectiveGroup("　 "));
    EXPECT_EQ(host.shown.back().text, "選択群名の作成に失敗しました。");
    EXPECT_EQ(g_electiveGroupCount, rowsBefore);
    ASSERT_TRUE(CreateElectiveGroup("体育選択"));
    rows = MasterRows(606);
    ASSERT_EQ(rows.size(), 2u);
    const std::vector<std::string> second = {"体育選択            ", "       0", "       0"};
    EXPECT_EQ(rows[1].cells, second);
    EXPECT_EQ(ElectiveGroupMemberRows(1).size(), 0u);

    // A full table refuses in Japanese and changes nothing.
    g_maxElectiveGroups = g_electiveGroupCount;
    EXPECT_FALSE(CreateElectiveGroup("情報選択"));
    EXPECT_EQ(host.shown.back().text, "選択群数が大きすぎます。");
    EXPECT_EQ(MasterRows(606).size(), 2u);

    // A rename is cut between characters; deleting takes the class rows.
    ASSERT_TRUE(StoreElectiveGroupName(2, "あいうえおかきくけこさ"));
    EXPECT_EQ(MasterRows(606)[1].cells[0], "あいうえおかきくけこ");
    ElectiveGroupRec head{};
    GetNthElectiveGroup(0, &head);
    // The code is copied out with its length, since the field is not ended by a null, and before
    // the delete, because the check at the end needs it once the record is gone.
    const std::string code(head.code, sizeof head.code);
    // Makes sure that the group has a class row to lose. Without one the loop after the delete
    // would prove nothing.
    ASSERT_GT(ElectiveGroupHasClass(code.c_str(), g_electiveGroupClasses[0].classCode), 0);
    // 削除 asks under the list's name, the Delete key under its own.
    host.shown.clear();
    // Answers are queued ahead of the question that uses them: false keeps the record, true
    // deletes it.
    host.answers.push_back(false);
    EXPECT_FALSE(DeleteMasterRecord(606, 1));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].caption, "選択群情報");
    EXPECT_EQ(MasterRows(606).size(), 2u);
    host.answers.push_back(true);
    // The last argument tells the Delete key from the button and changes only the caption expected
    // here.
    ASSERT_TRUE(DeleteMasterRecord(606, 1, true));
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1].caption, "選択群科目の削除");
    EXPECT_EQ(MasterRows(606).size(), 1u);
    for (int n = 0; n < g_electiveGroupClassCount; ++n)
        EXPECT_NE(std::string(g_electiveGroupClasses[n].groupCode, 10), code);
    EXPECT_FALSE(DeleteMasterRecord(606, 5));
}

// The matrix is filled above the diagonal only, so counts[1][0] stays 0 although subjects 0 and 1
// have one chooser in common. Adding up all cells therefore counts no pair twice.
TEST_F(ElectiveGroupSample, TheSelectionListCountsEachPairOnce) {
    const std::vector<int> subjects = SelectionMemberSubjects(0);
    ASSERT_EQ(subjects.size(), 3u);
    const std::vector<std::vector<int>> counts = CoChoiceMatrix(0);
    EXPECT_EQ(counts[0][1], 1);
    EXPECT_EQ(counts[0][2], 3);
    EXPECT_EQ(counts[1][2], 2);
    EXPECT_EQ(counts[1][0], 0);
    EXPECT_EQ(CountCoChoices(subjects[0], subjects[2]), 3);
    // Three columns have room for one two-byte character, and the column left over is padded with
    // a blank.
    EXPECT_EQ(SelectionHeading(subjects[0], false, 3), "音 ");
    std::vector<std::string> names;
    // The students listed for a pair must agree with its matrix cell: three names for the count of
    // 3 at subjects 0 and 2.
    for (int head : StudentsChoosingBoth(subjects[0], subjects[2]))
        names.push_back(SelectedStudentCells(head)[0]);
    const std::vector<std::string> expected = {"青木翔太", "川口陽菜", "久保芽依"};
    EXPECT_EQ(names, expected);
}

// The group the detail and the selection list show, 芸術選択 among two
// others, through the list's sort by every column either way: the same group
// with the same members wherever it goes, and none once it is deleted.
TEST_F(ElectiveGroupSample, TheShownGroupFollowsEverySortAndGoesWithItsDelete) {
    ASSERT_TRUE(CreateElectiveGroup("英語選択"));
    ElectiveGroupRec english{};
    ASSERT_GT(GetNthElectiveGroup(1, &english), 0);
    // Four frames and two members place this group above the arts group by frames and below it by
    // members. With the third group at 0 and 0, the arts group comes first by members descending,
    // second by frames, and last by members ascending, so the sorts reach all three places.
    english.frames = 4;
    SetNthElectiveGroup(1, english);
    for (const char* code : {"L100000023", "L100000021"})
        ASSERT_EQ(AddPickedMember(kPickForElectiveGroup, 1, FindSubjectByCode(code)), 0) << code;
    ASSERT_TRUE(CreateElectiveGroup("体育選択"));
    const auto shownMembers = [] {
        std::vector<std::string> names;
        for (int subject : SelectionMemberSubjects(g_currentElectiveGroup))
            names.push_back(SelectionHeading(subject, false, 8));
        return names;
    };
    g_currentElectiveGroup = 0;
    // The group is remembered by a value that does not change when its position does; an empty
    // string stands for no group shown.
    const std::string arts = ReadShownDetailRows().electiveGroup;
    ASSERT_FALSE(arts.empty());
    const std::vector<std::string> members = shownMembers();
    ASSERT_EQ(members.size(), 3u);
    std::set<int> places;
    for (int column = 0; column < 3; ++column) {
        for (int order : {1, 0}) {
            SortMasterRecords(606, column, order);
            // A sort has to move the current index along with the group, so each place is recorded
            // and the set is checked after the loop. Had the group never moved, the comparisons
            // inside the loop would hold trivially.
            places.insert(g_currentElectiveGroup);
            EXPECT_EQ(ReadShownDetailRows().electiveGroup, arts) << column << " " << order;
            EXPECT_EQ(ElectiveGroupHead(g_currentElectiveGroup).name, "芸術選択            ")
                << column << " " << order;
            EXPECT_EQ(shownMembers(), members) << column << " " << order;
        }
    }
    // It stood first, second and last in turn.
    EXPECT_EQ(places, (std::set<int>{0, 1, 2}));

    // Another group deleted before it, then the group itself.
    SortMasterRecords(606, 0, 1);
    ASSERT_EQ(g_currentElectiveGroup, 1);
    // One yes for each of the two deletes below.
    host.answers.assign(2, true);
    ASSERT_TRUE(DeleteMasterRecord(606, 1, true));
    // The row deleted stood before the shown group, so the index drops from 1 to 0 and still means
    // the same group.
    EXPECT_EQ(g_currentElectiveGroup, 0);
    EXPECT_EQ(ReadShownDetailRows().electiveGroup, arts);
    EXPECT_EQ(shownMembers(), members);
    ASSERT_TRUE(DeleteMasterRecord(606, 1, true));
    EXPECT_EQ(g_currentElectiveGroup, -1);
    EXPECT_EQ(ReadShownDetailRows().electiveGroup, "");
    EXPECT_TRUE(shownMembers().empty());
    // Set to none whatever the checks above found, since the variable is global and outlives this
    // test.
    g_currentElectiveGroup = -1;
}

// Under every member a grey rule; between the frames a rule from the frame
// numbers down past the rows, dotted where two frames are joined.
TEST_F(ElectiveGroupSample, ThePrintRulesEveryMemberAndPartsTheFramesDottedWhereJoined) {
    g_listRowsPerPage = 50;
    g_listCharWidth = 10;
    g_listLineHeight = 20;
    g_printAborted = 0;
    ElectiveGroupRec head{};
    ASSERT_GT(GetNthElectiveGroup(0, &head), 0);
    head.frameMask = 0x1;  // frames 1 and 2 joined
    ASSERT_GT(SetNthElectiveGroup(0, head), 0);
    for (const bool detail : {true, false}) {
        SCOPED_TRACE(detail ? "detail" : "list");
        // Output state and device start afresh for each layout, so rules[0] holds the first page
        // of this pass alone.
        ResetListOutput();
        test::RecordingListDevice device;
        ASSERT_EQ(PrintElectiveGroupPage(device, 0, 0, 1, detail), 1);
        using Rule = test::RecordingListDevice::Drawn;
        const Colour grey = MakeColour(220, 220, 220), frame = MakeColour(160, 160, 160);
        const std::vector<Rule>& rules = device.rules[0];
        // Three rules under the members and two between the three frames; there is none after the
        // last frame.
        ASSERT_EQ(rules.size(), 5u);
        // Three members on lines 8 to 10, each ruled under its line from
        // column 6 to column 2 x (3 frames + 22).
        for (int m = 0; m < 3; ++m) {
            const Rule& r = rules[static_cast<std::size_t>(m)];
            EXPECT_EQ(r.x1, 60);
            EXPECT_EQ(r.x2, 500);
            EXPECT_EQ(r.y1, (9 + m) * 20);
            EXPECT_EQ(r.y2, r.y1);
            EXPECT_EQ(r.colour, grey);
            EXPECT_EQ(r.style, LineStyle::kSolid);
        }
        // Bit 0 joins frames 1 and 2, so the first boundary is dotted. Bit 1 is clear and leaves
        // the second solid.
        const LineStyle styles[] = {LineStyle::kDotted, LineStyle::kSolid};
        for (int k = 0; k < 2; ++k) {
            const Rule& r = rules[static_cast<std::size_t>(3 + k)];
            // Frames are two columns wide and start at column 44, so the boundaries fall at
            // columns 46 and 48. Each rule stands one pixel to the left, at 459 and 479.
            EXPECT_EQ(r.x1, (46 + 2 * k) * 10 - 1);
            EXPECT_EQ(r.x2, r.x1);
            EXPECT_EQ(r.y1, 6 * 20);
            // (3 members + 8) x 20 = 220, the same height as the rule under the last member, so
            // the two meet.
            EXPECT_EQ(r.y2, (3 + 8) * 20);
            EXPECT_EQ(r.colour, frame);
            EXPECT_EQ(r.style, styles[k]);
        }
    }
}

TEST_F(ElectiveGroupSample, TheDetailPrintHasTheNamedTitleFrameNumbersAndAMarkPerBit) {
    g_listRowsPerPage = 50;
    g_listCharWidth = 1;
    g_listLineHeight = 1;
    g_printAborted = 0;
    ResetListOutput();
    test::RecordingListDevice device;
    ASSERT_EQ(PrintElectiveGroupPage(device, 0, 0, 1, true), 1);
    const std::string text = device.PageText(0);
    EXPECT_NE(text.find("芸術選択            選択群詳細一覧"), std::string::npos) << text;
    // The first frame number stands a pixel left of its column, over the
    // heading's last byte on this character grid.
    EXPECT_NE(text.find("      科      目          先  生    単位 生 1 2 3"), std::string::npos)
        << text;
    EXPECT_NE(text.find("      音楽                加藤静香   2   5  ○○"), std::string::npos);
    std::size_t marks = 0;
    for (std::size_t at = text.find("○"); at != std::string::npos; at = text.find("○", at + 1))
        ++marks;
    // One mark per set bit: two each for 0b011 twice and one for 0b100.
    EXPECT_EQ(marks, 5u);
    // The numbers are counted among the pieces as drawn, since in the page text the first one
    // overlaps the heading. Matching the whole piece keeps other digits out.
    int numbers = 0;
    for (const auto& piece : device.pages[0])
        if (piece.text == " 1" || piece.text == " 2" || piece.text == " 3") ++numbers;
    EXPECT_EQ(numbers, 3);
    // Rows per page never below 1; every group has a page.
    const std::pair<int, int> cases[] = {{50, 1}, {2, 2}, {0, 3}, {-5, 3}};
    for (auto [rows, pages] : cases) EXPECT_EQ(ElectiveGroupDetailPageCount(0, rows), pages);
    // A group that does not exist still has one page, and the size of 0 does no harm there either.
    EXPECT_EQ(ElectiveGroupDetailPageCount(7, 0), 1);
    EXPECT_GE(BuildElectiveGroupPageTable(0), 3);
}

}  // namespace
}  // namespace kvr
