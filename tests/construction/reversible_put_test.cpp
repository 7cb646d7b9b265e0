#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "construction/board_state.h"
#include "construction/penalty.h"
#include "construction/piece_facts.h"
#include "construction/placement.h"
#include "construction/reversible_put.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "engine_fixture.h"
#include "sample_params.h"

namespace kvr {
namespace {

class ReversiblePutTest : public EngineTest, public ::testing::WithParamInterface<const char*> {};

// Pieces put and taken at random, clashes among them, and between the
// steps a put and its take at once: wherever the answer was true, the board
// after both is the board before, grids, counts and counters alike. Puts
// into teachers' cells in use also come back changed, which the answer
// must have foreseen.
TEST_P(ReversiblePutTest, TrueOnlyWhereThePutAndTakeLeaveTheBoard) {
    ASSERT_NO_FATAL_FAILURE(LoadBoard(std::string(KVR_SAMPLES_DIR) + "/" + GetParam() + "/"));
    const HeldPieceFacts facts;
    std::mt19937 random(20261214);
    auto pick = [&](int count) { return static_cast<int>(random() % count) + 1; };
    int left = 0, changed = 0;
    for (int step = 0; step < 12000; ++step) {
        const int piece = pick(g_pieceCount), day = pick(g_daysPerCycle);
        const int period = pick(g_periodsPerDay);
        const int penalty = EvaluatePlacement(piece, day, period);
        const int kind = static_cast<int>(random() % 4);
        if (kind == 0) {
            const int cls = pick(g_classCount);
            TakePlacedPieceAt(cls, pick(g_daysPerCycle), pick(g_periodsPerDay));
            continue;
        }
        if (penalty < 0) continue;
        if (kind == 1) {
            ASSERT_EQ(PutPiece(piece, day, period, penalty, 0), 0);
            continue;
        }
        const bool leaves = PutAndTakeLeaveBoard(piece, day, period);
        const std::vector<int> before = BoardSnapshot();
        ASSERT_EQ(PutPiece(piece, day, period, penalty, 0), 0);
        ASSERT_NE(TakePiece(piece, day, period, 0), -1) << "step " << step;
        const bool same = BoardSnapshot() == before;
        if (leaves) {
            ASSERT_TRUE(same) << "step " << step << " piece " << piece << " day " << day
                              << " period " << period;
            ++left;
        } else if (!same) {
            ++changed;
        }
    }
    EXPECT_GT(left, 1000);
    EXPECT_GT(changed, 5);
    checkAtEnd_ = false;
}

// Classes C1, C2 (grade 1) and C3 (grade 2); teacher T1 teaches P1 in C1,
// P2 in C2 and P3 in C3, and P4, of two periods, is C2's.
class ReversiblePutCasesTest : public EngineTest {
  protected:
    void MakeSchool() {
        AddSmallSchool();
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 4);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}}, 1, 4);
        AddSubject("L000000003", "L100000003", "S000000003", {{"T000000001", ""}}, 1, 4);
        AddSubject("L000000004", "L100000004", "S000000004", {{"T000000002", ""}}, 2, 2);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000002"});
        AddPiece("P000000003", "L000000003", {"C000000003"});
        AddPiece("P000000004", "L000000004", {"C000000002"});
        Build();
        g_timetableModified = 1;
    }

    // The answer, and whether the put and take left the board as it was.
    std::pair<bool, bool> Probe(int piece, int day, int start) {
        const bool leaves = PutAndTakeLeaveBoard(piece, day, start);
        const std::vector<int> before = BoardSnapshot();
        EXPECT_EQ(PutPiece(piece, day, start, 0, 0), 0);
        EXPECT_NE(TakePiece(piece, day, start, 0), -1);
        return {leaves, BoardSnapshot() == before};
    }

    static constexpr int P1 = 1, P2 = 2, P3 = 3, P4 = 4;
};

// A teacher's cell names the piece put last; released again it names the
// first class's piece, another one here, and the answer is false.
TEST_F(ReversiblePutCasesTest, ATeacherCellNamingALaterClassIsNotLeft) {
    MakeSchool();
    ASSERT_EQ(PutPiece(P1, 1, 1, 0, 0), 0);
    EXPECT_EQ(Probe(P2, 1, 1), std::make_pair(true, true));
    ASSERT_EQ(PutPiece(P3, 1, 1, 0, 0), 0);
    EXPECT_EQ(Probe(P2, 1, 1), std::make_pair(false, false));
}

// A put of a piece of kind 2 and above counts no undecided cells down
// below 0, while its take counts them up.
TEST_F(ReversiblePutCasesTest, NoUndecidedCellsLeftToCountIsNotLeft) {
    MakeSchool();
    EXPECT_EQ(Probe(P4, 1, 1), std::make_pair(true, true));
    g_placementStats[0][1][kStatUndecided] = 1;
    EXPECT_EQ(Probe(P4, 1, 1), std::make_pair(false, false));
    checkAtEnd_ = false;
}

INSTANTIATE_TEST_SUITE_P(Samples, ReversiblePutTest, test::SampleDataSets(), test::SampleTestName);

}  // namespace
}  // namespace kvr
