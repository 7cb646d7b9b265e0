// Elective groups and their class list: members and frames, new codes, the
// order of the class list, and removals that never lose other rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/code.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "high_school_builder.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Build leaves the 1-based rows XX100, L2 and XX200. Several functions name a group by its 0-based
// ordinal among the heads instead, so the second group is ordinal 1 but row 3.
class ElectiveGroups : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        Build();
    }

    // Group 0 "art" of three frames with L2 in frame 0, group 1 "pe" of two
    // frames without members.
    void Build() {
        // Build runs again for each case of a test, so the counts and marks go back to 0 here.
        g_teacherCount = g_subjectCount = g_electiveGroupCount = g_electiveGroupClassCount = 0;
        g_electiveGroupsModified = g_electiveGroupClassesModified = 0;
        AddTeacher("T000000001");
        AddSubject("L000000001", {{"T000000001", "R999999999"}}, 1, 3);
        AddSubject("L000000002", {{"T000000001", "R999999999"}}, 1, 2);
        AddElectiveGroup("XX00000100", "art", 3, {{"L000000002", 0b001}});
        AddElectiveGroup("XX00000200", "pe", 2, {});
    }
};

TEST_F(ElectiveGroups, ASubjectWithAsManyUnitsAsFramesFillsThemAll) {
    struct Case {
        int group, subjectRow, mask;
        const char* rows;
    };
    // Only a subject with exactly as many units as the group has frames gets a mask at once: 3
    // units in 3 frames give 0b111, 2 in 2 give 0b11. With 2 units in 3 frames the choice is open
    // and the mask stays 0.
    const Case cases[] = {
        {0, 1, 0b111, "XX100 L2 L1 XX200"},  // 3 units, 3 frames
        {0, 2, 0, "XX100 L2 L2 XX200"},      // 2 units, 3 frames
        {1, 2, 0b11, "XX100 L2 XX200 L2"},   // 2 units, 2 frames: the last group
    };
    for (const Case& c : cases) {
        Build();
        ASSERT_EQ(InsertElectiveGroupSubject(c.group, c.subjectRow), 0);
        ElectiveGroupRec member;
        ElectiveGroupRec head;
        // The head is read after the insertion, so its memberCount includes the new member.
        // Members are numbered from 1 here, and as a new one goes to the end of its group, the
        // count is also its number.
        const int headRow = GetNthElectiveGroup(c.group, &head);
        ASSERT_GE(GetElectiveGroupMember(c.group, head.memberCount, &member), 0);
        EXPECT_EQ(member.frameMask, c.mask);
        EXPECT_EQ(head.memberCount, c.group == 0 ? 2 : 1);
        EXPECT_GT(headRow, 0);
        EXPECT_EQ(ElectiveGroupRows(), c.rows);
        EXPECT_EQ(g_electiveGroupsModified, 1);
    }
}

TEST_F(ElectiveGroups, HeadsAreFoundByOrdinal) {
    ElectiveGroupRec head;
    // The result is the 1-based row of the head. An ordinal past the last group gives 0 and a
    // negative one gives -1, so a caller must test for more than 0.
    EXPECT_EQ(GetNthElectiveGroup(1, &head), 3);
    EXPECT_TRUE(CodesEqual(head.code, "XX00000200"));
    EXPECT_EQ(GetNthElectiveGroup(2, &head), 0);
    EXPECT_EQ(GetNthElectiveGroup(-1, &head), -1);
    EXPECT_EQ(GetNthElectiveGroupIndex(2), 2);
    EXPECT_EQ(GetElectiveGroupMember(0, 2, &head), -1);  // the group has one member
    // The argument is a 0-based subject row and the result a group ordinal, so 0 is a valid answer
    // and -1 means no group.
    EXPECT_EQ(GetElectiveGroupOfSubject(1), 0);          // L2 is in the first group
    EXPECT_EQ(GetElectiveGroupOfSubject(0), -1);
}

TEST_F(ElectiveGroups, MembersAndGroupsGoWhole) {
    // The member is counted from 0 here, unlike in GetElectiveGroupMember, where the first one is
    // 1.
    EXPECT_EQ(DeleteElectiveGroupSubject(1, 0), -1);  // the second group has no member
    ASSERT_EQ(DeleteElectiveGroupSubject(0, 0), 0);
    EXPECT_EQ(ElectiveGroupRows(), "XX100 XX200");
    EXPECT_EQ(g_electiveGroups[0].memberCount, 0);
    AddElectiveGroup("XX00000300", "x", 1, {{"L000000001", 1}});
    // XX200 goes between its neighbours, and XX300 moves up together with its member. For a group
    // that does not exist the result is 0.
    EXPECT_EQ(DeleteElectiveGroup(1), 1);
    EXPECT_EQ(ElectiveGroupRows(), "XX100 XX300 L1");
    EXPECT_EQ(DeleteElectiveGroup(5), 0);
}

TEST_F(ElectiveGroups, NewCodeIsTheFirstFreeNumber) {
    // Numbers go in steps of 100. With 100, 200 and 400 taken the gap at 300 is filled, where a
    // new course code would follow the highest.
    AddElectiveGroup("XX00000400", "x", 1, {});
    char code[kCodeLength];
    ASSERT_EQ(MakeNewElectiveGroupCode(code), 0);
    EXPECT_EQ(CodeText(code), "XX00000300");
    g_electiveGroupCount = 0;
    AddElectiveGroup("XX00000200", "x", 1, {});
    ASSERT_EQ(MakeNewElectiveGroupCode(code), 0);
    EXPECT_EQ(CodeText(code), "XX00000100");
}

TEST_F(ElectiveGroups, SortCarriesMembersAndRefusesUnknownKeys) {
    // XX200 has two frames and XX100 three, so the order of Build is turned round.
    ASSERT_EQ(SortElectiveGroups(2, 0), 0);  // frames ascending
    EXPECT_EQ(ElectiveGroupRows(), "XX200 XX100 L2");
    EXPECT_EQ(SortElectiveGroups(3, 0), -1);
    // Rows 1 and 2 are now the heads of XX200 and XX100; L2 has to move along with its head.
    ASSERT_EQ(MoveElectiveGroupBlock(1, 2), 0);
    EXPECT_EQ(ElectiveGroupRows(), "XX100 L2 XX200");
}

TEST_F(ElectiveGroups, SubjectsSortByTheirElectiveGroupWithUngroupedFirst) {
    // L3 in the second group, L2 in the first, L1 in none: the order by
    // group puts L1 first, then L2, then L3.
    AddSubject("L000000003", {{"T000000001", "R999999999"}}, 1, 1);
    // The copy of L2's row is given another subject and appended at the end, directly behind
    // XX200, which makes it a member of that group. The head's memberCount stays 0, so the sort
    // has to find the group by position.
    ElectiveGroupRec member = g_electiveGroups[1];
    CopyCode(member.memberSubjectCode, "L000000003");
    TableAppend(ElectiveGroupTable(), member);
    // The outer two codes are exchanged, so the subjects stand as L3, L2, L1 before the sort, and
    // a sort that did nothing would be noticed.
    std::memcpy(g_subjects[0].code, "L000000003", 10);
    std::memcpy(g_subjects[2].code, "L000000001", 10);
    g_rebuildNeeded = 0;
    EXPECT_EQ(SortSubjectsByCodeField(5), 0);
    std::string order;
    for (int row = 0; row < g_subjectCount; ++row) order += std::string(g_subjects[row].code, 10);
    EXPECT_EQ(order, "L000000001L000000002L000000003");
    EXPECT_EQ(g_rebuildNeeded, 2);
}

TEST_F(ElectiveGroups, ClassListKeepsDescendingGroupOrder) {
    // The class comes first in this call and the group second, the reverse of AddGroupClass.
    ASSERT_EQ(InsertElectiveGroupClass("C000000001", "X000000001", 1), 0);
    ASSERT_EQ(InsertElectiveGroupClass("C000000001", "X000000003", 1), 0);
    ASSERT_EQ(InsertElectiveGroupClass("C000000001", "X000000002", 1), 0);
    // A new row goes ahead of those of the same group, so C2 comes to stand before C1.
    ASSERT_EQ(InsertElectiveGroupClass("C000000002", "X000000002", 2), 0);
    EXPECT_EQ(GroupClassRows(), "X3:C1 X2:C2 X2:C1 X1:C1");
    EXPECT_EQ(ElectiveGroupHasClass("X000000002", "C000000002"), 1);
    EXPECT_EQ(ClassInElectiveGroup("C000000002", "X000000001"), 0);
    DeleteElectiveGroupClasses("X000000002");
    EXPECT_EQ(GroupClassRows(), "X3:C1 X1:C1");
}

TEST_F(ElectiveGroups, RemovingTheOnlyClassDeletesThatGroupAlone) {
    // The list starts as XX200:C1, XX100:C1, XX100:C2. C1 is the only class of XX200 but one of
    // two in XX100.
    AddGroupClass("XX00000200", "C000000001");
    AddGroupClass("XX00000100", "C000000001", 2);
    AddGroupClass("XX00000100", "C000000002", 2);
    // The argument is the 0-based row of the group's head. With its only class gone the group is
    // deleted too, while the rows of XX100 for the same class stay.
    ASSERT_EQ(RemoveClassFromElectiveGroup(2, "C000000001"), 0);  // head of XX00000200
    EXPECT_EQ(ElectiveGroupRows(), "XX100 L2");
    EXPECT_EQ(GroupClassRows(), "XX100:C1 XX100:C2");
    ASSERT_EQ(RemoveClassFromElectiveGroup(0, "C000000001"), 0);
    EXPECT_EQ(GroupClassRows(), "XX100:C2");
    // One class is left in XX100, so the number of its row falls from 2 to 1.
    EXPECT_EQ(g_electiveGroupClasses[0].number, 1);
    EXPECT_EQ(ElectiveGroupRows(), "XX100 L2");
    EXPECT_EQ(g_electiveGroupsModified, 1);
    EXPECT_EQ(g_electiveGroupClassesModified, 1);
    EXPECT_EQ(RemoveClassFromElectiveGroup(1, "C000000002"), -1);  // a member row
}

TEST_F(ElectiveGroups, AFullClassListLosesNoRow) {
    for (const char* c : {"C000000001", "C000000002", "C000000003"})
        AddGroupClass("XX00000200", c, 3);
    AddGroupClass("XX00000100", "C000000001", 2);
    AddGroupClass("XX00000100", "C000000002", 2);
    // Five rows fill the list; the refusals below depend on that.
    ASSERT_EQ(g_electiveGroupClassCount, g_maxElectiveGroupClasses);
    const std::string full = GroupClassRows();
    EXPECT_EQ(InsertElectiveGroupClass("C000000004", "XX00000100", 3), -1);
    const char* three[] = {"C000000001", "C000000002", "C000000004"};
    // Taking out two rows and adding three would need 5 - 2 + 3 = 6. The room must be checked
    // before anything is removed, or the old rows of the group would be lost.
    EXPECT_EQ(ReplaceElectiveGroupClasses("XX00000100", three, 3), -1);
    EXPECT_EQ(GroupClassRows(), full);
    // Two rows of the group go, two come back: that fits.
    const char* two[] = {"C000000003", "C000000004"};
    ASSERT_EQ(ReplaceElectiveGroupClasses("XX00000100", two, 2), 0);
    // C4 stands before C3 although it was given second, since each new row goes ahead of its
    // group's others.
    EXPECT_EQ(GroupClassRows(), "XX200:C1 XX200:C2 XX200:C3 XX100:C4 XX100:C3");
    ASSERT_EQ(RemoveClassFromElectiveGroup(2, "C000000002"), 0);
    EXPECT_EQ(g_electiveGroupClassCount, 4);
    EXPECT_EQ(ElectiveGroupHasClass("XX00000100", "C000000004"), 1);
    EXPECT_EQ(ElectiveGroupHasClass("XX00000200", "C000000003"), 1);
}

TEST_F(ElectiveGroups, FrameBitsTakeBitNumbersModulo32) {
    struct Case {
        int mask, bit, test;
    };
    // Bit 34 is 34 - 32 = 2, which is set in 0b101. A mask of -1 has all bits set, so bit 31, the
    // sign bit, reads as 1 and not as a negative value.
    const Case cases[] = {{0b101, 0, 1}, {0b101, 1, 0}, {0b101, 34, 1}, {-1, 31, 1}};
    for (const Case& c : cases) EXPECT_EQ(TestBit(c.mask, c.bit), c.test) << c.mask << "/" << c.bit;
    EXPECT_EQ(SetBit(0, 33, 1), 0b10);
    EXPECT_EQ(SetBit(0b111, 1, 0), 0b101);
    // The second argument is the number of low bits that are looked at: the lowest three of 0b1011
    // are 011, which gives 2.
    EXPECT_EQ(CountBits(0b1011, 3), 2);
    EXPECT_EQ(CountBits(0b1011, 4), 3);
}

}  // namespace
}  // namespace kvr::test
