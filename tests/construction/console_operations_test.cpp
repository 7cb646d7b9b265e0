/*
 * Runs the console's whole-board actions (emptying, confirming, unconfirming, choosing options,
 * saving on leave) and reads the outcome back from the global grids, counters and flags. The main
 * fixture builds a small school, places pieces through the normal evaluation, and queues yes or no
 * answers in host_, which also records the messages shown. WorkCopyTest builds on it with a folder
 * on disk. Where a test needs two weeks, it reallocates the grid before the school is made. The
 * tests without a fixture save the globals they touch and put them back themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "construction/auto_create.h"
#include "construction/board_state.h"
#include "construction/console_operations.h"
#include "construction/front_screen.h"
#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "construction/placement.h"
#include "construction/timetable_files.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

// Two classes: a one-period lesson in each, a pair (kinds 51/52) in class
// 2 and a lesson of both classes.
class ConsoleOperationsTest : public EngineTest {
  protected:
    // Tests refer to pieces by the order of adding, as numbered at the line ends. The joint lesson
    // takes two numbers, 5 for class 1 and 6 for class 2, so anything added after it would start
    // at 7. Build comes last, once all the tables are filled.
    void MakeSchool() {
        AddClass("C000000001");
        AddClass("C000000002");
        for (const char* t : {"T000000001", "T000000002", "T000000003", "T000000004"})
            AddTeacher(t);
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 3);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 1, 3);
        AddSubject("L000000003", "L100000003", "S000000003", {{"T000000003", ""}}, 1, 1);
        AddSubject("L000000004", "L100000004", "S000000004", {{"T000000004", ""}}, 1, 1);
        AddSubject("L000000005", "L100000005", "S000000005", {{"T000000004", ""}}, 1, 2);
        AddPiece("P000000001", "L000000001", {"C000000001"});                // 1
        AddPiece("P000000002", "L000000002", {"C000000002"});                // 2
        AddPiece("P000000003", "L000000003", {"C000000002"}, 51);            // 3
        AddPiece("P000000004", "L000000004", {"C000000002"}, 52);            // 4
        AddPiece("P000000005", "L000000005", {"C000000001", "C000000002"});  // 5, 6
        Build();
    }
    // The penalty is worked out for the same cell just before the put, so it fits the board as it
    // stands. A failed ASSERT leaves only this helper and the test runs on, so later checks may
    // fail as a result.
    void Place(int piece, int day, int period) {
        ASSERT_EQ(PutPieceWithPartner(piece, day, period, EvaluatePlacement(piece, day, period), 0),
                  0);
    }
    int Piece(int cls, int day, int period) const { return GetClassCellPiece(cls, day, period); }
    int State(int cls, int day, int period) const { return GetClassCellState(cls, day, period); }
};

TEST_F(ConsoleOperationsTest, InitialisingAllButConfirmedKeepsConfirmedAndBlockedAndTakesPairs) {
    MakeSchool();
    Place(1, 1, 1);
    Place(2, 1, 1);
    Place(3, 2, 2);  // with its partner in period 3
    Place(1, 3, 1);
    ASSERT_EQ(Piece(2, 2, 3), 4);
    // Confirming turns the cell's state into -1, which is what the initialising below has to
    // recognise and spare.
    TogglePieceConfirmed(1, 3, 1);
    ASSERT_EQ(State(1, 3, 1), -1);
    // GridIndex counts from 1 and the array from 0, hence the subtraction.
    g_classCellState[GridIndex(2, 5, 6) - 1] = -20;  // blocked
    Remember();
    // The action asks before it changes anything, so the answer must be queued before the call.
    host_.answers = {true};
    EXPECT_TRUE(InitialisePieces(kInitialiseUnconfirmed, 0));
    EXPECT_EQ(host_.shown.back().text, "初期化してもよろしいですか。");
    EXPECT_EQ(host_.shown.back().caption, "コマ初期化");
    EXPECT_EQ(Piece(1, 1, 1), 0);
    EXPECT_EQ(Piece(2, 1, 1), 0);
    EXPECT_EQ(Piece(2, 2, 2), 0);
    EXPECT_EQ(Piece(2, 2, 3), 0) << "the pair's partner goes with it";
    EXPECT_EQ(Piece(1, 3, 1), 1);
    EXPECT_EQ(State(1, 3, 1), -1);
    EXPECT_EQ(State(2, 5, 6), -20);
    EXPECT_EQ(g_timetableModified, 1);
    checkAtEnd_ = false;  // the blocked state was written by hand
}

TEST_F(ConsoleOperationsTest, NoAtTheQuestionChangesNothing) {
    MakeSchool();
    Place(1, 1, 1);
    Place(5, 2, 1);
    TogglePieceConfirmed(1, 1, 1);
    // The whole board is compared rather than single cells, so a change anywhere after a refusal
    // would show.
    const std::vector<int> before = BoardSnapshot();
    for (int choice : {kInitialiseAll, kInitialiseUnconfirmed}) {
        host_.answers = {false};
        EXPECT_FALSE(InitialisePieces(choice, 0));
    }
    host_.answers = {false};
    EXPECT_FALSE(UnconfirmAllPieces(0));
    host_.answers = {false};
    EXPECT_FALSE(AskConfirmAllPieces(0));
    EXPECT_EQ(BoardSnapshot(), before);
    // Each refused call shows one message: two for initialising, then unconfirming, then
    // confirming. The last two therefore sit at 2 and 3.
    ASSERT_EQ(host_.shown.size(), 4u);
    EXPECT_EQ(host_.shown[2].text, "全コマ確定解除してもよろしいですか。");
    EXPECT_EQ(host_.shown[3].text, "全コマ確定してもよろしいですか。");
    EXPECT_EQ(host_.shown[3].caption, "コマ確定");
}

TEST_F(ConsoleOperationsTest, InitialisingAllEmptiesTheWeekAndCountsTheCopiesAgain) {
    MakeSchool();
    Place(1, 1, 1);
    Place(5, 2, 1);
    TogglePieceConfirmed(1, 1, 1);
    // Group 0 counts ordinary lessons such as piece 1. That piece is placed and confirmed above,
    // so the count comes back to this figure only if confirmed cells are emptied and counted again
    // as well.
    const int undecided = initialUndecided_[0][0];
    host_.answers = {true};
    EXPECT_TRUE(InitialisePieces(kInitialiseAll, 0));
    for (int cls : {1, 2})
        for (int day = 1; day <= 5; ++day)
            for (int period = 1; period <= 6; ++period) EXPECT_EQ(Piece(cls, day, period), 0);
    EXPECT_EQ(g_placementStats[0][0][kStatUndecided], undecided);
}

TEST_F(ConsoleOperationsTest, WeekRangeOfTheActions) {
    struct Case {
        int weekMode, week, first, last;
    };
    // Each case gives mode, week, and the first and last grid day, with weeks of five days. Only
    // mode 3 splits the grid: week 0 is days 1 to 5, week 1 is days 6 to 10, and 2 takes both.
    // Mode 2 covers all ten days even for week 1, and mode 0 stays at days 1 to 5 whatever the
    // week.
    for (const Case& c : {Case{0, 0, 1, 5}, Case{0, 2, 1, 5}, Case{2, 1, 1, 10}, Case{3, 0, 1, 5},
                          Case{3, 1, 6, 10}, Case{3, 2, 1, 10}}) {
        Reallocate(c.weekMode, 5, 6);
        int first = 0, last = 0;
        ActionWeekDays(c.week, &first, &last);
        EXPECT_EQ(first, c.first) << c.weekMode << "/" << c.week;
        EXPECT_EQ(last, c.last) << c.weekMode << "/" << c.week;
    }
}

TEST_F(ConsoleOperationsTest, ConfirmAllCountsCellsSkipsClosedCellsAndUnconfirmUndoesIt) {
    MakeSchool();
    Place(1, 1, 1);
    Place(5, 2, 1);  // a joint lesson: two other cells
    Place(3, 3, 1);  // a pair: two other cells
    // Written straight into the grid: a cell with a piece but a closed state, which confirming
    // must neither change nor count.
    SetClassCell(1, 4, 1, 1, kClosedForSchool, 0);
    // A false count put in beforehand. The 1 expected below shows that confirming counts afresh;
    // adding to the old value would give 8.
    g_placementStats[0][0][kStatConfirmed] = 7;
    EXPECT_EQ(ConfirmAllPieces(0), 1);
    EXPECT_EQ(State(1, 1, 1), -1);
    EXPECT_EQ(State(2, 3, 2), -1);
    EXPECT_EQ(State(1, 4, 1), kClosedForSchool);
    EXPECT_EQ(g_placementStats[0][0][kStatConfirmed], 1);
    // Group 1 takes the joint lesson's cell in each class and the two periods of the pair: 2 + 2 =
    // 4.
    EXPECT_EQ(g_placementStats[0][1][kStatConfirmed], 4);
    // Each counted piece is now confirmed, so nothing is left under the penalty counters of either
    // group.
    for (int group : {0, 1})
        for (int counter : {kStatGood, kStatConsider, kStatAbsolute})
            EXPECT_EQ(g_placementStats[0][group][counter], 0);
    // The cell written by hand is emptied first, so that unconfirming meets only pieces that were
    // really placed.
    SetClassCell(1, 4, 1, 0, 0, 0);
    host_.answers = {true};
    EXPECT_TRUE(UnconfirmAllPieces(0));
    // A state of zero or more means not confirmed; the piece itself has to stay in its cell.
    for (auto [cls, day, period] : {std::tuple{1, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 3, 2}})
        EXPECT_GE(State(cls, day, period), 0) << cls << " " << day << " " << period;
    EXPECT_EQ(Piece(2, 3, 2), 4);
    // A counter and a cell were set by hand, so the fixture's closing check of the counters is
    // turned off.
    checkStatsAtEnd_ = false;
}

TEST_F(ConsoleOperationsTest, ConfirmingBothWeeksCountsEachWeekInItsOwnColumn) {
    Reallocate(3, 5, 6);
    MakeSchool();
    Place(1, 1, 1);
    // Days 7 and 8 belong to the second week. Piece 2 adds one to that week's group 0, and the
    // joint lesson adds two to its group 1, one for each class.
    Place(2, 7, 1);
    Place(5, 8, 2);
    EXPECT_EQ(ConfirmAllPieces(kWeekBoth), 1);
    EXPECT_EQ(g_placementStats[0][0][kStatConfirmed], 1);
    EXPECT_EQ(g_placementStats[1][0][kStatConfirmed], 1);
    EXPECT_EQ(g_placementStats[1][1][kStatConfirmed], 2);
    EXPECT_EQ(State(2, 8, 2), -1);
    checkAtEnd_ = false;
}

TEST_F(ConsoleOperationsTest, SecondWeekActionsCoverTheFiveDaysAfterTheFirstWeek) {
    Reallocate(3, 5, 6);
    MakeSchool();
    // Days 5 and 6 lie on either side of the border between the weeks, so a range wrong by one day
    // would show in these two cells. Day 10 checks the far end.
    Place(1, 5, 1);
    Place(1, 6, 1);
    Place(2, 10, 1);
    host_.answers = {true};
    EXPECT_TRUE(InitialisePieces(kInitialiseUnconfirmed, 1));
    EXPECT_EQ(Piece(1, 5, 1), 1);
    EXPECT_EQ(Piece(1, 6, 1), 0);
    EXPECT_EQ(Piece(2, 10, 1), 0);
}

TEST_F(ConsoleOperationsTest, StatisticsCellsShowTheShownWeeksCounters) {
    MakeSchool();
    g_placementStats[0][0][kStatUndecided] = 12;
    g_placementStats[0][1][kStatImpossible] = 3;
    g_placementStats[1][0][kStatUndecided] = 5;
    // The arguments are group, column and week, and the number is padded with blanks to four
    // characters.
    EXPECT_EQ(StatisticsText(0, 0, 0), "  12");
    EXPECT_EQ(StatisticsText(1, 5, 0), "   3");
    EXPECT_EQ(StatisticsText(0, 0, 1), "  12") << "week 2 only in the variable two-week mode";
    // Only the mode is switched, without reallocating the grid, and it goes back to 0 before the
    // fixture's teardown.
    g_weekMode = 3;
    EXPECT_EQ(StatisticsText(0, 0, 1), "   5");
    g_weekMode = 0;
    EXPECT_STREQ(kStatsColumnCaptions[3], "△");
    EXPECT_STREQ(kStatsRowCaptions[1], "特別");
    checkStatsAtEnd_ = false;
}

// The console's and its dialogs' choices land in the fields the runs and
// the boards read, each in its own field only.
TEST(ConsoleChoicesTest, EachChoiceSetsItsOwnField) {
    struct Case {
        const char* what;
        void (*choose)();
        int targetWeek, confirmWeek, createOption, swapOption, stopRed;
    };
    // A 7 stands for a field the choice must leave alone. The run is the one case that sets two:
    // the week to 0 and the stop count to 12.
    const Case cases[] = {
        {"week shown", [] { ShowConsoleWeek(1); }, 1, 7, 7, 7, 7},
        {"confirm week", [] { ChooseConfirmWeek(kWeekBoth); }, 7, kWeekBoth, 7, 7, 7},
        {"create option", [] { ChooseAutoCreateOption(2); }, 7, 7, 2, 7, 7},
        {"swap option", [] { ChooseSwapOption(0); }, 7, 7, 7, 0, 7},
        {"run", [] { PrepareAutoCreateRun(0, 12); }, 0, 7, 7, 7, 12},
    };
    // These globals outlive the test. They are put back at the end in the order saved here, so a
    // new field has to be added in both places.
    const int saved[] = {g_targetWeek, g_confirmWeek, g_autoCreateOption, g_swapOption,
                         g_stopRedCount};
    for (const Case& c : cases) {
        // Refilled before each choice, so that a value set by the case before cannot pass for this
        // one's.
        g_targetWeek = g_confirmWeek = g_autoCreateOption = g_swapOption = g_stopRedCount = 7;
        c.choose();
        EXPECT_EQ(g_targetWeek, c.targetWeek) << c.what;
        EXPECT_EQ(g_confirmWeek, c.confirmWeek) << c.what;
        EXPECT_EQ(g_autoCreateOption, c.createOption) << c.what;
        EXPECT_EQ(g_swapOption, c.swapOption) << c.what;
        EXPECT_EQ(g_stopRedCount, c.stopRed) << c.what;
    }
    g_targetWeek = saved[0];
    g_confirmWeek = saved[1];
    g_autoCreateOption = saved[2];
    g_swapOption = saved[3];
    g_stopRedCount = saved[4];
}

TEST(FrontScreenTest, PaintingScreenBecomesTheCurrentOne) {
    const int saved = g_currentScreenType;
    // Starts from a value that neither call sets, so both checks can only pass through a change.
    g_currentScreenType = 101;
    BringScreenToFront(409);
    EXPECT_EQ(g_currentScreenType, 409);
    BringScreenToFront(405);
    EXPECT_EQ(g_currentScreenType, 405);
    g_currentScreenType = saved;
}

class WorkCopyTest : public ConsoleOperationsTest {
  protected:
    void SetUp() override {
        ConsoleOperationsTest::SetUp();
        // The test's name is part of the folder's, so the tests of this class do not share files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("kvr-work-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name can come up again in a later run, so leftovers are removed before the folder is
        // made.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        MakeSchool();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        ConsoleOperationsTest::TearDown();
    }
    bool WorkCopyExists() const {
        // Compared without the extension, so a file of any type with this name counts.
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            if (entry.path().stem() == "TEMP9999") return true;
        return false;
    }
    std::filesystem::path folder_;
};

TEST_F(WorkCopyTest, UnchangedTimetableWritesNothing) {
    // Set by hand, so the result does not depend on what building the school left in the flag.
    g_timetableModified = 0;
    EXPECT_TRUE(SaveWorkCopyOnLeave(folder_.string()));
    EXPECT_FALSE(WorkCopyExists());
}

TEST_F(WorkCopyTest, ChangedTimetableIsWrittenAsTheWorkCopy) {
    Place(1, 1, 1);
    ASSERT_EQ(g_timetableModified, 1);
    // Cleared so that the 1 checked below must come from the save: writing the work copy ends the
    // modified state, but the timetable still counts as unsaved.
    g_timetableUnsaved = 0;
    EXPECT_TRUE(SaveWorkCopyOnLeave(folder_.string()));
    EXPECT_TRUE(WorkCopyExists());
    EXPECT_EQ(g_timetableModified, 0);
    EXPECT_EQ(g_tempTimetableSaved, 1);
    EXPECT_EQ(g_timetableUnsaved, 1);
    EXPECT_EQ(g_timetableBaseName, "TEMP9999");
}

TEST_F(WorkCopyTest, UnwritableWorkCopyIsReportedAndTheChangeKept) {
    Place(1, 1, 1);
    const int update = g_envUpdate;
    // Makes the write fail without touching the folder's permissions. The old value returns right
    // after the call, before any check can end the test.
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_FALSE(SaveWorkCopyOnLeave(folder_.string()));
    g_envUpdate = update;
    EXPECT_EQ(g_timetableModified, 1);
    ASSERT_FALSE(host_.shown.empty());
    EXPECT_EQ(host_.shown.back().text, "TEMP9999が書き込めませんでした。");
    EXPECT_EQ(host_.shown.back().caption, "終了");
}

}  // namespace
}  // namespace kvr
