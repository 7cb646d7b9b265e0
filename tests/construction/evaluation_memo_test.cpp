#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "construction/evaluation_memo.h"
#include "construction/penalty.h"
#include "construction/piece_facts.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/code.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "engine_fixture.h"
#include "labels/engine_settings.h"
#include "sample_params.h"

namespace kvr {
namespace {

struct Asked {
    int piece = 0, day = 0, period = 0;
    int first = 0;  // what the evaluation said the first time
};

// Puts and takes at random on a sample's own timetable, with every condition
// considered and inter-subject conditions between its subjects' names, and
// asks evaluations again and again, old ones among them: the memo's answer
// is always the evaluation made anew, bits and all, whatever changed in
// between.
class EvaluationMemoTest : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EvaluationMemoTest, AnswersAsAnEvaluationMadeAnew) {
    const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
    LoadDataSet(sample.string() + "/");
    for (int row = 1; row + 1 <= g_subjectCount && row <= 40; ++row) {
        AddPairCondition(row % 2 + 1, std::string(CodeText(g_subjects[row - 1].subjectNameCode)),
                         std::string(CodeText(g_subjects[row].subjectNameCode)));
    }
    Build();
    ASSERT_EQ(ReadTimetableFile(sample.string() + "/", kWorkTimetableName, 0), 0);
    RelinkAndRescoreBoard();
    g_considerThreshold = 1;

    const HeldPieceFacts facts;
    const HeldEvaluations evaluations;
    ASSERT_NE(HeldEvaluationMemo(), nullptr);
    std::mt19937 random(20261213);
    auto pick = [&](int count) { return static_cast<int>(random() % count) + 1; };
    std::vector<Asked> asked;
    int found = 0, changed = 0, puts = 0, takes = 0;
    for (int step = 0; step < 6000; ++step) {
        Asked a;
        const bool again = !asked.empty() && random() % 2 == 0;
        if (again) {
            a = asked[random() % asked.size()];
        } else {
            a = {pick(g_pieceCount), pick(g_daysPerCycle), pick(g_periodsPerDay), 0};
            if (!IsPieceHead(a.piece)) continue;
        }
        std::uint64_t digest = 0;
        int kept = 0, keptFlags = 0;
        const bool wasKept = DigestEvaluationReads(a.piece, a.day, a.period, &digest) &&
                             HeldEvaluationMemo()->Find(digest, &kept, &keptFlags);
        const int anew = EvaluatePlacementAnew(a.piece, a.day, a.period);
        const int anewFlags = g_violationFlags;
        const int held = EvaluatePlacement(a.piece, a.day, a.period);
        ASSERT_EQ(held, anew) << "piece " << a.piece << " at " << a.day << "/" << a.period;
        if (held >= 0) {
            ASSERT_EQ(g_violationFlags, anewFlags) << "piece " << a.piece;
        }
        found += wasKept && held >= 0 ? 1 : 0;
        if (again) {
            changed += held != a.first ? 1 : 0;
        } else if (held >= 0) {
            a.first = held;
            asked.push_back(a);
        }
        // The board moves on: the piece is put where it was asked about, or
        // a placed piece of some class is taken off.
        if (held >= 0 && random() % 3 == 0 && PutPiece(a.piece, a.day, a.period, held, 0) == 0) {
            ++puts;
        } else if (random() % 3 == 0) {
            const int cls = pick(g_classCount), day = pick(g_daysPerCycle);
            if (TakePlacedPieceAt(cls, day, pick(g_periodsPerDay))) ++takes;
        }
    }
    // The walk has found kept answers, seen answers change under the moves,
    // and moved the board both ways.
    EXPECT_GT(found, 100);
    EXPECT_GT(changed, 10);
    EXPECT_GT(puts, 50);
    EXPECT_GT(takes, 50);
}

// A run that leaves the grid has no digest: its rows would be read past
// their ends.
TEST_P(EvaluationMemoTest, DigestsOnlyRunsInsideTheGrid) {
    const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
    LoadDataSet(sample.string() + "/");
    Build();
    const HeldPieceFacts facts;
    int single = 0, longer = 0;
    for (int piece = 1; piece <= g_pieceCount; ++piece) {
        if (!IsPieceHead(piece)) continue;
        if (single == 0 && PieceLength(piece) == 1) single = piece;
        if (longer == 0 && PieceLength(piece) >= 2) longer = piece;
    }
    ASSERT_GT(single, 0);
    std::uint64_t digest = 0;
    EXPECT_TRUE(DigestEvaluationReads(single, 1, g_periodsPerDay, &digest));
    EXPECT_FALSE(DigestEvaluationReads(single, 0, 1, &digest));
    EXPECT_FALSE(DigestEvaluationReads(single, g_daysPerCycle + 1, 1, &digest));
    EXPECT_FALSE(DigestEvaluationReads(single, 1, 0, &digest));
    EXPECT_FALSE(DigestEvaluationReads(single, 1, g_periodsPerDay + 1, &digest));
    if (longer > 0) {
        EXPECT_TRUE(DigestEvaluationReads(longer, g_daysPerCycle, 1, &digest));
        EXPECT_FALSE(DigestEvaluationReads(longer, g_daysPerCycle, g_periodsPerDay, &digest));
    }
}

// Outside a run nothing is kept; a run inside another keeps the outer memo.
TEST(EvaluationMemoScopeTest, IsHeldByTheOutermostRunOnly) {
    EXPECT_EQ(HeldEvaluationMemo(), nullptr);
    {
        const HeldEvaluations outer;
        EvaluationMemo* memo = HeldEvaluationMemo();
        ASSERT_NE(memo, nullptr);
        memo->Keep(0x1235, 4, 8);
        {
            const HeldEvaluations inner;
            EXPECT_EQ(HeldEvaluationMemo(), memo);
        }
        int result = 0, flags = 0;
        EXPECT_TRUE(HeldEvaluationMemo()->Find(0x1235, &result, &flags));
        EXPECT_EQ(result, 4);
        EXPECT_EQ(flags, 8);
        EXPECT_FALSE(HeldEvaluationMemo()->Find(0x1237, &result, &flags));
    }
    EXPECT_EQ(HeldEvaluationMemo(), nullptr);
}

// A run's memo grows with the piece rows and the cells of the week, from a
// few pages for a school of a handful of classes to the most the cache
// keeps close for a large one.
TEST(EvaluationMemoSizeTest, FollowsThePieceRowsAndCellsOfTheSchool) {
    const struct {
        int pieces;
        int cells;
        int bits;
    } cases[] = {
        {0, 0, 8},       // nothing loaded
        {68, 30, 9},     // six classes
        {68, 36, 10},    // the same on six days
        {306, 36, 12},   // eighteen classes
        {1116, 36, 14},  // thirty-six classes
        {1116, 63, 15},  // thirty-six classes on seven days
        {9900, 63, 16},  // at the limits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MemoBitsFor(c.pieces, c.cells), c.bits) << c.pieces << " x " << c.cells;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, EvaluationMemoTest, test::SampleDataSets(), test::SampleTestName);

}  // namespace
}  // namespace kvr
