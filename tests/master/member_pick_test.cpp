// The subjects the member picker offers and what adding one does to a
// special subject, a course or an elective group, refusals included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/code.h"
#include "data/elective_group_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "high_school_builder.h"
#include "master/member_pick.h"
#include "master/subject_pick_rows.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// Builds a small timetable for the picker: subjects that share one name, two teachers, a room and
// one special subject. The tests address subjects by row number counted from 1.
class MemberPickTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        AppendSubjectName("L000000001", "国語", "国", 1, 1);
        test::AddName("T000000001", "山田", "山");
        test::AddName("T000000002", "佐藤", "佐");
        test::AddName("R000000001", "理科室", "理");
        test::AddTeacher("T000000001");
        test::AddTeacher("T000000002");
        test::AddRoom("R000000001");
        // Rows 1-2 one subject of two teachers, 3 and 4 one teacher each.
        test::AddSubject("L000000011", {{"T000000001", "R000000001"}, {"T000000002", "R000000001"}},
                         2, 4);
        test::AddSubject("L000000012", {{"T000000001", "R999999999"}}, 1, 3);
        test::AddSubject("L000000013", {{"T000000002", "R999999999"}}, 1, 1);
        // Rows 3 and 4 carry the mark that the narrowed list looks for, while the two-teacher
        // subject in rows 1 and 2 does not.
        g_subjects[2].mark = 1;
        g_subjects[3].mark = 1;
        // Holds the row number of the special subject's head, counted from 1. Its one member is
        // the subject in row 3.
        head_ = test::AddSpecialSubject("J000000001", {"L000000012"});
        // Cleared at the end, so that flags and messages seen in a test come from the picking and
        // not from the setup.
        g_relinkNeeded = 0;
        host.shown.clear();
    }
    std::string LastText() const { return host.shown.empty() ? "" : host.shown.back().text; }
    int head_ = 0;
};

TEST_F(MemberPickTest, ClosingThePickerMarksWhatItsPurposeNeeds) {
    const struct {
        int purpose, relink, groups;
    } cases[] = {
        {kPickForSpecialSubject, 1, 0}, {kPickForElectiveGroup, 0, 1}, {kPickForCourse, 0, 0}};
    for (const auto& c : cases) {
        // Reset for each purpose, since a flag left over from the case before would hide a wrong
        // one.
        g_relinkNeeded = g_electiveGroupsModified = g_coursesModified = 0;
        FinishMemberPicking(c.purpose);
        EXPECT_EQ(g_relinkNeeded, c.relink) << c.purpose;
        EXPECT_EQ(g_electiveGroupsModified, c.groups) << c.purpose;
        // Closing the picker leaves the course table unmarked for all three purposes, the course
        // purpose included.
        EXPECT_EQ(g_coursesModified, 0) << c.purpose;
    }
}

TEST_F(MemberPickTest, TheListOffersSubjectHeadsOrOnlyTheMarkedOnes) {
    // Row 2 is the second teacher's row of the subject in row 1, so it is not offered separately.
    EXPECT_EQ(CollectSubjectPickRecords(kPickSubjects, 0, false), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(CollectSubjectPickRecords(kPickSubjects, 0, true), (std::vector<int>{3, 4}));
}

TEST_F(MemberPickTest, ARowShowsNameTeachersRoomsAndNumbers) {
    const SubjectPickRowTexts cells = FormatSubjectPickRow(kPickSubjects, 1);
    EXPECT_EQ(cells[0], "国語");
    EXPECT_NE(cells[1].find("山"), std::string::npos);
    EXPECT_NE(cells[1].find("佐"), std::string::npos);
    EXPECT_EQ(cells[3], " 1 ");
    EXPECT_EQ(cells[4], " 2 ");
    EXPECT_EQ(cells[5], " 4");
    g_weekMode = 3;
    g_subjects[0].extraWeek2Hours = -1;
    // In week mode 3 the second week's hours follow in brackets: 4 units and an extra of -1 give
    // 3.
    EXPECT_EQ(FormatSubjectPickRow(kPickSubjects, 1)[5], " 4( 3)");
    // A subject whose name is gone still gets a row that says so.
    CopyCode(g_subjects[2].subjectNameCode, "L000000099");
    EXPECT_EQ(FormatSubjectPickRow(kPickSubjects, 3)[0], "   ******   ");
}

TEST_F(MemberPickTest, ASpecialSubjectGainsAMemberRowAfterItsHead) {
    ASSERT_EQ(AddPickedMember(kPickForSpecialSubject, head_, 4), 0);
    EXPECT_EQ(g_specialSubjects[head_ - 1].memberCount, 2);
    // The head sits at index head_ - 1, so index head_ is the row straight after it. A member row
    // carries the continuation code instead of a code of its own.
    EXPECT_EQ(CodeText(g_specialSubjects[head_].code), "JCONT     ");
    EXPECT_EQ(CodeText(g_specialSubjects[head_].memberSubjectCode), "L000000013");
    // The new row holds both the member's code and its row number, 4, so it is already linked.
    EXPECT_EQ(g_specialSubjects[head_].memberSubject, 4);
    EXPECT_EQ(g_relinkNeeded, 1);
    EXPECT_TRUE(host.shown.empty());
}

// A second member row for one subject would book its teacher twice in the
// special subject's pieces.
TEST_F(MemberPickTest, ASubjectTheSpecialSubjectAlreadyHasIsRefused) {
    const int rows = g_specialSubjectCount;
    // Subject row 3 is the one the setup made a member. The refusal comes before any row is added,
    // so both the table and the head's member count stay as they were.
    EXPECT_EQ(AddPickedMember(kPickForSpecialSubject, head_, 3), -1);
    EXPECT_EQ(LastText(), "この科目は既に選択されています。");
    EXPECT_EQ(g_specialSubjectCount, rows);
    EXPECT_EQ(g_specialSubjects[head_ - 1].memberCount, 1);
}

TEST_F(MemberPickTest, AFullSpecialSubjectTableIsToldAndKept) {
    // With the limit at the present count there is no room for another member row.
    g_maxSpecialSubjects = g_specialSubjectCount;
    EXPECT_EQ(AddPickedMember(kPickForSpecialSubject, head_, 4), -1);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].number, 115);
    // The count in the head has to match the rows that follow it, so it must not rise when no row
    // could be added.
    EXPECT_EQ(g_specialSubjects[head_ - 1].memberCount, 1);
}

TEST_F(MemberPickTest, ACourseGainsAMemberRow) {
    const int course = test::AddCourse("Q000000001", "普通", {});
    ASSERT_EQ(AddPickedMember(kPickForCourse, course, 3), 0);
    // The rows are compared in short form: the course's head, then the member with code
    // L000000012.
    EXPECT_EQ(test::CourseRows(), "Q1 L12");
}

TEST_F(MemberPickTest, AnElectiveGroupTakesASubjectNoGroupHasWithinItsUnits) {
    // The number after the name is the group's units: A allows 3, while B allows 2 and starts
    // empty.
    test::AddElectiveGroup("X000000001", "選択A", 3, {{"L000000012", 0}});
    test::AddElectiveGroup("X000000002", "選択B", 2, {});
    struct Case {
        // Counted from 0 over the groups, so 1 means group B; member rows are not counted.
        int group;
        int subject;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {1, 3, -1, "この科目は既に選択されています。"},  // group A lists it
        {1, 4, 0, ""},
        {1, 4, -1, "この科目は既に選択されています。"},  // now group B does
    };
    // The cases build on each other and must keep their order: the last is refused only because
    // the one before it put the subject into group B.
    for (const Case& c : cases) {
        host.shown.clear();
        EXPECT_EQ(AddPickedMember(kPickForElectiveGroup, c.group, c.subject), c.result) << c.text;
        EXPECT_EQ(LastText(), c.text);
    }
    EXPECT_EQ(test::ElectiveGroupRows(), "X1 L12 X2 L13");
}

TEST_F(MemberPickTest, AnElectiveGroupRefusesTooManyUnitsAndAFullTable) {
    test::AddElectiveGroup("X000000001", "選択A", 2, {});
    // Three units exceed the two the group allows.
    g_subjects[3].units = 3;
    EXPECT_EQ(AddPickedMember(kPickForElectiveGroup, 0, 4), -1);
    EXPECT_EQ(LastText(), "単位数は大きすぎます。");
    EXPECT_EQ(host.shown.back().caption, "エラー");
    // The same oversized subject now gets the text about the group limit, so a full table is
    // noticed before the units are compared.
    g_maxElectiveGroups = g_electiveGroupCount;
    EXPECT_EQ(AddPickedMember(kPickForElectiveGroup, 0, 4), -1);
    EXPECT_EQ(LastText(), "選択群の制限を越えます。");
    EXPECT_EQ(test::ElectiveGroupRows(), "X1");
}

}  // namespace
}  // namespace kvr
