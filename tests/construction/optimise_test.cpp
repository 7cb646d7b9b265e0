#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "construction/auto_create.h"
#include "construction/board_state.h"
#include "construction/creation_runs.h"
#include "construction/engine_random.h"
#include "construction/improvement_pass.h"
#include "construction/penalty.h"
#include "construction/penalty_checks.h"
#include "construction/placement.h"
#include "construction/relocation.h"
#include "construction/repair_allowance.h"
#include "construction/repair_focus.h"
#include "construction/rescore.h"
#include "construction/swap_chain.h"
#include "construction/swap_scoring.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "engine_fixture.h"
#include "labels/engine_settings.h"

namespace kvr {
namespace {

class OptimiseTest : public EngineTest {
  protected:
    // Puts a copy at its evaluated penalty, as automatic creation would.
    void Place(int piece, int day, int period) {
        const int penalty = EvaluatePlacement(piece, day, period);
        ASSERT_GE(penalty, 0) << "piece " << piece << " at " << day << "/" << period;
        ASSERT_EQ(PutPiece(piece, day, period, penalty, 0), 0);
    }
    int Piece(int cls, int day, int period) const { return GetClassCellPiece(cls, day, period); }
    // The class cells (pieces and states) and the copies left.
    std::vector<int> ClassCells() const {
        std::vector<int> cells(g_classGrid, g_classGrid + g_classCount * g_cellsPerCycle);
        cells.insert(cells.end(), g_classCellState,
                     g_classCellState + g_classCount * g_cellsPerCycle);
        return cells;
    }
    int State(int cls, int day, int period) const { return GetClassCellState(cls, day, period); }
    // Lesson 1 from period 1 and lesson 2 from period 2 to period 3, as a
    // stand-in pass, which leaves the week recounted.
    static void MoveBothToPeriodThree() {
        TakePiece(1, 1, 1, 0);
        TakePiece(2, 1, 2, 0);
        PutPiece(1, 1, 3, EvaluatePlacement(1, 1, 3), 0);
        PutPiece(2, 1, 3, EvaluatePlacement(2, 1, 3), 0);
        RecountPlacementStats();
    }

    // Two classes, one day of the given periods, nothing placed: lessons 1
    // and 2 of teacher 1 in classes 1 and 2, lesson 3 of teacher 2 in
    // class 1 and lesson 4 of teacher 3 in class 2.
    void MakeFourLessons(int periods) {
        Reallocate(0, 1, periods);
        AddClass("C000000001");
        AddClass("C000000002");
        for (const char* t : {"T000000001", "T000000002", "T000000003"}) AddTeacher(t);
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 1);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}}, 1, 1);
        AddSubject("L000000003", "L100000003", "S000000003", {{"T000000002", ""}}, 1, 1);
        AddSubject("L000000004", "L100000004", "S000000004", {{"T000000003", ""}}, 1, 1);
        AddPiece("P000000001", "L000000001", {"C000000001"});  // 1
        AddPiece("P000000002", "L000000002", {"C000000002"});  // 2
        AddPiece("P000000003", "L000000003", {"C000000001"});  // 3
        AddPiece("P000000004", "L000000004", {"C000000002"});  // 4
        Build();
    }

    // Two classes, one day of two periods. Teacher 1 teaches a lesson in
    // each class; both stand in period 1, so the second is double booked.
    // Each class has a lesson of its own teacher in period 2.
    void MakeDoubleBooking() {
        MakeFourLessons(2);
        Place(1, 1, 1);
        Place(3, 1, 2);
        Place(2, 1, 1);
        Place(4, 1, 2);
        ASSERT_EQ(State(2, 1, 1), 9);
    }
};

// An exchange that cannot be made leaves the board as it found it: the
// moving piece out (its caller took it out), every occupant in its cell.
TEST_F(OptimiseTest, ExecuteSwapThatCannotBeMadeChangesNothing) {
    const struct {
        const char* name;
        void (*setup)();
    } cases[] = {
        {"occupant confirmed",
         [] {
             TakePiece(4, 1, 2, 0);
             g_violationFlags = 0;
             PutPiece(4, 1, 2, -1, 0);
         }},
        // The source cell was blocked after the piece left it: the
        // occupant cannot go there, and the piece already put at the
        // target is taken back.
        {"occupant cannot stand at the source",
         [] { g_classCellState[GridIndex(2, 1, 1) - 1] = -9; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeDoubleBooking();
        ASSERT_GE(TakePiece(2, 1, 1, 0), 0);
        c.setup();
        const std::vector<int> before = BoardSnapshot();
        EXPECT_EQ(ExecuteSwap(2, 1, 1, 1, 2, 0), -1);
        EXPECT_EQ(BoardSnapshot(), before);
        EXPECT_EQ(Piece(2, 1, 2), 4);
        checkAtEnd_ = false;
    }
}

TEST_F(OptimiseTest, DoubleBookingIsRepairedByOneExchange) {
    struct Case {
        const char* name;
        int (*run)();
    };
    const Case cases[] = {
        {"swap round", [] { return RunSwapRound(0, 0); }},
        {"optimisation pass", [] { return RunImprovementPass(kPassOptimise, 0, 0); }},
        {"reverse optimisation pass", [] { return RunImprovementPass(kPassOptimise, 1, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeDoubleBooking();
        EXPECT_EQ(c.run(), 1);
        // Class 2's lessons changed places; class 1 kept its own.
        EXPECT_EQ(Piece(2, 1, 1), 4);
        EXPECT_EQ(Piece(2, 1, 2), 2);
        EXPECT_EQ(Piece(1, 1, 1), 1);
        EXPECT_EQ(Piece(1, 1, 2), 3);
        for (int cls = 1; cls <= 2; ++cls) {
            for (int period = 1; period <= 2; ++period) EXPECT_EQ(State(cls, 1, period), 0);
        }
        ExpectConsistent();
    }
}

// A pass starts no chain from a red cell outside the focus held, nor once
// the allowance held is spent; the first chain always fits in one.
TEST_F(OptimiseTest, APassChainsOnlyFromTheCellsInFocusWhileTheAllowanceLasts) {
    enum Hold { kNothingHeld, kFocusOnNewRed, kFocusOnAllRed, kNoAllowance, kOneTrial };
    const struct {
        const char* name;
        Hold hold;
        bool repaired;
    } cases[] = {
        {"nothing held", kNothingHeld, true},
        {"focus on cells red since it was taken", kFocusOnNewRed, false},
        {"focus on every red cell", kFocusOnAllRed, true},
        {"allowance spent", kNoAllowance, false},
        {"allowance of one trial", kOneTrial, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeDoubleBooking();
        const std::vector<int> before = BoardSnapshot();
        std::optional<HeldRepairFocus> focus;
        std::optional<HeldRepairAllowance> allowance;
        if (c.hold == kFocusOnNewRed) focus.emplace(RedClassCells());
        if (c.hold == kFocusOnAllRed) focus.emplace(std::vector<char>());
        if (c.hold == kNoAllowance) allowance.emplace(0);
        if (c.hold == kOneTrial) allowance.emplace(1);
        EXPECT_EQ(RunImprovementPass(kPassOptimise, 0, 0), c.repaired ? 1 : 0);
        if (c.repaired) {
            EXPECT_EQ(Piece(2, 1, 1), 4);
            EXPECT_EQ(State(2, 1, 1), 0);
        } else {
            EXPECT_EQ(BoardSnapshot(), before);
        }
        focus.reset();
        allowance.reset();
        EXPECT_TRUE(InRepairFocus(1, 1, 1));
        EXPECT_FALSE(RepairAllowanceSpent());
        ExpectConsistent();
    }
}

TEST_F(OptimiseTest, ACellThatIsNoLongerBadKeepsItsPiece) {
    struct Case {
        const char* name;
        int (*run)();
    };
    const Case cases[] = {
        {"swap round", [] { return RunSwapRound(0, 0); }},
        {"optimisation pass", [] { return RunImprovementPass(kPassOptimise, 0, 0); }},
        {"reverse optimisation pass", [] { return RunImprovementPass(kPassOptimise, 1, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeDoubleBooking();
        // The lesson it clashed with leaves; its cell still reads red.
        ASSERT_EQ(TakePiece(1, 1, 1, 0), 0);
        ASSERT_EQ(State(2, 1, 1), 9);
        EXPECT_EQ(c.run(), 0);
        EXPECT_EQ(Piece(2, 1, 1), 2);
        EXPECT_EQ(Piece(2, 1, 2), 4);
        EXPECT_EQ(Piece(1, 1, 2), 3);
        EXPECT_EQ(State(2, 1, 1), 0);
        ExpectConsistent();
    }
}

TEST_F(OptimiseTest, ConfirmedPiecesAreNeverMovedNorDisplaced) {
    MakeDoubleBooking();
    // The only lesson the red one could change places with is confirmed.
    TakePiece(4, 1, 2, 0);
    g_violationFlags = 0;
    ASSERT_EQ(PutPiece(4, 1, 2, -1, 0), 0);
    // And a confirmed lesson is never the one that moves either.
    TakePiece(1, 1, 1, 0);
    g_violationFlags = 0;
    ASSERT_EQ(PutPiece(1, 1, 1, -1, 0), 0);
    const std::vector<int> before = ClassCells();
    EXPECT_EQ(RunImprovementPass(kPassOptimise, 0, 0), 0);
    EXPECT_EQ(RunSwapRound(0, 0), 0);
    RescoreBoard();
    EXPECT_EQ(Piece(2, 1, 2), 4);
    EXPECT_EQ(State(2, 1, 2), -1);
    EXPECT_EQ(Piece(1, 1, 1), 1);
    EXPECT_EQ(State(1, 1, 1), -1);
    EXPECT_EQ(Piece(2, 1, 1), 2);
    EXPECT_EQ(ClassCells(), before);
}

TEST_F(OptimiseTest, ReversePassesNeverMoveTwoPeriodPieces) {
    // A double lesson whose teacher is double booked, and free cells where
    // it could go.
    Reallocate(0, 2, 4);
    AddClass("C000000001");
    AddClass("C000000002");
    AddTeacher("T000000001");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 2, 2);
    AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}}, 2, 2);
    AddPiece("P000000001", "L000000001", {"C000000001"});
    AddPiece("P000000002", "L000000002", {"C000000002"});
    Build();
    Place(1, 1, 1);
    Place(2, 1, 1);
    ASSERT_GE(State(2, 1, 1), 5);
    const std::vector<int> before = BoardSnapshot();
    int next[3] = {0, 0, 0}, s1 = 0, s2 = 0, td = 0, tp = 0;
    EXPECT_EQ(
        TrySwapChain(2, 1, 1, &next[0], &next[1], &next[2], 0, 0, 2, &s1, &s2, &td, &tp, 1, 0), -1);
    EXPECT_EQ(RunImprovementPass(kPassOptimise, 1, 0), 0);
    EXPECT_EQ(BoardSnapshot(), before);
    // Forward it moves to the first free periods where its teacher is.
    EXPECT_EQ(RunImprovementPass(kPassOptimise, 0, 0), 1);
    EXPECT_EQ(Piece(2, 1, 1), 0);
    EXPECT_EQ(Piece(2, 1, 3), 2);
    EXPECT_EQ(Piece(2, 1, 4), 2);
    EXPECT_EQ(State(2, 1, 3), 0);
}

TEST_F(OptimiseTest, CancelStopsThePassWithAConsistentBoard) {
    MakeDoubleBooking();
    host_.cancelAfterPolls = 1;
    host_.answers = {true};
    EXPECT_EQ(RunImprovementPass(kPassOptimise, 0, 0), -1);
    ASSERT_EQ(host_.shown.size(), 1u);
    EXPECT_EQ(host_.shown[0].text, "最適化を中止しますか。");
    EXPECT_EQ(host_.shown[0].caption, "最適化");
    ExpectConsistent();

    // Declined: the request is forgotten and the pass repairs the cell.
    MakeDoubleBooking();
    host_.shown.clear();
    host_.cancelAfterPolls = 0;
    host_.answers = {false};
    g_improveMode = 3;
    EXPECT_EQ(RunImprovementPass(kPassSwap, 0, 0), 1);
    ASSERT_EQ(host_.shown.size(), 1u);
    EXPECT_EQ(host_.shown[0].text, "差替を中止しますか。");
    EXPECT_EQ(Piece(2, 1, 2), 2);
}

TEST_F(OptimiseTest, AChainStopsAfterTenLinks) {
    // Six classes, one day of four periods: one teacher has two lessons in
    // every class, so three of them stand in each period whatever moves.
    Reallocate(0, 1, 4);
    AddTeacher("T000000001");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 1);
    AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}}, 1, 1);
    AddSubject("L000000003", "L100000003", "S000000003", {{"", ""}}, 1, 1);
    AddSubject("L000000004", "L100000004", "S000000004", {{"", ""}}, 1, 1);
    for (int c = 1; c <= 6; ++c) {
        const std::string cls = "C00000000" + std::to_string(c);
        AddClass(cls);
        for (int k = 1; k <= 4; ++k) {
            AddPiece("P0000001" + std::to_string(c) + std::to_string(k),
                     "L00000000" + std::to_string(k), {cls});
        }
    }
    Build();
    for (int c = 1; c <= 6; ++c) {
        for (int k = 1; k <= 4; ++k) Place(4 * (c - 1) + k, 1, (c + k) % 4 + 1);
    }
    int longest = 0;
    for (int c = 1; c <= 6; ++c) {
        for (int period = 1; period <= 4; ++period) {
            if (State(c, 1, period) < g_absoluteThreshold) continue;
            int links = 0;
            RunRepairChain(kPassOptimise, 0, 0, 2, c, 1, period, &links);
            EXPECT_LE(links, kMaxChainLinks);
            longest = std::max(longest, links);
        }
    }
    EXPECT_EQ(longest, kMaxChainLinks);
}

TEST_F(OptimiseTest, ClassificationPicksTheOneConditionInTheWay) {
    MakeDoubleBooking();
    struct Case {
        int bits;
        int mode;
        int result;
        int condition;
    };
    // Initial priorities: 1 teacher clash 9, 3 rather-not 3, 4 consecutive
    // 2, 5 daily 2, 8 same piece 6, 9 same subject 5, 10 same area 4, 12
    // spread 2; consider 2, absolute 5.
    const Case cases[] = {
        {0, 0, 0, 0},
        {kViolTeacherClash, 0, 2, 1},
        {kViolTeacherClash, 2, 2, 1},
        {kViolTeacherBlocked, 2, -1, 0},  // teacher unavailable at absolute priority
        {kViolRoomBlocked, 0, -1, 0},
        {kViolLunchOrPeriods23, 1, -1, 0},
        {kViolTeacherRatherNot, 0, 0, 0},  // consider level: not for swaps
        {kViolTeacherRatherNot, 1, 0, 0},
        {kViolTeacherRatherNot, 2, 1, 3},
        {kViolTeacherRatherNot | kViolTeacherClash, 0, 2, 1},
        {kViolTeacherRatherNot | kViolTeacherClash, 1, 2, 1},
        {kViolTeacherRatherNot | kViolTeacherClash, 2, -2, 1},
        {kViolTeacherClash | kViolSamePiece, 1, -2, 1},
        {kViolSamePiece | kViolSameSubject | kViolSameArea, 2, 2, 8},  // one trouble seen thrice
        {kViolSameSubject | kViolSameArea, 2, 2, 9},
        {kViolTeacherConsecutive | kViolTeacherDaily, 2, 1, 4},
        {VIOLATION_SUBJECT_PAIR | kViolSameTeacher, 2, 0, 0},  // never classified
    };
    for (const Case& c : cases) {
        g_violationFlags = c.bits;
        int condition = -7;
        EXPECT_EQ(ClassifyViolations(1, &condition, c.mode), c.result)
            << "bits " << c.bits << " mode " << c.mode;
        if (c.result > 0 || c.result == -2) {
            EXPECT_EQ(condition, c.condition) << "bits " << c.bits << " mode " << c.mode;
        }
    }
    EXPECT_EQ(ClassifyModeOf(3), 0);
    EXPECT_EQ(ClassifyModeOf(2), 1);
    EXPECT_EQ(ClassifyModeOf(0), 2);
}

// A score from enough on stands for any other there: the culprit is not
// looked for and the score is the penalty, unless the search would tell the
// user of a piece without a subject link on its way.
TEST_F(OptimiseTest, ScoreFromEnoughOnSparesTheCulpritsSearch) {
    MakeFourLessons(4);
    AddSubject("L000000005", "L100000003", "S000000005", {{"T000000003", ""}}, 1, 1);
    AddSubject("L000000006", "L100000006", "S000000006", {{"T000000003", ""}}, 1, 1);
    AddPiece("P000000005", "L000000005", {"C000000001"});  // 5, lesson 3's subject name
    AddPiece("P000000006", "L000000006", {"C000000001"});  // 6
    Build();
    Place(1, 1, 1);
    struct Case {
        int enough;
        bool tried;  // the culprit's cell marked tried: none is found
        int score, blockerClass;
    };
    // Lesson 2 at period 1 clashes with lesson 1 (teacher clash, priority 9).
    const Case cases[] = {
        {kEveryScoreCounts, false, 9, 1},
        {10, false, 9, 1},
        {9, false, 9, 0},
        {1, false, 9, 0},
        {10, true, 999, 0},
        {9, true, 9, 0},
    };
    for (const Case& c : cases) {
        ClearTriedCells();
        if (c.tried) MarkCellTried(1, 1, 1);
        const SwapScore scored = ScorePlacement(2, 1, 1, 2, c.enough);
        EXPECT_EQ(scored.score, c.score) << "enough " << c.enough << " tried " << c.tried;
        EXPECT_EQ(scored.blockerClass, c.blockerClass)
            << "enough " << c.enough << " tried " << c.tried;
        EXPECT_EQ(scored.penalty, 9);
        EXPECT_EQ(g_violationFlags, scored.flags);
    }
    ClearTriedCells();

    // Lesson 5 after lesson 3 repeats its subject (priority 5); the search
    // for lesson 3 passes lesson 6, whose link breaks.
    TakePiece(1, 1, 1, 0);
    Place(6, 1, 1);
    Place(3, 1, 2);
    checkAtEnd_ = false;  // the piece table is broken on purpose
    g_pieces[6 - 1].subjectIndex = -1;
    auto reports = [&] {
        int shown = 0;
        for (const auto& s : host_.shown) shown += s.text == "ERROR!" ? 1 : 0;
        return shown;
    };
    const SwapScore told = ScorePlacement(5, 1, 3, 2, 1);
    EXPECT_EQ(told.score, 5);
    EXPECT_EQ(told.blockerPeriod, 2);
    EXPECT_EQ(reports(), 1);
    // Once told, the search is spared too.
    EXPECT_EQ(ScorePlacement(5, 1, 3, 2, 1).blockerPeriod, 0);
    EXPECT_EQ(reports(), 1);
}

TEST_F(OptimiseTest, MoveCostCountsClashesAndRefusesAbsoluteBlocks) {
    Reallocate(0, 1, 6);
    AddClass("C000000001");
    AddClass("C000000002");
    AddTeacher("T000000001");
    AddRoom("R000000001", 1, 1);
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", "R000000001"}}, 1, 2);
    AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", "R000000001"}}, 1, 2);
    AddSubject("L000000003", "L100000003", "S000000003", {{"T000000001", ""}}, 2, 2);
    AddPiece("P000000001", "L000000001", {"C000000001"});
    AddPiece("P000000002", "L000000002", {"C000000002"});
    AddPiece("P000000003", "L000000003", {"C000000002"});
    Build();
    Place(1, 1, 1);
    SetTeacherCellAttr(1, 1, 3, 0, -9);
    struct Case {
        int piece, period, cost;
    };
    const Case cases[] = {
        {2, 2, 0},   {2, 1, 9 + 6},  // teacher and room busy with piece 1
        {2, 3, 999},                 // teacher unavailable, at absolute priority
        {3, 4, 999},                 // a double lesson across the lunch break
        {3, 6, 999},                 // overruns the day
        {3, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeMoveCost(c.piece, 1, c.period), c.cost)
            << "piece " << c.piece << " period " << c.period;
    }
    // A confirmed lesson in the way can never be displaced.
    TakePiece(1, 1, 1, 0);
    g_violationFlags = 0;
    PutPiece(1, 1, 1, -1, 0);
    EXPECT_EQ(ComputeMoveCost(2, 1, 1), 999);
    SetTeacherCellAttr(1, 1, 3, 0, 0);
}

TEST_F(OptimiseTest, RelocationMovesAPieceOffItsTeachersUnavailableTime) {
    Reallocate(0, 1, 3);
    AddClass("C000000001");
    AddTeacher("T000000001");
    AddTeacher("T000000002");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 1);
    AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 1, 1);
    AddPiece("P000000001", "L000000001", {"C000000001"});
    AddPiece("P000000002", "L000000002", {"C000000001"});
    Build();
    Place(1, 1, 1);
    Place(2, 1, 2);
    // Teacher 1 becomes unavailable in period 1 after the lesson was put.
    SetTeacherCellAttr(1, 1, 1, 0, -9);
    RescoreBoard();
    ASSERT_GE(State(1, 1, 1), 5);
    EXPECT_EQ(RelocateRedPieces(0), 0);
    EXPECT_NE(Piece(1, 1, 1), 1);
    EXPECT_LT(State(1, 1, 1), g_considerThreshold);
    int placed = 0;
    for (int period = 1; period <= 3; ++period) {
        if (Piece(1, 1, period) == 1) {
            ++placed;
            EXPECT_EQ(State(1, 1, period), 0);
        }
    }
    EXPECT_EQ(placed, 1);
}

TEST_F(OptimiseTest, RelocationMovesAnOccupantOnlyOncePerPrePass) {
    // One day of seven periods, no lunch break inside it. X (two periods)
    // is red in periods 2-3, where its teacher cannot teach at 2. Its best
    // move is to 4-5, taking the two-period lesson A of the same subject as
    // B there back into 2-3, where A is red too (same subject as B on the
    // day, and a two-period lesson at period 2). Having been moved once, A
    // is not moved again when the pass comes to its second period.
    Reallocate(0, 1, 7);
    g_lunchAfterPeriod = 7;
    AddClass("C000000001");
    AddTeacher("T000000001");
    AddTeacher("T000000002");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 2, 2);
    AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 2, 2);
    AddPiece("P000000001", "L000000001", {"C000000001"});  // X
    AddPiece("P000000002", "L000000002", {"C000000001"});  // A
    AddPiece("P000000003", "L000000002", {"C000000001"});  // B
    Build();
    Place(1, 1, 2);
    Place(2, 1, 4);
    Place(3, 1, 6);
    SetTeacherCellAttr(1, 1, 2, 0, -9);
    RescoreBoard();
    ASSERT_GE(State(1, 1, 2), g_absoluteThreshold);
    EXPECT_EQ(RelocateRedPieces(0), 0);
    const std::vector<int> want = {0, 2, 2, 1, 1, 3, 3};
    for (int period = 1; period <= 7; ++period) {
        EXPECT_EQ(Piece(1, 1, period), want[period - 1]) << "period " << period;
    }
    ExpectConsistent();
}

// The two ways a week reaches its repair passes: swap rounds after
// automatic creation (nothing placed, repeated rounds) and the
// optimisation loop. Each runs the stand-in pass given.
struct Runner {
    const char* name;
    void (*run)(int (*pass)());
};
int (*g_standIn)() = nullptr;
const Runner kRunners[] = {
    {"swap rounds",
     [](int (*pass)()) {
         g_standIn = pass;
         SetSwapRound([](int, int) { return g_standIn(); });
         g_autoCreateOption = 0;
         g_swapOption = 2;
         RunAutoCreate(0);
         SetSwapRound(nullptr);
     }},
    {"optimisation loop",
     [](int (*pass)()) {
         g_standIn = pass;
         SetOptimisePass([](int, int, int) { return g_standIn(); });
         RunOptimiseLoop(0);
         SetOptimisePass(nullptr);
     }},
};

// Two classes whose lessons share teacher 1, who cannot teach in periods 1,
// 2 and 4: each lesson is red where it stands (periods 1 and 2). A stand-in
// pass moves both to period 3, the one period the teacher can teach: one
// red unit instead of two, though a double booking instead of two lesser
// clashes. Fewer red units are fewer cells to mend by hand, whatever the
// priorities of what is left: both runs keep the pass.
TEST_F(OptimiseTest, APassThatLowersTheRedUnitsIsKeptWhateverThePrioritiesOfWhatIsLeft) {
    for (const Runner& runner : kRunners) {
        SCOPED_TRACE(runner.name);
        Reallocate(0, 1, 4);
        AddClass("C000000001");
        AddClass("C000000002");
        AddTeacher("T000000001");
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 1);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}}, 1, 1);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000002"});
        Build();
        for (int period : {1, 2, 4}) SetTeacherCellAttr(1, 1, period, 0, -9);
        Place(1, 1, 1);
        Place(2, 1, 2);
        RescoreBoard();
        ASSERT_EQ(RedUnits(0), 2);
        runner.run([] {
            MoveBothToPeriodThree();
            return 1;
        });
        EXPECT_EQ(Piece(1, 1, 3), 1);
        EXPECT_EQ(Piece(2, 1, 3), 2);
        RecountPlacementStats();
        EXPECT_EQ(RedUnits(0), 1);
        ExpectConsistent();
    }
}

// Lessons 1 and 2 of teacher 1 in classes 1 and 2, lesson 3 of teacher 2
// in class 1 and lesson 4 of teacher 3 in class 2, on one day of four
// periods. Teacher 1 cannot teach in period 3; teachers 2 and 3 would
// rather not teach in period 4. Two weeks with one red unit each:
//   booked twice: 1 and 2 in period 1, 3 and 4 in period 2; the double
//     booking (priority 9), penalty total 9;
//   spread out: 1 in period 1, 2 in period 3 (the teacher's blocked cell,
//     priority 6), 3 and 4 in period 4 (priority 3 each), total 12.
// With as many red units the week with fewer violations of the highest
// priority is the better one, though its penalty total is higher: a pass
// from the double booking to the spread week is kept, one the other way is
// taken back.
class TiedRedUnitsTest : public OptimiseTest {
  protected:
    // Periods of lessons 1-4.
    using Week = std::array<int, 4>;
    static constexpr Week kBookedTwice = {1, 1, 2, 2};
    static constexpr Week kSpreadOut = {1, 3, 4, 4};
    static inline Week target_{};

    // The stand-in pass: every lesson to its period in target_.
    static int Arrange() {
        const int classes[] = {1, 2, 1, 2};
        for (int piece = 1; piece <= 4; ++piece) {
            for (int period = 1; period <= 4; ++period) {
                if (GetClassCellPiece(classes[piece - 1], 1, period) == piece) {
                    TakePiece(piece, 1, period, 0);
                }
            }
        }
        for (int piece = 1; piece <= 4; ++piece) {
            const int period = target_[static_cast<std::size_t>(piece - 1)];
            PutPiece(piece, 1, period, EvaluatePlacement(piece, 1, period), 0);
        }
        RecountPlacementStats();
        return 1;
    }

    void MakeWeek(const Week& week) {
        MakeFourLessons(4);
        SetTeacherCellAttr(1, 1, 3, 0, -9);
        SetTeacherCellAttr(2, 1, 4, 0, -5);
        SetTeacherCellAttr(3, 1, 4, 0, -5);
        target_ = week;
        Arrange();
        RescoreBoard();
    }
    Week Periods() const {
        Week periods{};
        const int classes[] = {1, 2, 1, 2};
        for (int piece = 1; piece <= 4; ++piece) {
            for (int period = 1; period <= 4; ++period) {
                if (Piece(classes[piece - 1], 1, period) == piece) {
                    periods[static_cast<std::size_t>(piece - 1)] = period;
                }
            }
        }
        return periods;
    }
};

TEST_F(TiedRedUnitsTest, TheWeekWithFewerViolationsOfTheHighestPriorityWins) {
    // The two weeks as the fixture describes them.
    for (const auto& [week, total] : {std::pair{kBookedTwice, 9}, std::pair{kSpreadOut, 12}}) {
        MakeWeek(week);
        RecountPlacementStats();
        ASSERT_EQ(RedUnits(0), 1);
        ASSERT_EQ(PenaltyTotal(0), total);
    }
    const struct {
        const char* name;
        Week from;
        Week to;
    } passes[] = {
        {"a pass that clears the double booking", kBookedTwice, kSpreadOut},
        {"a pass that books the teacher twice", kSpreadOut, kBookedTwice},
    };
    for (const Runner& runner : kRunners) {
        for (const auto& pass : passes) {
            SCOPED_TRACE(std::string(runner.name) + ": " + pass.name);
            MakeWeek(pass.from);
            target_ = pass.to;
            runner.run(&Arrange);
            EXPECT_EQ(Periods(), kSpreadOut);
            RecountPlacementStats();
            EXPECT_EQ(RedUnits(0), 1);
            ExpectConsistent();
        }
    }
}

// Six classes, each with four lessons of its own teacher in period 1 of
// days 1-4, where that teacher would rather not teach (yellow); class 1
// has a fifth lesson at day 5 period 3, next to a period its teacher
// cannot teach (red if it went there). Stand-in passes change this week
// by the steps of a table.
class OptimiseLoopTest : public OptimiseTest {
  protected:
    enum Step {
        kNothing,
        kImprove,         // a yellow lesson moves to period 2: the total falls by 3
        kWorsen,          // the fifth lesson moves onto the unavailable period
        kEven,            // the fifth lesson moves to period 5: as good as before
        kImproveAndStop,  // as kImprove, then the user stopped the pass
        kWorsenAndStop,   // as kWorsen, then the user stopped the pass
        kTrade,           // as kImprove, and the fifth lesson onto the unavailable period
    };
    static constexpr int kSpare = 25;

    // A code of ten characters: the prefix and the number, zero-padded.
    static std::string Code(const std::string& prefix, int number) {
        const std::string digits = std::to_string(number);
        return prefix + std::string(10 - prefix.size() - digits.size(), '0') + digits;
    }
    void MakeWeek() {
        Reallocate(0, 5, 6);
        for (int c = 1; c <= 6; ++c) {
            AddClass(Code("C", c));
            AddTeacher(Code("T", c));
        }
        for (int n = 1; n <= kSpare; ++n) {
            const int owner = n == kSpare ? 1 : (n - 1) / 4 + 1;
            AddSubject(Code("L", n), Code("L1", n), Code("S", n), {{Code("T", owner), ""}}, 1, 1);
            AddPiece(Code("P", n), Code("L", n), {Code("C", owner)});
        }
        Build();
        for (int t = 1; t <= 6; ++t) {
            for (int day = 1; day <= 4; ++day) SetTeacherCellAttr(t, day, 1, 0, -5);
        }
        SetTeacherCellAttr(1, 5, 4, 0, -9);
        for (int n = 1; n < kSpare; ++n) Place(n, (n - 1) % 4 + 1, 1);
        Place(kSpare, 5, 3);
        RecountPlacementStats();
        ASSERT_EQ(RedUnits(0), 0);
        ASSERT_EQ(PenaltyTotal(0), 24 * 3);
    }

    struct Passes {
        static inline std::vector<Step> steps;
        static inline std::vector<int> directions;
        // Target cells each pass says its chains tried.
        static inline std::int64_t trials = 0;
        static int Run(int type, int reverse, int week) {
            ChargeRepairWork(trials);
            EXPECT_EQ(type, kPassOptimise);
            EXPECT_EQ(week, 0);
            const std::size_t pass = directions.size();
            directions.push_back(reverse);
            const Step step = pass < steps.size() ? steps[pass] : steps.back();
            if (step == kImprove || step == kImproveAndStop || step == kTrade) {
                for (int n = 1; n < kSpare; ++n) {
                    const int day = (n - 1) % 4 + 1;
                    if (GetClassCellPiece((n - 1) / 4 + 1, day, 1) != n) continue;
                    Move(n, day, 1, day, 2);
                    break;
                }
            }
            if (step == kWorsen || step == kWorsenAndStop || step == kTrade) {
                Move(kSpare, 5, 3, 5, 4);
            } else if (step == kEven) {
                Move(kSpare, 5, 3, 5, 5);
            }
            if (step == kImproveAndStop || step == kWorsenAndStop) return -1;
            return step == kNothing ? 0 : 1;
        }
        static void Move(int piece, int day, int period, int toDay, int toPeriod) {
            TakePiece(piece, day, period, 0);
            const int penalty = EvaluatePlacement(piece, toDay, toPeriod);
            ASSERT_GE(penalty, 0);
            PutPiece(piece, toDay, toPeriod, penalty, 0);
        }
    };

    // The swap round that follows a pass that left more red units: it
    // moves the fifth lesson back off the unavailable period when mends is
    // set, else it mends nothing.
    struct Mending {
        static inline bool mends = false;
        static inline int rounds = 0;
        // The round chained only from the cell the pass turned red.
        static inline bool focused = false;
        static int Run(int, int) {
            ++rounds;
            focused = InRepairFocus(1, 5, 4) && !InRepairFocus(2, 1, 1);
            if (mends && GetClassCellPiece(1, 5, 4) == kSpare) Passes::Move(kSpare, 5, 4, 5, 3);
            RecountPlacementStats();
            return 0;
        }
    };

    void SetUp() override {
        OptimiseTest::SetUp();
        Passes::steps.clear();
        Passes::directions.clear();
        Passes::trials = 0;
        SetOptimisePass(&Passes::Run);
        Mending::mends = false;
        Mending::rounds = 0;
        SetSwapRound(&Mending::Run);
    }
    void TearDown() override {
        SetOptimisePass(nullptr);
        SetSwapRound(nullptr);
        OptimiseTest::TearDown();
    }
    int SparePeriod() const {
        for (int period = 1; period <= 6; ++period) {
            if (Piece(1, 5, period) == kSpare) return period;
        }
        return 0;
    }
};

TEST_F(OptimiseLoopTest, PassesGoOnWhileEachMakesTheWeekBetterAndAWorseOneIsTakenBack) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int passes;
        int total;  // penalty total of the week at the end
        int sparePeriod;
    };
    // The loop ends after a pass each way that left the week no better.
    const Case cases[] = {
        {"nothing changes", {kNothing}, 2, 72, 3},
        {"better, then nothing", {kImprove, kNothing}, 3, 69, 3},
        {"better twice, then red", {kImprove, kImprove, kWorsen}, 4, 66, 3},
        {"red at once", {kWorsen}, 2, 72, 3},
        {"better, then as good", {kImprove, kEven, kNothing}, 3, 69, 5},
        {"red one way, better the other", {kWorsen, kImprove, kNothing}, 4, 69, 3},
        {"better every time", {kImprove}, kMaxOptimisePasses, 72 - 3 * kMaxOptimisePasses, 3},
        {"stopped after a better pass", {kImprove, kImproveAndStop}, 2, 66, 3},
        {"stopped after a worse pass", {kImprove, kWorsenAndStop}, 2, 69, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWeek();
        Passes::steps = c.steps;
        Passes::directions.clear();
        EXPECT_EQ(RunOptimiseLoop(0), c.passes);
        RecountPlacementStats();
        EXPECT_EQ(RedUnits(0), 0);
        EXPECT_EQ(PenaltyTotal(0), c.total);
        EXPECT_EQ(SparePeriod(), c.sparePeriod);
        ASSERT_EQ(static_cast<int>(Passes::directions.size()), c.passes);
        // Forward first, then backward and forward by turns.
        for (int n = 0; n < c.passes; ++n) EXPECT_EQ(Passes::directions[n], n % 2) << n;
        EXPECT_TRUE(host_.shown.empty());
        ExpectConsistent();
    }
}

// A pass that lowers the penalty total but leaves a red cell is followed by
// a swap round: when the round mends the red cell, the pass is kept with
// it; when it cannot, both are taken back. A pass that leaves no more red
// units than before is not followed by one.
TEST_F(OptimiseLoopTest, APassThatLeavesMoreRedUnitsIsJudgedWithTheSwapRoundAfterIt) {
    const struct {
        const char* name;
        Step step;
        bool mends;
        int rounds;
        int total;
        int sparePeriod;
    } cases[] = {
        {"the round mends the red cell", kTrade, true, 1, 69, 3},
        {"the round cannot mend it", kTrade, false, 1, 72, 3},
        {"no more red units", kImprove, true, 0, 69, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWeek();
        Passes::steps = {c.step, kNothing};
        Passes::directions.clear();
        Mending::mends = c.mends;
        Mending::rounds = 0;
        RunOptimiseLoop(0);
        EXPECT_EQ(Mending::rounds, c.rounds);
        EXPECT_EQ(Mending::focused, c.rounds > 0);
        Mending::focused = false;
        RecountPlacementStats();
        EXPECT_EQ(RedUnits(0), 0);
        EXPECT_EQ(PenaltyTotal(0), c.total);
        EXPECT_EQ(SparePeriod(), c.sparePeriod);
        ExpectConsistent();
    }
}

// The passes go on while their chains have tried fewer target cells than
// the loop allows; one that spends the rest is judged as it stands, with no
// swap round after it, and is the last.
TEST_F(OptimiseLoopTest, NoPassStartsOnceTheTrialsAllowedAreSpent) {
    const struct {
        const char* name;
        Step step;
        std::int64_t trials;
        int passes;
        int total;
    } cases[] = {
        {"each pass spends a third", kImprove, kOptimiseTrials / 3 + 1, 3, 63},
        {"the first pass spends them all", kImprove, kOptimiseTrials, 1, 69},
        {"a trade that spends them all", kTrade, kOptimiseTrials, 1, 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWeek();
        Passes::steps = {c.step};
        Passes::directions.clear();
        Passes::trials = c.trials;
        Mending::mends = true;
        Mending::rounds = 0;
        EXPECT_EQ(RunOptimiseLoop(0), c.passes);
        EXPECT_EQ(Mending::rounds, 0);
        RecountPlacementStats();
        EXPECT_EQ(RedUnits(0), 0);
        EXPECT_EQ(PenaltyTotal(0), c.total);
        EXPECT_FALSE(RepairAllowanceSpent());
        ExpectConsistent();
    }
}

TEST_F(OptimiseLoopTest, AStopLeftFromBeforeIsDroppedAndOneAskedForBetweenPassesEndsTheLoop) {
    struct Case {
        const char* name;
        int cancelAfterPolls;
        std::vector<bool> answers;
        int passes;
        int questions;
    };
    const Case cases[] = {
        {"left from before the loop", 0, {}, kMaxOptimisePasses, 0},
        {"asked before the second pass, confirmed", 1, {true}, 1, 1},
        {"asked before the second pass, declined", 1, {false}, kMaxOptimisePasses, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWeek();
        Passes::steps = {kImprove};
        Passes::directions.clear();
        host_.shown.clear();
        host_.cancelAfterPolls = c.cancelAfterPolls;
        host_.answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(RunOptimiseLoop(0), c.passes);
        EXPECT_EQ(static_cast<int>(host_.shown.size()), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(host_.shown[0].text, "最適化を中止しますか。");
            EXPECT_EQ(host_.shown[0].caption, "最適化");
        }
        RecountPlacementStats();
        EXPECT_EQ(PenaltyTotal(0), 72 - 3 * c.passes);
        host_.cancelAfterPolls = -1;
    }
}

TEST_F(OptimiseTest, AWeekIsJudgedByItsCellsNotByThePieceItsBookingsName) {
    // A double lesson of class 1 clashes with a single lesson of class 2.
    Reallocate(0, 1, 2);
    AddClass("C000000001");
    AddClass("C000000002");
    AddTeacher("T000000001");
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 2, 2);
    AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}}, 1, 1);
    AddPiece("P000000001", "L000000001", {"C000000001"});
    AddPiece("P000000002", "L000000002", {"C000000002"});
    Build();
    Place(1, 1, 1);
    Place(2, 1, 1);
    // A pass that only takes the double lesson off and puts it back where
    // it stood changes no cell, though the teacher's cell may name the
    // other lesson afterwards: the week is as good as before.
    SetOptimisePass([](int, int, int) {
        TakePiece(1, 1, 1, 0);
        PutPiece(1, 1, 1, EvaluatePlacement(1, 1, 1), 0);
        return 1;
    });
    EXPECT_EQ(RunOptimiseLoop(0), 2);
    SetOptimisePass(nullptr);
    EXPECT_EQ(Piece(1, 1, 2), 1);
    EXPECT_EQ(Piece(2, 1, 1), 2);
}

TEST_F(OptimiseTest, TheLoopEndsWhenAPassEachWayFindsNothingLeftToRepair) {
    MakeDoubleBooking();
    EXPECT_EQ(RunOptimiseLoop(0), 3);
    RecountPlacementStats();
    EXPECT_EQ(RedUnits(0), 0);
    // One of the classes changed the order of its lessons: teacher 1's
    // two lessons stand in different periods.
    EXPECT_EQ(Piece(1, 1, 1) + Piece(1, 1, 2), 1 + 3);
    EXPECT_EQ(Piece(2, 1, 1) + Piece(2, 1, 2), 2 + 4);
    EXPECT_NE(Piece(1, 1, 1) == 1, Piece(2, 1, 1) == 2);
}

// Six classes and eight teachers with single, double and joint lessons
// and a few lessons placed and confirmed by hand, as the console runs
// them: automatic creation with one swap round, then optimisation.
class ConsoleRunTest : public OptimiseTest {
  protected:
    void MakeSchool() {
        for (int t = 1; t <= 8; ++t) AddTeacher("T00000000" + std::to_string(t));
        AddRoom("R000000001", 1, 1);
        int subject = 0;
        auto addSubject = [&](int teacher, int length, int hours, bool room = false) {
            ++subject;
            const std::string code =
                std::string(subject < 10 ? "L00000000" : "L0000000") + std::to_string(subject);
            AddSubject(code, "L1" + code.substr(2), "S" + code.substr(1),
                       {{"T00000000" + std::to_string(teacher), room ? "R000000001" : ""}}, length,
                       hours);
            return code;
        };
        int piece = 0;
        auto addPiece = [&](const std::string& subjectCode, std::vector<std::string> classes) {
            ++piece;
            AddPiece(std::string(piece < 10 ? "P00000000" : "P0000000") + std::to_string(piece),
                     subjectCode, std::move(classes));
        };
        for (int c = 1; c <= 6; ++c) {
            const std::string cls = "C00000000" + std::to_string(c);
            AddClass(cls);
            addPiece(addSubject((c - 1) % 8 + 1, 1, 4), {cls});
            addPiece(addSubject(c % 8 + 1, 1, 3), {cls});
            addPiece(addSubject((c + 2) % 8 + 1, 2, 4), {cls});
            addPiece(addSubject((c + 4) % 8 + 1, 1, 3, c % 2 == 0), {cls});
            addPiece(addSubject(8, 1, 2), {cls});
        }
        for (int pair = 0; pair < 3; ++pair) {
            addPiece(addSubject(7 - pair, 1, 2), {"C00000000" + std::to_string(2 * pair + 1),
                                                  "C00000000" + std::to_string(2 * pair + 2)});
        }
        Build();
        // Two lessons confirmed where the user put them.
        g_violationFlags = 0;
        ASSERT_EQ(PutPiece(1, 1, 1, -1, 0), 0);
        ASSERT_EQ(PutPiece(8, 3, 5, -1, 0), 0);
    }
    std::string Cells() const {
        std::string cells;
        for (int i = 0; i < g_classCount * g_cellsPerCycle; ++i) {
            cells += "0123456789abcdefghijklmnopqrstuvwxyz"[g_classGrid[i] % 36];
        }
        return cells;
    }
};

TEST_F(ConsoleRunTest, RunsKeepTheBoardSoundAndConfirmedLessonsInPlace) {
    MakeSchool();
    SeedCreationRandom(1);
    ResetAutoCreateOptions();
    RunAutoCreateCommand(0);
    ExpectConsistent();
    RecountPlacementStats();
    const int redBefore = RedUnits(0);
    RunOptimiseLoop(0);
    ExpectConsistent();
    RecountPlacementStats();
    EXPECT_LE(RedUnits(0), redBefore);
    for (auto [cls, day, period, piece] :
         {std::array{1, 1, 1, 1}, std::array{2, 3, 5, 8}, std::array{2, 3, 6, 8}}) {
        EXPECT_EQ(Piece(cls, day, period), piece);
        EXPECT_EQ(State(cls, day, period), -1);
    }
}

// The same data and seed give this timetable in every build (one character
// per class cell, the piece row in base 36).
TEST_F(ConsoleRunTest, SeedOneGivesTheKnownTimetable) {
    MakeSchool();
    SeedCreationRandom(1);
    ResetAutoCreateOptions();
    RunAutoCreateCommand(0);
    RunOptimiseLoop(0);
    EXPECT_EQ(Cells(),
              "104200v100403351024033v1020050009a60v6000797068888a9v6700000b0c0ddxe0bcfdd0e0b00x"
              "00ec0bf00h00g00xghjiik0g00jiixhg0j0k000nno00pzmnnlol000m00ploz0000m0l00uqsszrt00qs"
              "sqru0t000z0rq0t00");
}

}  // namespace
}  // namespace kvr
