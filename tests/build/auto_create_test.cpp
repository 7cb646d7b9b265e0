#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build/auto_create.h"
#include "build/board_state.h"
#include "build/engine_random.h"
#include "build/placement.h"
#include "build/rescore.h"
#include "build/week_cells.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

class AutoCreateTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_autoCreateOption = 1;
        g_swapOption = 0;
        SeedCreationRandom(1);
    }
    void TearDown() override {
        SetSwapRound(nullptr);
        EngineTest::TearDown();
    }
    // Three classes, four teachers; regular, consecutive, joint and
    // two-class pieces that fill about half of a 5 x 6 week.
    void MakeSchool() {
        AddClass("C000000001");
        AddClass("C000000002");
        AddClass("C000000003");
        for (const char* t : {"T000000001", "T000000002", "T000000003", "T000000004"}) {
            AddTeacher(t);
        }
        AddRoom("R000000001", 1, 1);
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", "R000000001"}}, 1, 4);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 1, 3);
        AddSubject("L000000003", "L100000003", "S000000003", {{"T000000003", ""}}, 2, 4);
        AddSubject("L000000004", "L100000004", "S000000004",
                   {{"T000000001", ""}, {"T000000004", ""}}, 1, 2);
        AddSubject("L000000005", "L100000005", "S000000005", {{"T000000004", ""}}, 2, 2);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000002"});
        AddPiece("P000000003", "L000000003", {"C000000003"});
        AddPiece("P000000004", "L000000004", {"C000000001"});
        AddPiece("P000000005", "L000000005", {"C000000002", "C000000003"});
        AddPiece("P000000006", "L000000001", {"C000000002"});
        AddPiece("P000000007", "L000000002", {"C000000003"});
        Build();
    }
    std::vector<int> Pieces() const {
        return {g_classGrid, g_classGrid + g_classCount * g_cellsPerCycle};
    }
    int CopiesLeft() const {
        int left = 0;
        for (int row = 1; row <= g_pieceCount; ++row) left += g_remainingCounts[row - 1] & 0xFF;
        return left;
    }
};

TEST_F(AutoCreateTest, PlacesEveryCopyAndTheSameSeedGivesTheSameTimetable) {
    MakeSchool();
    ASSERT_EQ(RunAutoCreate(0), 0);
    EXPECT_EQ(CopiesLeft(), 0);
    ExpectConsistent();
    const std::vector<int> first = Pieces();
    Build();
    SeedCreationRandom(1);
    RunAutoCreate(0);
    EXPECT_EQ(Pieces(), first);
}

// The same data and seed give this timetable in every build: one digit per
// class cell (the piece row, 0 empty), class by class, day by day.
TEST_F(AutoCreateTest, SeedOneGivesTheKnownTimetable) {
    MakeSchool();
    RunAutoCreate(0);
    std::string cells;
    for (int piece : Pieces()) cells += static_cast<char>('0' + piece);
    EXPECT_EQ(cells,
              "000041000010000000410000000100700020070000552700000002000007000000800000550000338000"
              "003380");
}

TEST_F(AutoCreateTest, PieceWithoutHoursIsDoneAtOnce) {
    MakeSchool();
    g_subjects[1].units = 0;
    ResetTimetableBuild();
    Remember();
    EXPECT_EQ(AutoPlacePiece(2, 0, 0), 0);
    // Copies left over from before the hours were taken away: no stride,
    // no division by zero, the copies still find cells.
    g_remainingCounts[1] = 2;
    Remember();
    EXPECT_EQ(AutoPlacePiece(2, 0, 0), 0);
    EXPECT_EQ(g_remainingCounts[1] & 0xFF, 0);
}

TEST_F(AutoCreateTest, CopiesStartTheirSearchAStrideOfDaysApart) {
    Reallocate(0, 6, 6, 1);
    AddClass("C000000001");
    AddTeacher("T000000001");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 3);
    AddPiece("P000000001", "L000000001", {"C000000001"});
    Build();
    ASSERT_EQ(AutoPlacePiece(1, 0, 0), 0);
    std::vector<std::pair<int, int>> cells;
    for (int day = 1; day <= 6; ++day) {
        for (int period = 1; period <= 6; ++period) {
            if (GetClassCellPiece(1, day, period) == 1) cells.emplace_back(day, period);
        }
    }
    ASSERT_EQ(cells.size(), 3u);
    // 6 days / 3 hours: each next start is two periods later and two days on.
    auto next = [](std::pair<int, int> cell) {
        int day = cell.first, period = cell.second + 2;
        if (period > 6) {
            period -= 6;
            if (++day > 6) day = 1;
        }
        day += 2;
        if (day > 6) day -= 6;
        return std::make_pair(day, period);
    };
    int matched = 0;
    for (const auto& a : cells) {
        for (const auto& b : cells) matched += next(a) == b ? 1 : 0;
    }
    EXPECT_EQ(matched, 2);
}

TEST_F(AutoCreateTest, NonRegularPiecePushesRegularOnesOutAndTheyArePlacedAgain) {
    // A week of one cell: the joint lesson of class 1 can only stand where
    // the regular lesson of class 2 keeps its teacher busy.
    Reallocate(0, 1, 1, 0);
    AddClass("C000000001");
    AddClass("C000000002");
    AddTeacher("T000000001");
    AddTeacher("T000000002");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 1);
    AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}, {"T000000002", ""}},
               1, 1);
    AddPiece("P000000001", "L000000001", {"C000000002"});
    AddPiece("P000000002", "L000000002", {"C000000001"});
    Build();
    ASSERT_EQ(PutPiece(1, 1, 1, 0, 0), 0);
    EXPECT_EQ(AutoPlacePiece(2, 0, 0), 0) << "unforced: put at its penalty";
    EXPECT_EQ(GetClassCellState(1, 1, 1), 9);
    TakePiece(2, 1, 1, 0);
    EXPECT_EQ(AutoPlacePiece(2, 1, 0), 1);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 2);
    EXPECT_EQ(GetClassCellState(1, 1, 1), 0);
    EXPECT_EQ(GetClassCellPiece(2, 1, 1), 0);
    EXPECT_EQ(GetRemainingCopies(1, 1), 1);
    EXPECT_EQ(IsCellTried(1, 1, 1), 1);
    ExpectConsistent();
}

TEST_F(AutoCreateTest, SaturdayOptionPlacesOneCopyOnDaySix) {
    Reallocate(0, 6, 6, 1);
    AddClass("C000000001");
    AddTeacher("T000000001");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 3, 9);
    AddSubject("L000000002", "L100000002", "S000000001", {{"T000000001", ""}}, 1, 3);
    AddPiece("P000000001", "L000000001", {"C000000001"});
    AddPiece("P000000002", "L000000002", {"C000000001"});
    Build();
    g_autoCreateOption = 2;
    RunAutoCreate(0);
    EXPECT_GT(FindPieceInClassDay(1, 6, 1), 0);
    EXPECT_EQ(GetRemainingCopies(1, 1), 2);
    EXPECT_EQ(GetRemainingCopies(2, 1), 3);
    EXPECT_EQ(AutoPlaceSaturdayPiece(1, 0), 99) << "already on Saturday";
    EXPECT_EQ(AutoPlaceSaturdayPiece(2, 0), 99) << "not a Saturday subject";
}

TEST_F(AutoCreateTest, SaturdayOptionCountsOnlyWhatItPlaced) {
    Reallocate(0, 6, 6, 1);
    AddClass("C000000001");
    AddClass("C000000002");
    AddTeacher("T000000001");
    AddTeacher("T000000002");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 3, 9);
    AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 1, 2, 29);
    AddSubject("L000000003", "L100000003", "S000000003", {{"T000000001", ""}}, 1, 4);
    AddPiece("P000000001", "L000000001", {"C000000001"});
    AddPiece("P000000002", "L000000002", {"C000000002"});
    AddPiece("P000000003", "L000000003", {"C000000002"});
    Build();
    g_autoCreateOption = 2;
    RunAutoCreate(0);
    auto onSaturday = [](int cls, int piece) {
        int copies = 0;
        for (int period = 1; period <= 6; ++period)
            copies += GetClassCellPiece(cls, 6, period) == piece;
        return copies;
    };
    EXPECT_EQ(onSaturday(1, 1), 1);
    EXPECT_EQ(onSaturday(2, 2), 1);
    EXPECT_EQ(onSaturday(2, 3), 0);
    EXPECT_EQ(CopiesLeft(), 2 + 1 + 4);
    // The first pass placed both; the second placed nothing and ended the
    // passes (the pieces the option does not apply to count for nothing).
    EXPECT_EQ(host_.progressSteps, 2 * g_pieceCount);
}

TEST_F(AutoCreateTest, WeekTwoCopiesGoOnlyWhereTheyMayStand) {
    Reallocate(3, 0, 6, 0);
    AddClass("C000000001");
    AddClass("C000000002");
    AddTeacher("T000000001");
    AddTeacher("T000000002");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 2, 2);
    AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 1, 1);
    AddSubject("L000000003", "L100000003", "S000000003", {{"T000000002", ""}}, 1, 1);
    AddPiece("P000000001", "L000000001", {"C000000001"});
    AddPiece("P000000002", "L000000002", {"C000000001"});
    AddPiece("P000000003", "L000000003", {"C000000002"});
    Build();
    ASSERT_EQ(PutPiece(1, 1, 1, 0, 0), 0);  // a double lesson, Monday 1-2
    ASSERT_EQ(PutPiece(2, 2, 1, 0, 0), 0);  // Tuesday 1
    ASSERT_EQ(PutPiece(3, 3, 1, 0, 0), 0);  // Wednesday 1 of class 2
    // Week 2: the second period of Monday is blocked for class 1, and
    // teacher 2 already teaches class 2 on Tuesday 1.
    g_classCellState[GridIndex(1, 6, 2) - 1] = -9;
    ASSERT_EQ(PutPiece(3, 7, 1, 0, 0), 0);
    CopyWeekOneToWeekTwo();
    EXPECT_EQ(GetClassCellPiece(1, 6, 1), 0) << "its second period is blocked";
    EXPECT_EQ(GetClassCellState(1, 6, 2), -9);
    ASSERT_EQ(GetClassCellPiece(1, 7, 1), 2);
    EXPECT_EQ(GetClassCellState(1, 7, 1), 9) << "scored where it landed: teacher double booked";
    EXPECT_EQ(GetClassCellPiece(2, 8, 1), 0) << "no copy left for week 2";
    g_classCellState[GridIndex(1, 6, 2) - 1] = 0;
}

TEST_F(AutoCreateTest, ACancelRequestedBeforeTheRunIsForgotten) {
    MakeSchool();
    host_.cancelAfterPolls = 0;
    RunAutoCreate(0);
    EXPECT_EQ(CopiesLeft(), 0);
    EXPECT_TRUE(host_.shown.empty());
    EXPECT_GE(host_.cancelClears, 1);
}

TEST_F(AutoCreateTest, ACancelDeclinedIsClearedAndTheRunGoesOn) {
    MakeSchool();
    host_.cancelAfterPolls = 3;
    host_.answers = {false};
    RunAutoCreate(0);
    EXPECT_EQ(CopiesLeft(), 0);
    ASSERT_EQ(host_.shown.size(), 1u);
    EXPECT_EQ(host_.shown[0].caption, "自動作成");
}

TEST_F(AutoCreateTest, CancelAskedAndAnsweredYesStopsTheRun) {
    MakeSchool();
    host_.cancelAfterPolls = 2;
    host_.answers = {true};
    RunAutoCreate(0);
    EXPECT_GT(CopiesLeft(), 0);
    ASSERT_EQ(host_.shown.size(), 1u);
    EXPECT_EQ(host_.shown[0].text, "自動作成を中止しますか。");
    ExpectConsistent();
}

TEST_F(AutoCreateTest, ReleasedPiecesAreLeftAlone) {
    MakeSchool();
    g_pieces[0].work2 |= PIECE_MARK_RELEASED;
    RunAutoCreate(0);
    EXPECT_EQ(g_remainingCounts[0] & 0xFF, 4);
    EXPECT_EQ(CopiesLeft(), 4);
}

TEST_F(AutoCreateTest, WeekTwoStartsAsACopyOfWeekOne) {
    Reallocate(3, 0, 6, 0);
    MakeSchool();
    RunAutoCreate(0);
    ASSERT_EQ(CopiesLeft(), 0);
    CopyWeekOneToWeekTwo();
    for (int cls = 1; cls <= 3; ++cls) {
        for (int day = 1; day <= 5; ++day) {
            for (int period = 1; period <= 6; ++period) {
                EXPECT_EQ(GetClassCellPiece(cls, day + 5, period),
                          GetClassCellPiece(cls, day, period))
                    << cls << " " << day << " " << period;
            }
        }
    }
    ExpectConsistent();
}

// A stand-in swap round that sets the red count by the steps of a table,
// relative to what the board had before the rounds.
struct FakeRounds {
    static inline std::vector<int> reds;
    static inline int offset = 0;
    static inline int rounds = 0;
    static int Round(int, int) {
        const int red = rounds < static_cast<int>(reds.size()) ? reds[rounds] : reds.back();
        ++rounds;
        g_placementStats[0][0][kStatAbsolute] = offset + red;
        g_placementStats[0][1][kStatAbsolute] = 0;
        return 1;
    }
};

TEST_F(AutoCreateTest, SwapRoundsRepeatOnlyWhileTheyMakeTheWeekBetter) {
    struct Case {
        int option;
        int stopRedCount;       // relative to the red count before the rounds, 10
        std::vector<int> reds;  // red units after each round
        int rounds;
    };
    const Case cases[] = {
        {1, 0, {9, 8, 7}, 1},        // one round only
        {2, 0, {9, 8, 7, 6, 5}, 6},  // until a round no longer helps
        {2, 7, {9, 8, 7, 6}, 3},     // until few enough are red
        {2, 0, {3, 3, 3, 3}, 2},     // a round that repairs nothing new ends it
        {2, 0, {5, 6, 7}, 2},        // a round that makes it worse ends it
        {2, 0, {12}, 1},             // and is taken back
    };
    MakeSchool();
    // The red units the placement leaves with this seed.
    g_swapOption = 0;
    RunAutoCreate(0);
    RecountPlacementStats();
    const int before =
        g_placementStats[0][0][kStatAbsolute] + g_placementStats[0][1][kStatAbsolute];
    const std::vector<int> placed = Pieces();
    for (const Case& c : cases) {
        Build();
        SeedCreationRandom(1);
        FakeRounds::reds = c.reds;
        FakeRounds::offset = before - 10;
        FakeRounds::rounds = 0;
        SetSwapRound(&FakeRounds::Round);
        g_swapOption = c.option;
        g_stopRedCount = before - 10 + c.stopRedCount;
        RunAutoCreate(0);
        EXPECT_EQ(FakeRounds::rounds, c.rounds)
            << "option " << c.option << " stop " << c.stopRedCount << " first " << c.reds[0];
        RecountPlacementStats();
    }
    // The board the worse round left was taken back to the placement.
    EXPECT_EQ(Pieces(), placed);
    // Rounds that always claim a repair end at a cap.
    Build();
    SeedCreationRandom(1);
    FakeRounds::reds = {};
    for (int red = 1000; red > -1000; --red) FakeRounds::reds.push_back(red);
    FakeRounds::offset = before - 2000;
    FakeRounds::rounds = 0;
    g_swapOption = 2;
    g_stopRedCount = -100000;
    RunAutoCreate(0);
    EXPECT_LE(FakeRounds::rounds, 20);
    g_stopRedCount = 0;
    RecountPlacementStats();
}

}  // namespace
}  // namespace kvr
