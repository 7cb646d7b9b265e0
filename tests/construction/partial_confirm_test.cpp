/*
 * Places lessons on a small board and checks that confirming one from a board position flips its
 * cells between a non-negative penalty and -1. Each test builds the school first, then places
 * pieces, and reads the class cells back after the toggle. A two-week layout has to be allocated
 * before the school is built.
 */
#include "construction/partial_confirm.h"

#include <gtest/gtest.h>

#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "data/grids.h"
#include "data/settings.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

// One class: a one-period lesson and a two-period run.
class PartialConfirmTest : public EngineTest {
  protected:
    void MakeSchool() {
        AddClass("C000000001");
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 3);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 2, 2);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000001"});
        Build();
    }
    void Place(int piece, int day, int period) {
        ASSERT_EQ(PutPieceWithPartner(piece, day, period, EvaluatePlacement(piece, day, period), 0),
                  0);
    }
    int State(int day, int period) const { return GetClassCellState(1, day, period); }
};

TEST_F(PartialConfirmTest, TwoClicksConfirmAndGiveThePenaltyBack) {
    MakeSchool();
    Place(1, 1, 1);
    const int penalty = State(1, 1);
    ASSERT_GE(penalty, 0);
    EXPECT_EQ(ToggleConfirmedOnBoard(1, 0, 1, 1), 1);
    EXPECT_EQ(State(1, 1), -1);
    EXPECT_EQ(ToggleConfirmedOnBoard(1, 0, 1, 1), 1);
    EXPECT_EQ(State(1, 1), penalty);
    EXPECT_EQ(ToggleConfirmedOnBoard(1, 0, 1, 2), 0) << "an empty cell";
}

TEST_F(PartialConfirmTest, SecondPeriodOfARunTogglesTheWholeLesson) {
    MakeSchool();
    Place(2, 2, 3);
    // The run was put at period 3 and fills 3 and 4, so a click on 4 has to reach back to the
    // start and mark both cells.
    EXPECT_EQ(ToggleConfirmedOnBoard(1, 0, 2, 4), 1);
    EXPECT_EQ(State(2, 3), -1);
    EXPECT_EQ(State(2, 4), -1);
}

TEST_F(PartialConfirmTest, SecondWeekShownAloneStartsAfterTheFirstWeek) {
    Reallocate(3, 5, 6);
    MakeSchool();
    Place(1, 6, 1);
    Place(1, 1, 1);
    EXPECT_EQ(PartialConfirmDay(1, 1), 6);
    EXPECT_EQ(PartialConfirmDay(2, 1), 1) << "both weeks shown";
    // With view 1, the clicked day 1 maps to board day 6, so the lesson on day 1 must keep its
    // penalty.
    EXPECT_EQ(ToggleConfirmedOnBoard(1, 1, 1, 1), 1);
    EXPECT_EQ(State(6, 1), -1);
    EXPECT_GE(State(1, 1), 0);
}

TEST_F(PartialConfirmTest, NoLessonCellOfTheFixedWeeksIsLeftAlone) {
    Reallocate(2, 5, 6);
    MakeSchool();
    Place(1, 1, 1);
    // The mark comes after the placement, so the lesson stays on the board, yet the toggle refuses
    // it with 0.
    ASSERT_EQ(SetSchoolCellAttr(1, 1, -90), 0);
    EXPECT_EQ(ToggleConfirmedOnBoard(1, 0, 1, 1), 0);
    EXPECT_GE(State(1, 1), 0);
    checkStatsAtEnd_ = false;
}

}  // namespace
}  // namespace kvr
