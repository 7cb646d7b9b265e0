/*
 * Checks the headings, the dialog size and the cell marks of the moves board. Headings follow the
 * day and period counts and the global day labels, so the tests that change the grid size set the
 * default names again before asking for headings. The marks test writes closing values into the
 * school, grade, class, duty and teacher grids, then reads each cell back as a text and a colour.
 */
#include "construction/moves_board.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/default_names.h"
#include "data/duty_rec.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

class MovesBoardTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetDefaultNames();
    }
};

TEST_F(MovesBoardTest, ElevenDaysAndNinePeriodsUseEveryHeadingCell) {
    Reallocate(1, 11, 9, 1);
    SetDefaultNames();
    ASSERT_EQ(g_daysPerCycle, 11);
    const MovesHeadings headings = MakeMovesHeadings(2);
    EXPECT_EQ(headings.days, 11);
    EXPECT_EQ(headings.periods, 9);
    // Both loops walk the whole arrays, not just the first 11 and 9 entries, so a spare empty
    // entry would fail.
    for (const std::string& label : headings.dayLabels) EXPECT_FALSE(label.empty());
    for (const std::string& label : headings.periodLabels) EXPECT_FALSE(label.empty());
    const MovesDialogSize size = MovesDialogSizeFor(8, 16, headings.days, headings.periods);
    // With 8 and 16 passed in, this is 264 + 64 = 328 wide and 170 + 112 = 282 high.
    EXPECT_EQ(size.width, 3 * 8 * 11 + 4 * 16);
    EXPECT_EQ(size.height, 10 * 17 + 7 * 16);
}

TEST_F(MovesBoardTest, AShortWeekLeavesTheOtherHeadingsEmpty) {
    const MovesHeadings headings = MakeMovesHeadings(0);
    EXPECT_EQ(headings.days, 5);
    EXPECT_EQ(headings.periods, 6);
    EXPECT_EQ(headings.dayLabels[0], g_dayLabels[1]);
    // Headings count from 0, so entry 5 is the first past five days and entry 6 the first past six
    // periods.
    EXPECT_TRUE(headings.dayLabels[5].empty());
    EXPECT_TRUE(headings.periodLabels[6].empty());
}

TEST_F(MovesBoardTest, ATenDayCycleSkipsTheSixthLabel) {
    Reallocate(1, 10, 6, 0);
    SetDefaultNames();
    ASSERT_EQ(g_daysPerCycle, 10);
    const MovesHeadings headings = MakeMovesHeadings(2);
    // Headings 0-4 take labels 1-5 and headings 5-9 take labels 7-11, as g_dayLabels is read from
    // 1 and label 6 is passed over.
    EXPECT_EQ(headings.dayLabels[4], g_dayLabels[5]);
    EXPECT_EQ(headings.dayLabels[5], g_dayLabels[7]);
    EXPECT_EQ(headings.dayLabels[9], g_dayLabels[11]);
}

TEST_F(MovesBoardTest, CellMarksNameWhyTheCellIsClosed) {
    AddGrade("G000000001");
    AddClass("C000000001", "G000000001");
    AddTeacher("T000000001");
    for (const char* code : {"D000000001", "D000000002"}) {
        DutyRec duty{};
        std::memcpy(duty.code, code, 10);
        TableAppend(DutyTable(), duty);
    }
    std::memcpy(g_teachers[0].dutyCodes[0], "D000000001", 10);
    std::memcpy(g_teachers[0].dutyCodes[1], "D000000002", 10);
    Build();
    SetSchoolCellAttr(1, 1, -90);
    SetSchoolCellAttr(1, 2, -50);
    SetGradeCellAttr(1, 1, 3, 0, -20);
    // GridIndex counts from 1, hence the -1 for the array.
    g_classCellState[GridIndex(1, 1, 4) - 1] = -9;
    // Both of the teacher's duties are closed at day 2 period 1, which gives the blue × below.
    SetDutyCellAttr(1, 2, 1, 0, -9);
    SetDutyCellAttr(2, 2, 1, 0, -9);
    SetTeacherCellAttr(1, 2, 2, 0, -5);

    // Kind 4 looks up a class and kind 5 a teacher. A cell with no mark gives two spaces, not an
    // empty text.
    struct Case {
        int kind, entity, day, period;
        const char* text;
        int colour;
    };
    const Case cases[] = {
        {4, 1, 1, 1, "※", kMoveMarkRed},    {4, 1, 1, 2, "集", kMoveMarkRed},
        {5, 1, 1, 2, "集", kMoveMarkRed},   {4, 1, 1, 3, "HR", kMoveMarkBlue},
        {4, 1, 1, 4, "×", kMoveMarkBlack},  {4, 1, 1, 5, "  ", kMoveMarkBlack},
        {5, 1, 2, 1, "×", kMoveMarkBlue},   {5, 1, 2, 2, "△", kMoveMarkBlack},
        {5, 1, 2, 3, "  ", kMoveMarkBlack},
    };
    for (const Case& c : cases) {
        const CellMark mark = MovesCellMark(c.kind, c.entity, c.day, c.period);
        EXPECT_EQ(mark.text, c.text) << c.kind << " " << c.day << "-" << c.period;
        EXPECT_EQ(mark.colour, c.colour) << c.kind << " " << c.day << "-" << c.period;
    }
    // The class state and school cells go back to 0 before the fixture's teardown; the grade, duty
    // and teacher values stay.
    g_classCellState[GridIndex(1, 1, 4) - 1] = 0;
    SetSchoolCellAttr(1, 1, 0);
    SetSchoolCellAttr(1, 2, 0);
}

}  // namespace
}  // namespace kvr
