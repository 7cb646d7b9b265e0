/*
 * Tests the rules behind the creation conditions screen: how typed priorities and thresholds are
 * limited and stored, when the rules are marked as changed, and how the table is coloured, laid
 * out and hit. The settings are globals, so the fixture resets them, the mark colours and both
 * change flags before each test. A cell typed singly goes through the clamp into the settings and
 * raises the flags, while taking over all cells on closing stores them and leaves the flags alone.
 * Painting goes to a recording canvas whose operations are searched by text.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/mark_colours.h"
#include "construction/creation_conditions.h"
#include "data/default_names.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace kvr {
namespace {

class CreationConditions : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetConditionSettings();
        ResetMarkColours(g_markColors);
        g_rulesModified = 0;
        g_rebuildNeeded = 0;
    }
    void TearDown() override { ResetConditionSettings(); }
};

TEST(ThresholdClamp, KeepsConsiderBelowAbsoluteWithinOneToNine) {
    struct Case {
        int cell;
        int typed;
        ThresholdPair stored;
        ThresholdPair expected;
    };
    // The results fit one rule: the cell not edited is first brought into its own range, 1 to 8
    // for consider and 2 to 9 for absolute, and the typed value then gives way to it. For 4 typed
    // as consider over 7/12, the absolute drops to 9 and 4 stands. For 3 typed as absolute over
    // 9/9, consider drops to 8 and the 3 is raised to 9.
    const Case cases[] = {
        {kConsiderCell, 0, {2, 5}, {1, 5}},  // 0 becomes 1
        {kConsiderCell, 5, {2, 5}, {4, 5}},  // at the absolute: one below
        {kConsiderCell, 9, {2, 5}, {4, 5}},
        {kConsiderCell, 3, {2, 5}, {3, 5}},
        {kAbsoluteCell, 2, {2, 5}, {2, 3}},  // at the consider: one above
        {kAbsoluteCell, 1, {2, 5}, {2, 3}},
        {kAbsoluteCell, 9, {2, 5}, {2, 9}},
        {kAbsoluteCell, 12, {2, 5}, {2, 9}},
        {kAbsoluteCell, 6, {2, 5}, {2, 6}},
        // A damaged pair is mended by the edit, never made worse.
        {kConsiderCell, 3, {2, 1}, {1, 2}},
        {kConsiderCell, 0, {0, 0}, {1, 2}},
        {kConsiderCell, 4, {7, 12}, {4, 9}},
        {kAbsoluteCell, 3, {9, 9}, {8, 9}},
        {kAbsoluteCell, 0, {0, 0}, {1, 2}},
        {kAbsoluteCell, 5, {-3, 4}, {1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell) + " typed " + std::to_string(c.typed) + " over " +
                     std::to_string(c.stored.consider) + "/" + std::to_string(c.stored.absolute));
        const ThresholdPair got = ClampThresholds(c.cell, c.typed, c.stored);
        EXPECT_EQ(got.consider, c.expected.consider);
        EXPECT_EQ(got.absolute, c.expected.absolute);
        // The invariant is checked apart from the table, so a wrong expected pair cannot hide a
        // breach of it.
        EXPECT_GE(got.consider, 1);
        EXPECT_LT(got.consider, got.absolute);
        EXPECT_LE(got.absolute, 9);
    }
}

TEST_F(CreationConditions, EnteredValuesReachTheSettingsAndRaiseTheRebuildToOneOnly) {
    for (int priority = 0; priority <= 9; ++priority) {
        // Cells count from 0 and conditions from 1, so cell 6 is condition 7. The return value is
        // what was stored, which may differ from what was typed.
        EXPECT_EQ(EnterConditionCell(6, priority), priority);
        EXPECT_EQ(g_conditionPriority[7], priority);
    }
    EXPECT_EQ(g_rulesModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 1);
    // The order matters: consider becomes 1 first, so the 1 typed as absolute is then raised to 2.
    EXPECT_EQ(EnterConditionCell(kConsiderCell, 0), 1);
    EXPECT_EQ(g_considerThreshold, 1);
    EXPECT_EQ(EnterConditionCell(kAbsoluteCell, 1), 2);
    EXPECT_EQ(g_absoluteThreshold, 2);
    // An edit raises the level to at least 1 and must not lower a greater one already asked for.
    for (int level : {2, 3}) {
        g_rebuildNeeded = level;
        EnterConditionCell(0, 4);
        EXPECT_EQ(g_rebuildNeeded, level);
    }
    // Every cell shows what the settings hold.
    EXPECT_EQ(ConditionCellValue(0), g_conditionPriority[1]);
    EXPECT_EQ(ConditionCellValue(14), g_conditionPriority[15]);
    EXPECT_EQ(ConditionCellValue(kConsiderCell), g_considerThreshold);
    EXPECT_EQ(ConditionCellValue(kAbsoluteCell), g_absoluteThreshold);
}

TEST_F(CreationConditions, OnlyAChangedOptionMarksTheRules) {
    // All three options are on after the reset, so this call changes nothing.
    TakeOverConditionOptions(true, true, true);
    EXPECT_EQ(g_rulesModified, 0);
    EXPECT_EQ(g_rebuildNeeded, 0);
    TakeOverConditionOptions(true, false, true);
    EXPECT_EQ(g_optLunchBreaksRun, 0);
    EXPECT_EQ(g_optMeetingsCount, 1);
    EXPECT_EQ(g_rulesModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 1);
    g_rebuildNeeded = 3;
    TakeOverConditionOptions(false, false, false);
    EXPECT_EQ(g_optMeetingsCount, 0);
    EXPECT_EQ(g_optHomeroomCounts, 0);
    EXPECT_EQ(g_rebuildNeeded, 3);
}

TEST_F(CreationConditions, ClosingTakesOverTheSchoolsConditionsAndBothThresholds) {
    const int count = g_conditionCount;
    // With three conditions, the fourth cell is filled below but must not reach the settings.
    g_conditionCount = 3;
    const int fourth = g_conditionPriority[4];
    // Adding one modulo 10 gives a different priority within 0 to 9, with 9 turning into 0, so
    // each value taken over can be told from the old one.
    std::array<int, kConditionCells> cells{};
    // Each priority other than the one held now.
    for (int cell = 0; cell < kConditionLimit; ++cell)
        cells[cell] = (g_conditionPriority[cell + 1] + 1) % 10;
    cells[kConsiderCell] = 2;
    cells[kAbsoluteCell] = 7;
    TakeOverConditionCells(cells);
    for (int condition = 1; condition <= 3; ++condition)
        EXPECT_EQ(g_conditionPriority[condition], cells[condition - 1]) << condition;
    EXPECT_EQ(g_conditionPriority[4], fourth) << "a condition the school does not have";
    EXPECT_EQ(g_considerThreshold, 2);
    EXPECT_EQ(g_absoluteThreshold, 7);
    EXPECT_EQ(g_rulesModified, 0);
    EXPECT_EQ(g_rebuildNeeded, 0);
    g_conditionCount = count;
}

TEST(ConditionNames, TakeTheirColourFromTheThresholds) {
    struct Case {
        int priority, consider, absolute, mark;
    };
    // Below consider is blue, from consider up to one below absolute is yellow, and from absolute
    // on is red: with 2 and 5, priority 4 is yellow and 5 is red.
    const Case cases[] = {
        {1, 2, 5, kMarkBlue}, {2, 2, 5, kMarkYellow}, {4, 2, 5, kMarkYellow},
        {5, 2, 5, kMarkRed},  {9, 2, 5, kMarkRed},    {0, 1, 2, kMarkBlue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConditionNameMark(c.priority, c.consider, c.absolute), c.mark) << c.priority;
}

TEST_F(CreationConditions, PaintsEachNameInItsColourOnItsRow) {
    // The drawn names are looked up by their text, so they have to be filled in before painting.
    SetDefaultNames();
    g_conditionPriority[1] = 5;  // at the absolute threshold
    g_conditionPriority[2] = 2;  // at the consider threshold
    g_conditionPriority[3] = 1;
    const ConditionsLayout layout{8, 16, 12};
    RecordingCanvas canvas;
    PaintConditionTables(canvas, layout, MakeColour(192, 192, 192), 2, 5);
    // A text that was not drawn is reported as a failure here, so the bare calls for the headings
    // at the end are checks in themselves.
    auto colourOf = [&](const std::string& name) {
        for (const auto& op : canvas.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kText && op.text == name) return op;
        ADD_FAILURE() << "not drawn";
        return RecordingCanvas::Op{};
    };
    // Columns are 8 wide and rows 12 high, starting at 24: the first name is drawn at 18, 25 and
    // the third at a top of 24 + 24 + 1 = 49.
    const auto first = colourOf(g_conditionNames[0]);
    EXPECT_EQ(first.colour, MarkColour(g_markColors, kMarkRed));
    EXPECT_EQ(first.rect.left, 2 * 8 + 2);
    EXPECT_EQ(first.rect.top, 24 + 1);
    EXPECT_EQ(colourOf(g_conditionNames[1]).colour, MarkColour(g_markColors, kMarkYellow));
    const auto third = colourOf(g_conditionNames[2]);
    EXPECT_EQ(third.colour, MarkColour(g_markColors, kMarkBlue));
    EXPECT_EQ(third.rect.top, 24 + 2 * 12 + 1);
    EXPECT_EQ(colourOf("考慮条件").colour, MarkColour(g_markColors, kMarkYellow));
    EXPECT_EQ(colourOf("絶対条件").colour, MarkColour(g_markColors, kMarkRed));
    for (const char* heading : {"条   件", "優先度", "有効条件"}) colourOf(heading);
}

TEST(ConditionsLayout, HitsEachOfTheSeventeenCellsAndNothingBeside) {
    const ConditionsLayout layout{8, 16, 12};
    for (int cell = 0; cell < kConditionCells; ++cell) {
        const CanvasRect r = layout.CellRect(cell);
        EXPECT_EQ(layout.HitTest(r.left, r.top), cell);
        // The right and bottom edges lie outside the cell, so its last pixel is one less on each.
        EXPECT_EQ(layout.HitTest(r.right - 1, r.bottom - 1), cell);
    }
    EXPECT_EQ(layout.CellRect(0).left, 44 * 8 + 2);
    EXPECT_EQ(layout.CellRect(0).right, 50 * 8);
    EXPECT_EQ(layout.CellRect(kAbsoluteCell).left, 64 * 8 + 2);
    EXPECT_EQ(layout.CellRect(kAbsoluteCell).top, 24 + 12);
    EXPECT_EQ(layout.HitTest(10, 30), -1);                         // a name
    EXPECT_EQ(layout.HitTest(44 * 8 + 2, layout.RowTop(15)), -1);  // under the table
    // The threshold column has only two rows, so row 2 there hits nothing, although the priorities
    // beside it go on to row 14.
    EXPECT_EQ(layout.HitTest(64 * 8 + 2, layout.RowTop(2)), -1);
    // The check boxes start 5 below the fifteen rows, at 24 + 180 + 5 = 209, and follow each other
    // at 16.
    EXPECT_EQ(layout.CheckBoxTop(0), 24 + 15 * 12 + 5);
    EXPECT_EQ(layout.CheckBoxTop(1), 24 + 15 * 12 + 5 + 16);
}

}  // namespace
}  // namespace kvr
