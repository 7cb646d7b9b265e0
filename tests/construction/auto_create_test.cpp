#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "construction/auto_create.h"
#include "construction/board_state.h"
#include "construction/engine_random.h"
#include "construction/improvement_pass.h"
#include "construction/penalty.h"
#include "construction/placement.h"
#include "construction/rescore.h"
#include "construction/week_cells.h"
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

TEST_F(AutoCreateTest, FinalPassesPlaceACopyThatAForcedCopyOfItsOwnPieceTookOut) {
    // A week of one day and two periods. The joint lesson A of class 1
    // must push a copy of R out (their teacher is the same), which limits
    // the first passes to A. In the passes over all positions, the joint
    // lesson B of class 3 has two copies for one day: its second copy takes
    // its first one out (the same piece twice on a day), which a single pass
    // would leave unplaced although its class has a free cell.
    Reallocate(0, 1, 2, 0);
    AddClass("C000000001");
    AddClass("C000000002");
    AddClass("C000000003");
    for (const char* t : {"T000000001", "T000000002", "T000000003", "T000000004"}) AddTeacher(t);
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}, {"T000000002", ""}},
               1, 1);
    AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}}, 1, 2);
    AddSubject("L000000003", "L100000003", "S000000003", {{"T000000003", ""}, {"T000000004", ""}},
               1, 2);
    AddPiece("P000000001", "L000000001", {"C000000001"});
    AddPiece("P000000002", "L000000002", {"C000000002"});
    AddPiece("P000000003", "L000000003", {"C000000003"});
    Build();
    for (int j = 1; j <= 3; ++j) g_pieceOrder[j - 1] = j;
    ASSERT_EQ(PutPiece(2, 1, 1, 0, 0), 0);
    ASSERT_EQ(PutPiece(2, 1, 2, 0, 0), 0);
    ASSERT_EQ(RunAutoCreate(0), 0);
    EXPECT_EQ(CopiesLeft(), 0);
    for (int period = 1; period <= 2; ++period) EXPECT_EQ(GetClassCellPiece(3, 1, period), 3);
    ExpectConsistent();
}

TEST_F(AutoCreateTest, APairPlacedTheOtherWayRoundMarksThePiecesChanged) {
    // The second half's teacher cannot teach in the second period, so the
    // reversible pair stands the other way round: the halves exchange their
    // kinds, and the pieces must be saved for it.
    Reallocate(0, 1, 2, 0);
    AddClass("C000000001");
    AddTeacher("T000000001");
    AddTeacher("T000000002");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 1);
    AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 1, 1);
    AddPiece("P000000001", "L000000001", {"C000000001"}, 151);
    AddPiece("P000000002", "L000000002", {"C000000001"}, 152);
    Build();
    SetTeacherCellAttr(2, 1, 2, 0, -9);
    g_piecesModified = 0;
    ASSERT_EQ(AutoPlacePiece(1, 0, 0), 0);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 2);
    EXPECT_EQ(GetClassCellPiece(1, 1, 2), 1);
    EXPECT_EQ(g_pieces[1].kind, 151);
    EXPECT_EQ(g_piecesModified, 1);
}

// A week of one cell. Joint lessons (non-regular) of classes 1 and 2 share
// teacher 1; class 3 has a regular lesson of its own teacher.
class OneCellWeekTest : public AutoCreateTest {
  protected:
    void MakeWeek(std::vector<int> order) {
        Reallocate(0, 1, 1, 0);
        for (const char* c : {"C000000001", "C000000002", "C000000003"}) AddClass(c);
        for (const char* t : {"T000000001", "T000000002", "T000000003", "T000000004"}) {
            AddTeacher(t);
        }
        AddSubject("L000000001", "L100000001", "S000000001",
                   {{"T000000001", ""}, {"T000000002", ""}}, 1, 1);
        AddSubject("L000000002", "L100000002", "S000000002",
                   {{"T000000001", ""}, {"T000000003", ""}}, 1, 1);
        AddSubject("L000000003", "L100000003", "S000000003", {{"T000000004", ""}}, 1, 1);
        AddSubject("L000000004", "L100000004", "S000000004", {{"T000000001", ""}}, 1, 1);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000002"});
        AddPiece("P000000003", "L000000003", {"C000000003"});
        Build();
        for (std::size_t j = 0; j < order.size(); ++j) g_pieceOrder[j] = order[j];
    }
};

// With a regular lesson first, no restart: the second joint lesson pushes
// the first out, and the first, in the next pass, cannot push back (the
// cell just taken by force is marked tried), so it stands double booked and
// a third pass finds nothing left to place.
TEST_F(OneCellWeekTest, JointLessonsPushEachOtherOutOnlyOnce) {
    MakeWeek({3, 1, 2});
    ASSERT_EQ(RunAutoCreate(0), 0);
    EXPECT_EQ(g_autoCreatePasses, 3);
    EXPECT_EQ(GetClassCellPiece(2, 1, 1), 2);
    EXPECT_EQ(GetClassCellState(2, 1, 1), 0);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 1);
    EXPECT_EQ(GetClassCellState(1, 1, 1), 9);
    EXPECT_EQ(CopiesLeft(), 0);
    ExpectConsistent();
}

// Two pairs of joint lessons in a week of one cell, each pair sharing a
// teacher, after a regular lesson (so no restart). Visited in the order
// A, C, B, D, each lesson pushes its partner out in every pass: the cell
// marked tried is always the other pair's. Only the tenth pass, which
// forces nothing, leaves all four standing (A and C double booked).
TEST_F(AutoCreateTest, TheTenthPassPlacesWithoutPushingOut) {
    Reallocate(0, 1, 1, 0);
    for (int c = 1; c <= 5; ++c) AddClass("C00000000" + std::to_string(c));
    for (int t = 1; t <= 7; ++t) AddTeacher("T00000000" + std::to_string(t));
    const char* teachers[][2] = {{"T000000001", "T000000002"},
                                 {"T000000001", "T000000003"},
                                 {"T000000004", "T000000005"},
                                 {"T000000004", "T000000006"}};
    for (int n = 1; n <= 4; ++n) {
        const std::string subject = "L00000000" + std::to_string(n);
        AddSubject(subject, "L10000000" + std::to_string(n), "S00000000" + std::to_string(n),
                   {{teachers[n - 1][0], ""}, {teachers[n - 1][1], ""}}, 1, 1);
        AddPiece("P00000000" + std::to_string(n), subject, {"C00000000" + std::to_string(n)});
    }
    AddSubject("L000000005", "L100000005", "S000000005", {{"T000000007", ""}}, 1, 1);
    AddPiece("P000000005", "L000000005", {"C000000005"});
    Build();
    const int order[] = {5, 1, 3, 2, 4};
    for (int j = 0; j < 5; ++j) g_pieceOrder[j] = order[j];
    ASSERT_EQ(RunAutoCreate(0), 0);
    EXPECT_EQ(g_autoCreatePasses, 10);
    EXPECT_EQ(CopiesLeft(), 0);
    for (int cls = 1; cls <= 4; ++cls) {
        EXPECT_EQ(GetClassCellPiece(cls, 1, 1), cls);
        EXPECT_EQ(GetClassCellState(cls, 1, 1), cls == 1 || cls == 3 ? 9 : 0) << cls;
    }
    ExpectConsistent();
}

// A joint lesson that must push a copy out before any regular lesson was
// met restarts the passes over the positions up to it.
TEST_F(OneCellWeekTest, AForcedPieceBeforeAnyRegularOneRestartsThePasses) {
    MakeWeek({1, 2, 3});
    ASSERT_EQ(PutPiece(2, 1, 1, 0, 0), 0);
    ASSERT_EQ(RunAutoCreate(0), 0);
    // Pass 1 ends at position 1 (lesson 1 pushes lesson 2 out); the pass
    // over position 1 again places nothing; the pass over all positions
    // places lesson 2 (double booked: lesson 1's cell is marked tried) and
    // lesson 3, pushing nothing out, so it is the last. Without the
    // restart, two passes would do.
    EXPECT_EQ(g_autoCreatePasses, 3);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 1);
    EXPECT_EQ(GetClassCellPiece(2, 1, 1), 2);
    EXPECT_EQ(CopiesLeft(), 0);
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

// Six classes, each with four lessons of its own teacher in period 1 of
// days 1-4, where that teacher would rather not teach (yellow), and a fifth
// in period 6 of day 5, where the teacher cannot (red). Class 1 has a
// spare lesson of a seventh teacher at day 5 period 3, next to a period
// that teacher cannot teach. Nothing is placed by the run itself: stand-in
// swap rounds change this week by the steps of a table.
class SwapRoundsTest : public AutoCreateTest {
  protected:
    enum Step {
        kNothing,        // repairs nothing, and says so
        kRepair,         // a red lesson moves to period 5
        kImprove,        // a yellow lesson moves to period 2: the total falls by 3
        kWorsen,         // the spare lesson moves onto the period its teacher cannot teach
        kEven,           // the spare lesson moves to period 2: as good as before
        kRepairAndStop,  // as kRepair, then the user stopped the round
    };
    static constexpr int kSpare = 31;

    static std::string Code(const std::string& prefix, int number) {
        const std::string digits = std::to_string(number);
        return prefix + std::string(10 - prefix.size() - digits.size(), '0') + digits;
    }
    static void Place(int piece, int day, int period) {
        const int penalty = EvaluatePlacement(piece, day, period);
        ASSERT_GE(penalty, 0) << "piece " << piece << " at " << day << "/" << period;
        ASSERT_EQ(PutPiece(piece, day, period, penalty, 0), 0);
    }
    static void Move(int piece, int day, int period, int toDay, int toPeriod) {
        ASSERT_GE(TakePiece(piece, day, period, 0), 0);
        Place(piece, toDay, toPeriod);
    }
    void MakeWeek() {
        for (int c = 1; c <= 7; ++c) AddTeacher(Code("T", c));
        for (int c = 1; c <= 6; ++c) AddClass(Code("C", c));
        for (int n = 1; n <= kSpare; ++n) {
            const int cls = n == kSpare ? 1 : (n - 1) / 5 + 1;
            const int teacher = n == kSpare ? 7 : cls;
            AddSubject(Code("L", n), Code("L1", n), Code("S", n), {{Code("T", teacher), ""}}, 1, 1);
            AddPiece(Code("P", n), Code("L", n), {Code("C", cls)});
        }
        Build();
        for (int t = 1; t <= 6; ++t) {
            for (int day = 1; day <= 4; ++day) SetTeacherCellAttr(t, day, 1, 0, -5);
            SetTeacherCellAttr(t, 5, 6, 0, -9);
        }
        SetTeacherCellAttr(7, 5, 4, 0, -9);
        for (int n = 1; n < kSpare; ++n) {
            const int k = (n - 1) % 5;
            if (k < 4) {
                Place(n, k + 1, 1);
            } else {
                Place(n, 5, 6);
            }
        }
        Place(kSpare, 5, 3);
        RecountPlacementStats();
        ASSERT_EQ(RedUnits(0), 6);
        ASSERT_EQ(YellowLessons(), 24);
    }
    // Lessons still in period 1 of days 1-4.
    static int YellowLessons() {
        int yellow = 0;
        for (int cls = 1; cls <= 6; ++cls) {
            for (int day = 1; day <= 4; ++day) yellow += GetClassCellPiece(cls, day, 1) > 0;
        }
        return yellow;
    }
    static int SparePeriod() {
        for (int period = 1; period <= 6; ++period) {
            if (GetClassCellPiece(1, 5, period) == kSpare) return period;
        }
        return 0;
    }

    struct Rounds {
        static inline std::vector<Step> steps;
        static inline int count = 0;
        static int Run(int, int week) {
            EXPECT_EQ(week, 0);
            const Step step = count < static_cast<int>(steps.size()) ? steps[count] : steps.back();
            ++count;
            if (step == kRepair || step == kRepairAndStop) {
                for (int cls = 1; cls <= 6; ++cls) {
                    const int piece = GetClassCellPiece(cls, 5, 6);
                    if (piece <= 0) continue;
                    Move(piece, 5, 6, 5, 5);
                    break;
                }
            } else if (step == kImprove) {
                for (int n = 1; n < kSpare; ++n) {
                    const int cls = (n - 1) / 5 + 1, day = (n - 1) % 5 + 1;
                    if (day > 4 || GetClassCellPiece(cls, day, 1) != n) continue;
                    Move(n, day, 1, day, 2);
                    break;
                }
            } else if (step == kWorsen) {
                Move(kSpare, 5, 3, 5, 4);
            } else if (step == kEven) {
                Move(kSpare, 5, 3, 5, 2);
            }
            // As the real round, it leaves the week recounted.
            RecountPlacementStats();
            if (step == kRepairAndStop) return -1;
            return step == kNothing ? 0 : 1;
        }
    };

    void SetUp() override {
        AutoCreateTest::SetUp();
        Rounds::steps.clear();
        Rounds::count = 0;
        SetSwapRound(&Rounds::Run);
        g_autoCreateOption = 0;
    }
};

TEST_F(SwapRoundsTest, RoundsRepeatOnlyWhileTheyMakeTheWeekBetterAndAWorseOneIsTakenBack) {
    struct Case {
        const char* name;
        int option;
        int stopRedCount;
        std::vector<Step> steps;
        int rounds;
        int red;  // at the end
        int yellow;
        int sparePeriod;
    };
    const Case cases[] = {
        {"one round only", 1, 0, {kRepair}, 1, 5, 24, 3},
        {"until a round repairs nothing", 2, 0, {kRepair, kRepair, kNothing}, 3, 4, 24, 3},
        {"until a round is only as good", 2, 0, {kRepair, kEven}, 2, 5, 24, 2},
        {"until few enough are red", 2, 3, {kRepair}, 3, 3, 24, 3},
        {"until the user stops", 2, 0, {kRepair, kRepairAndStop}, 2, 4, 24, 3},
        {"a worse round ends them and is taken back", 2, 0, {kRepair, kWorsen}, 2, 5, 24, 3},
        {"a worse single round is taken back", 1, 0, {kWorsen}, 1, 6, 24, 3},
        {"as many red and a lower total is better", 2, 0, {kImprove, kImprove, kEven}, 3, 6, 22, 2},
        {"rounds that always help end at a cap", 2, 0, {kImprove}, 20, 6, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWeek();
        Rounds::steps = c.steps;
        Rounds::count = 0;
        g_swapOption = c.option;
        g_stopRedCount = c.stopRedCount;
        RunAutoCreate(0);
        EXPECT_EQ(Rounds::count, c.rounds);
        RecountPlacementStats();
        EXPECT_EQ(RedUnits(0), c.red);
        EXPECT_EQ(YellowLessons(), c.yellow);
        EXPECT_EQ(SparePeriod(), c.sparePeriod);
        ExpectConsistent();
    }
    g_stopRedCount = 0;
}

// A double lesson of class 1 and a single lesson of class 2 share their
// teacher in period 1; only one of them is red, and a recount makes red the
// one the teacher's cell does not name, whatever the cells say. A lesson of
// another teacher stands in period 3 or 4 of class 2; that teacher would
// rather not teach in period 3.
TEST_F(AutoCreateTest, SwapRoundsAreJudgedByTheWeekNotByThePieceTheBookingsName) {
    struct Case {
        const char* name;
        int firstPut;  // of the two clashing lessons; the other is named
        int putAgain;  // by the round, so that the teacher's cell names it
        int from, to;  // the other teacher's lesson moves
        int period;    // where it stands after the rounds
    };
    const Case cases[] = {
        // The recount goes from one red unit to two (the double lesson).
        {"better, though more red by recount", 2, 2, 3, 4, 4},
        // The recount goes from two red units to one.
        {"worse, though less red by recount", 1, 1, 4, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reallocate(0, 1, 4);
        AddClass("C000000001");
        AddClass("C000000002");
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 2, 2);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}}, 1, 1);
        AddSubject("L000000003", "L100000003", "S000000003", {{"T000000002", ""}}, 1, 1);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000002"});
        AddPiece("P000000003", "L000000003", {"C000000002"});
        Build();
        SetTeacherCellAttr(2, 1, 3, 0, -5);
        for (int piece : {c.firstPut, 3 - c.firstPut}) {
            ASSERT_EQ(PutPiece(piece, 1, 1, EvaluatePlacement(piece, 1, 1), 0), 0);
        }
        ASSERT_EQ(PutPiece(3, 1, c.from, EvaluatePlacement(3, 1, c.from), 0), 0);
        static Case round;
        round = c;
        SetSwapRound([](int, int) {
            TakePiece(round.putAgain, 1, 1, 0);
            PutPiece(round.putAgain, 1, 1, EvaluatePlacement(round.putAgain, 1, 1), 0);
            TakePiece(3, 1, round.from, 0);
            PutPiece(3, 1, round.to, EvaluatePlacement(3, 1, round.to), 0);
            RecountPlacementStats();
            return 1;
        });
        g_autoCreateOption = 0;
        g_swapOption = 1;
        RunAutoCreate(0);
        EXPECT_EQ(GetClassCellPiece(2, 1, c.period), 3);
        EXPECT_EQ(GetClassCellPiece(1, 1, 2), 1);
        EXPECT_EQ(GetClassCellPiece(2, 1, 1), 2);
        ExpectConsistent();
    }
}

}  // namespace
}  // namespace kvr
