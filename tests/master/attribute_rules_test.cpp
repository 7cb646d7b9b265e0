/*
 * Checks how the mark grids react to clicks and what they draw: the marks a cell steps through,
 * whose mark shows or blocks a click, and how a ten-day cycle is laid out. The tests write cells
 * straight into the model tables, click through CycleCellAttr, then read back the mark from
 * AttrCellMark, the stored cell, or both. Records, days and periods count from 1. The picture test
 * instead records the drawing operations and compares them with the layout's own cell rectangles.
 * Change tracking runs through global flags, which the fixture clears after its records are in
 * place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/canvas.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "master/attribute_grid_drawing.h"
#include "master/attribute_rules.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class AttributeRulesTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        g_schoolKind = 3;
        // The class refers to its grade by code, so the grade goes in first. One record of each
        // kind is added, which is why the tests address record 1 throughout.
        test::AddGrade("G000000001");
        test::AddClass("C000000001", "G000000001");
        test::AddRoom("R000000001");
        test::AddTeacher("T000000001");
        test::AddMeeting("M000000001");
        // Cleared last, so that a flag found raised later comes from the test's own steps and not
        // from adding the records.
        g_rebuildNeeded = 0;
        g_attributesModified = 0;
    }
    // The marks a cell shows after each left click.
    std::vector<std::string> Cycle(int kind, int clicks) {
        std::vector<std::string> marks;
        // The mark is read back right after the click, from the same cell: record 1, day 2, period
        // 3. The list therefore holds what a user would see, not the stored numbers.
        for (int i = 0; i < clicks; ++i) {
            CycleCellAttr(kind, 1, 2, 3, 1);
            marks.push_back(AttrCellMark(kind, 1, 2, 3).text);
        }
        return marks;
    }
};

TEST_F(AttributeRulesTest, LeftClicksStepThroughEachKindsCycle) {
    // The click counts match full cycles, so each list ends with the empty mark. A room is blank
    // again after two clicks, a teacher after three, a grade after four.
    EXPECT_EQ(Cycle(ATTR_GRID_ROOM, 2), (std::vector<std::string>{"×", ""}));
    EXPECT_EQ(Cycle(ATTR_GRID_TEACHER, 3), (std::vector<std::string>{"×", "△", ""}));
    EXPECT_EQ(Cycle(ATTR_GRID_GRADE, 4), (std::vector<std::string>{"×", "学", "道", ""}));
    EXPECT_EQ(Cycle(ATTR_GRID_MEETING, 2), (std::vector<std::string>{"○", ""}));
    EXPECT_EQ(g_attributesModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 1);
}

TEST_F(AttributeRulesTest, AHigherRebuildLevelStays) {
    // A click asks for level 1, as the cycle test shows. The level may be raised but not lowered,
    // or a pending request for a larger rebuild would be lost.
    g_rebuildNeeded = 3;
    ASSERT_TRUE(CycleCellAttr(ATTR_GRID_ROOM, 1, 1, 1, 1));
    EXPECT_EQ(g_rebuildNeeded, 3);
}

TEST_F(AttributeRulesTest, AGradesMoralEducationShowsBlueOnItsClassAndBlocksIt) {
    // The mark is stored on the grade alone. The class grid derives it from there, so the class's
    // own state is still 0 after the refused click.
    SetGradeCellAttr(1, 2, 3, 0, -31);
    const AttrMark mark = AttrCellMark(ATTR_GRID_CLASS, 1, 2, 3);
    EXPECT_EQ(mark.text, "道");
    EXPECT_EQ(mark.colour, MarkColour::kBlue);
    EXPECT_FALSE(CycleCellAttr(ATTR_GRID_CLASS, 1, 2, 3, 1));
    EXPECT_EQ(GetClassCellState(1, 2, 3), 0);
    // Now the class has a state of its own beneath the grade's mark. Button 2 may still clear it,
    // although button 1 was refused on the same cell.
    SetClassCell(1, 2, 3, 0, -9, 2);
    EXPECT_TRUE(CycleCellAttr(ATTR_GRID_CLASS, 1, 2, 3, 2));
    EXPECT_EQ(GetClassCellState(1, 2, 3), 0);
}

TEST_F(AttributeRulesTest, APlacedLessonKeepsItsCell) {
    // Piece 7 stands in the cell, and with no attribute to clear both buttons are refused.
    SetClassCell(1, 1, 1, 7, 0, 2);
    EXPECT_FALSE(CycleCellAttr(ATTR_GRID_CLASS, 1, 1, 1, 1));
    EXPECT_FALSE(CycleCellAttr(ATTR_GRID_CLASS, 1, 1, 1, 2));
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 7);
    // The teacher cell holds a piece and an attribute together. Button 2 succeeds because it has
    // the -5 to clear, and the piece must survive that.
    SetTeacherCell(1, 1, 1, 7, 1);
    SetTeacherCellAttr(1, 1, 1, 0, -5);
    EXPECT_TRUE(CycleCellAttr(ATTR_GRID_TEACHER, 1, 1, 1, 2));
    EXPECT_EQ(GetTeacherCellPiece(1, 1, 1), 7);
    EXPECT_EQ(GetTeacherCellAttr(1, 1, 1), 0);
}

TEST_F(AttributeRulesTest, TheTeacherViewShowsWhatTheTeacherGridShowsAndChangesNothing) {
    SetTeacherCellAttr(1, 1, 1, 0, -5);
    SetTeacherCellAttr(1, 1, 2, 0, -9);
    SetSchoolCellAttr(1, 3, -42);
    // The first two marks are the teacher's own and black, the third is the school's and red. The
    // fourth cell is empty and reports black with no text.
    const struct {
        int period;
        const char* mark;
        MarkColour colour;
    } cases[] = {
        {1, "△", MarkColour::kBlack},
        {2, "×", MarkColour::kBlack},
        {3, "CB", MarkColour::kRed},
        {4, "", MarkColour::kBlack},
    };
    for (const auto& c : cases) {
        for (int kind : {ATTR_GRID_TEACHER, ATTR_GRID_TEACHER_VIEW}) {
            const AttrMark mark = AttrCellMark(kind, 1, 1, c.period);
            EXPECT_EQ(mark.text, c.mark) << kind << " " << c.period;
            EXPECT_EQ(mark.colour, c.colour) << kind << " " << c.period;
        }
        for (int button : {1, 2})
            EXPECT_FALSE(CycleCellAttr(ATTR_GRID_TEACHER_VIEW, 1, 1, c.period, button));
    }
    // The setters used above leave the modified flag alone, so a 1 here could come only from a
    // click that was accepted.
    EXPECT_EQ(GetTeacherCellAttr(1, 1, 1), -5);
    EXPECT_EQ(g_attributesModified, 0);
}

TEST_F(AttributeRulesTest, TheTeacherPickShowsLessonsOnlyAndChangesNothing) {
    SetTeacherCell(1, 2, 2, 7, 1);
    SetTeacherCellAttr(1, 2, 3, 0, -9);
    SetSchoolCellAttr(2, 4, -11);
    EXPECT_EQ(AttrCellMark(ATTR_GRID_TEACHER_PICK, 1, 2, 2).text, "授");
    EXPECT_EQ(AttrCellMark(ATTR_GRID_TEACHER_PICK, 1, 2, 2).colour, MarkColour::kBlack);
    // Attributes, the teacher's own or the school's, are not what it shows.
    EXPECT_EQ(AttrCellMark(ATTR_GRID_TEACHER_PICK, 1, 2, 3).text, "");
    EXPECT_EQ(AttrCellMark(ATTR_GRID_TEACHER_PICK, 1, 2, 4).text, "");
    EXPECT_FALSE(CycleCellAttr(ATTR_GRID_TEACHER_PICK, 1, 2, 2, 1));
    EXPECT_FALSE(CycleCellAttr(ATTR_GRID_TEACHER_PICK, 1, 2, 3, 2));
    EXPECT_EQ(GetTeacherCellPiece(1, 2, 2), 7);
    EXPECT_EQ(GetTeacherCellAttr(1, 2, 3), -9);
    EXPECT_EQ(g_attributesModified, 0);
}

TEST_F(AttributeRulesTest, SchoolWideMarksAreRedAndDiscretionDoesNotBlock) {
    SetSchoolCellAttr(1, 2, -77);
    const AttrMark mark = AttrCellMark(ATTR_GRID_ROOM, 1, 1, 2);
    EXPECT_EQ(mark.text, "裁");
    EXPECT_EQ(mark.colour, MarkColour::kRed);
    EXPECT_TRUE(CycleCellAttr(ATTR_GRID_ROOM, 1, 1, 2, 1));
    // Unlike the discretion mark in period 2, this school mark refuses the click on the room's
    // cell.
    SetSchoolCellAttr(1, 3, -11);
    EXPECT_FALSE(CycleCellAttr(ATTR_GRID_ROOM, 1, 1, 3, 1));
}

TEST_F(AttributeRulesTest, ATenDayCycleStartsWeekTwoOnItsOwnMonday) {
    // With five-day weeks, cycle day 6 opens the second week. It takes label 7, passing over slot
    // 6, which six-day weeks use for their sixth day.
    g_sixDayWeeks = 0;
    EXPECT_EQ(AttrDayLabel(1), g_dayLabels[1]);
    EXPECT_EQ(AttrDayLabel(6), g_dayLabels[7]);
    g_sixDayWeeks = 1;
    EXPECT_EQ(AttrDayLabel(6), g_dayLabels[6]);
}

TEST_F(AttributeRulesTest, ATenDayCyclePicture) {
    g_weekMode = 1;
    g_daysPerCycle = 10;
    g_sixDayWeeks = 0;
    g_firstWeekDays = 5;
    g_periodsPerDay = 6;
    g_lunchAfterPeriod = 4;
    SetDefaultNames();
    AttrGridLayout layout;
    RecordingCanvas canvas;
    DrawAttrGrid(canvas, layout, ATTR_GRID_ROOM, 1);
    // Expected positions come from the layout itself, so the test follows a change of cell sizes.
    const CanvasRect day6 = layout.Cell(6, 1);
    const CanvasRect firstWeekEnd = layout.Cell(5, 1);
    bool mondayOverDay6 = false;
    bool blueWeekRule = false;
    bool redLunchRule = false;
    int blackVertical = 0;
    for (const auto& op : canvas.ops) {
        if (op.kind == RecordingCanvas::Op::Kind::kText && op.text == g_dayLabels[7] &&
            op.rect.left >= day6.left && op.rect.left < day6.right) {
            mondayOverDay6 = true;
        }
        if (op.kind != RecordingCanvas::Op::Kind::kLine) continue;
        const bool vertical = op.rect.left == op.rect.right;
        // A later line at the same position overwrites the result, so the colour drawn last
        // decides. This rule is also kept out of the black count, which must reach ten without it.
        if (vertical && op.rect.left == firstWeekEnd.right) {
            blueWeekRule = op.colour == MakeColour(0, 0, 255);
        } else if (vertical) {
            blackVertical += op.colour == 0 ? 1 : 0;
        }
        if (!vertical && op.rect.top == layout.Cell(1, 4).bottom) {
            redLunchRule = op.colour == MakeColour(255, 0, 0);
        }
    }
    EXPECT_TRUE(mondayOverDay6);
    EXPECT_TRUE(blueWeekRule);
    EXPECT_TRUE(redLunchRule);
    EXPECT_EQ(blackVertical, 10);
    int day = 0;
    int period = 0;
    // One pixel in from the top left corner already hits day 6. Its right edge is outside the
    // cell, so neighbouring cells cannot both claim that pixel.
    ASSERT_TRUE(AttrCellAt(layout, day6.left + 1, day6.top + 1, &day, &period));
    EXPECT_EQ(day, 6);
    EXPECT_EQ(period, 1);
    EXPECT_FALSE(AttrCellAt(layout, day6.right, day6.top + 1, &day, &period));  // the rule
}

}  // namespace
}  // namespace kvr
