/*
 * Checks the editing of conditions on pairs of subjects: picking the two subjects, cycling a
 * condition's level, deleting it and showing it as text. A first pick stores a condition with
 * subject A alone, and a second pick completes it or closing drops it. The tests watch the shared
 * condition table together with two flags, one for modified rules and one for a needed rebuild,
 * which the fixture clears before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "construction/subject_pair_editing.h"
#include "data/subject_name_rec.h"
#include "data/subject_pair_condition_rec.h"
#include "data/subject_pair_conditions.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

class SubjectPairEditing : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddName("L000000001", "国語");
        // The none name stands second on purpose: picker row 1 must then be L000000002, which
        // shows that the rows behind it move up.
        AddName("L999999999", "なし");
        AddName("L000000002", "数学");
        AddName("L000000003", "英語");
        g_rulesModified = 0;
        g_rebuildNeeded = 0;
    }
    // Name and abbreviation are padded with spaces, not ended by a zero byte. A name may take at
    // most 20 bytes, since the copy does not check its length.
    static void AddName(const char* code, const std::string& name) {
        SubjectNameRec rec{};
        std::memcpy(rec.code, code, 10);
        std::memset(rec.name, ' ', 20);
        std::memcpy(rec.name, name.data(), name.size());
        std::memset(rec.abbreviation, ' ', 5);
        TableAppend(SubjectNameTable(), rec);
    }
    // Conditions are numbered from 1, so Condition(1) reads g_subjectPairConditions[0].
    static SubjectPairConditionRec Condition(int n) {
        SubjectPairConditionRec rec{};
        GetSubjectPairConditionRec(n, &rec);
        return rec;
    }
    // Joins the cells of one condition, with subject names padded to 8 bytes, so that a test can
    // compare a whole screen row at once.
    static std::string Row(int n) {
        std::string row;
        for (int column = 0; column < kPairColumns; ++column)
            row += PairConditionCellText(n, column, 8);
        return row;
    }
};

TEST_F(SubjectPairEditing, PickerRowsSkipTheNoneName) {
    EXPECT_EQ(PickRowSubjectCode(0), "L000000001");
    EXPECT_EQ(PickRowSubjectCode(1), "L000000002");
    EXPECT_EQ(PickRowSubjectCode(2), "L000000003");
    EXPECT_EQ(PickRowSubjectCode(3), "");
    EXPECT_EQ(PickRowSubjectCode(-1), "");
}

// The first pick already adds the condition but asks for no rebuild; the second sets subject B,
// raises the level from off to 1 and asks for one. The same picker then starts a new pair, so four
// picks give two conditions.
TEST_F(SubjectPairEditing, TwoPicksMakeOneConsideredConditionAndFourPicksTwo) {
    SubjectPairPicker picker;
    EXPECT_EQ(picker.Pick("L000000001"), PairPick::kFirstTaken);
    EXPECT_EQ(g_subjectPairConditionCount, 1);
    EXPECT_TRUE(IsIncompletePairCondition(1));
    EXPECT_EQ(g_rebuildNeeded, 0);
    EXPECT_EQ(picker.Pick("L000000002"), PairPick::kPairDone);
    EXPECT_EQ(g_rebuildNeeded, 2);
    EXPECT_EQ(g_rulesModified, 1);
    EXPECT_EQ(Row(1),
              "国語    "
              " のあとに "
              "数学    "
              " を設定しない "
              " 考慮     ");
    EXPECT_EQ(picker.Pick("L000000003"), PairPick::kFirstTaken);
    EXPECT_EQ(picker.Pick("L000000001"), PairPick::kPairDone);
    ASSERT_EQ(g_subjectPairConditionCount, 2);
    EXPECT_EQ(std::string(Condition(2).subjectNameCodeA, 10), "L000000003");
    EXPECT_EQ(std::string(Condition(2).subjectNameCodeB, 10), "L000000001");
    EXPECT_EQ(Condition(2).level, 1);
    EXPECT_FALSE(DropIncompletePairCondition());
    EXPECT_EQ(g_subjectPairConditionCount, 2);
}

// The half-made condition shows a blank subject B and the level off. Dropping it works once; the
// second call finds nothing incomplete and returns false.
TEST_F(SubjectPairEditing, ClosingAfterSubjectAOnlyLeavesNothing) {
    SubjectPairPicker picker;
    picker.Pick("L000000001");
    EXPECT_EQ(Row(1),
              "国語    "
              " のあとに "
              "        "
              " を設定しない "
              " off      ");
    EXPECT_TRUE(DropIncompletePairCondition());
    EXPECT_EQ(g_subjectPairConditionCount, 0);
    EXPECT_FALSE(DropIncompletePairCondition());
}

// A full table refuses subject A; the next pick must not complete the last
// stored condition with a subject B nobody chose for it.
TEST_F(SubjectPairEditing, AFullTableRefusesSubjectAAndChangesNoCondition) {
    for (int i = 0; i < g_maxSubjectPairConditions; ++i)
        AddPairCondition(2, "L000000001", "L000000002");
    // Filling the table marks the rules as modified, so the flag is cleared to show what the picks
    // do. The rebuild flag is not cleared, so its final zero covers the additions too.
    g_rulesModified = 0;
    SubjectPairPicker picker;
    EXPECT_EQ(picker.Pick("L000000003"), PairPick::kTableFull);
    EXPECT_FALSE(picker.WaitingForB());
    EXPECT_EQ(picker.Pick("L000000003"), PairPick::kTableFull);
    EXPECT_EQ(g_subjectPairConditionCount, g_maxSubjectPairConditions);
    const SubjectPairConditionRec last = Condition(g_maxSubjectPairConditions);
    EXPECT_EQ(std::string(last.subjectNameCodeB, 10), "L000000002");
    EXPECT_EQ(last.level, 2);
    EXPECT_EQ(g_rulesModified, 0);
    EXPECT_EQ(g_rebuildNeeded, 0);
}

TEST_F(SubjectPairEditing, LevelCyclesOffConsiderAbsoluteAndLeavesTheRebuild) {
    AddPairCondition(0, "L000000001", "L000000002");
    // A value other than 0 is set beforehand, so that a cycle which cleared the flag would show as
    // well as one which raised it.
    g_rebuildNeeded = 1;
    const char* levels[] = {" 考慮     ", " 絶対     ", " off      ", " 考慮     "};
    for (const char* level : levels) {
        EXPECT_TRUE(CyclePairConditionLevel(1));
        EXPECT_EQ(PairConditionCellText(1, kPairLevelColumn, 8), level);
    }
    EXPECT_EQ(g_rulesModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 1);
    // A level no screen writes (a damaged file) starts again at off.
    g_subjectPairConditions[0].level = 7;
    EXPECT_TRUE(CyclePairConditionLevel(1));
    EXPECT_EQ(Condition(1).level, 0);
    EXPECT_FALSE(CyclePairConditionLevel(2));
    EXPECT_EQ(PairConditionCellText(2, 0, 8), "");
}

// Deleting condition 1 moves the second one up to number 1. After that 2 lies past the end and 0
// before the start, and both are refused.
TEST_F(SubjectPairEditing, DeletionRemovesTheRowAndLeavesTheRebuild) {
    AddPairCondition(1, "L000000001", "L000000002");
    AddPairCondition(2, "L000000003", "L000000001");
    g_rulesModified = 0;
    EXPECT_TRUE(DeletePairCondition(1));
    EXPECT_EQ(g_subjectPairConditionCount, 1);
    EXPECT_EQ(std::string(Condition(1).subjectNameCodeA, 10), "L000000003");
    EXPECT_EQ(g_rulesModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 0);
    EXPECT_FALSE(DeletePairCondition(2));
    EXPECT_FALSE(DeletePairCondition(0));
}

}  // namespace
}  // namespace kvr
