/*
 * Checks the running record of what each class's day holds against a plain walk over the timetable
 * cells. Walk compares subject codes cell by cell, while Holds passes the ids from the held piece
 * facts to ClassDayHolds; both answer with the same flags. The long test drives placements,
 * removals, rescoring, recounting and checkpoints at random and compares after each step. The
 * record answers only while a HeldPieceFacts object is alive, so the questions have to be asked
 * within its scope.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "construction/board_checkpoint.h"
#include "construction/class_day_subjects.h"
#include "construction/penalty.h"
#include "construction/piece_facts.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/remaining_counts.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/code.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "engine_fixture.h"
#include "sample_params.h"

namespace kvr {
namespace {

// What the class's day holds for the piece, by a walk over its cells that
// compares the subjects' codes.
int Walk(int cls, int day, int piece) {
    const char* name = PieceSubjectNameCode(piece);
    const char* area = PieceSubjectAreaCode(piece);
    // Five characters decide this: pieces whose area code begins with S9999 never match by area,
    // even with each other.
    const bool areaCounts = area != nullptr && std::memcmp(area, "S9999", 5) != 0;
    int holds = 0;
    for (int period = 1; period <= g_periodsPerDay; ++period) {
        const int other = GetClassCellPiece(cls, day, period);
        if (other <= 0) continue;
        // There is no skip after this flag, so a cell holding the piece itself goes on to set the
        // name and area flags too.
        if (other == piece) holds |= kHoldsPiece;
        const char* otherName = PieceSubjectNameCode(other);
        const char* otherArea = PieceSubjectAreaCode(other);
        if (name != nullptr && otherName != nullptr && CodesEqual(otherName, name)) {
            holds |= kHoldsName;
        }
        if (areaCounts && otherArea != nullptr && CodesEqual(otherArea, area)) {
            holds |= kHoldsArea;
        }
    }
    return holds;
}

int Holds(int cls, int day, int piece) {
    // The facts are read without a null test, so the caller must keep a HeldPieceFacts alive.
    const PieceFacts* facts = piece_detail::HeldFacts(piece);
    return ClassDayHolds(cls, day, piece, facts->nameId, facts->repeatName, facts->repeatArea);
}

// Pieces put and taken, boards rescored, recounted, put back from a
// checkpoint and cleared, with questions between: every answer of the
// counts is the walk's, and after every step the counts and the pieces'
// column words are the grid's.
class ClassDaySubjectsTest : public EngineTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The sample's data and its timetable, rescored.
    void LoadSampleBoard() {
        const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
        LoadBoard(sample.string() + "/");
    }
};

TEST_P(ClassDaySubjectsTest, FollowEveryWriterOfTheGrid) {
    ASSERT_NO_FATAL_FAILURE(LoadSampleBoard());
    checkAtEnd_ = false;  // a cleared week leaves the copies' counts to its caller

    const HeldPieceFacts facts;
    // The fixed seed and the plain remainder in pick give the same sequence of steps on each run,
    // so a failing step number can be reached again.
    std::mt19937 random(20261213);
    auto pick = [&](int count) { return static_cast<int>(random() % count) + 1; };
    BoardCheckpoint checkpoint;
    // Taken before the loop, so that a restore drawn first has a board to go back to.
    checkpoint.Take();
    int asked = 0, found = 0, puts = 0, takes = 0;
    for (int step = 0; step < 3000; ++step) {
        // Of 200 values, 0 to 3 each pick a rare whole-board action, those up to 99 try a
        // placement, 100 to 149 a removal, and the rest only ask. Value 4 clears the board after
        // step 2500 and is a placement try before that.
        const int kind = static_cast<int>(random() % 200);
        if (kind == 0) {
            checkpoint.Restore();
        } else if (kind == 1) {
            checkpoint.Take();
        } else if (kind == 2) {
            RescoreBoard();
        } else if (kind == 3) {
            RecountPlacementStats();
        } else if (kind == 4 && step > 2500) {
            ClearPlacements(0);
        } else if (kind < 100) {
            const int piece = pick(g_pieceCount), day = pick(g_daysPerCycle);
            const int period = pick(g_periodsPerDay);
            const int penalty = EvaluatePlacement(piece, day, period);
            // A negative penalty means the piece cannot go there, and only a put that returns 0 is
            // counted.
            if (penalty >= 0 && PutPiece(piece, day, period, penalty, 0) == 0) ++puts;
        } else if (kind < 150) {
            const int cls = pick(g_classCount), day = pick(g_daysPerCycle);
            if (TakePlacedPieceAt(cls, day, pick(g_periodsPerDay))) ++takes;
        }
        for (int q = 0; q < 4; ++q) {
            const int cls = pick(g_classCount), day = pick(g_daysPerCycle);
            const int piece = pick(g_pieceCount);
            const int holds = Holds(cls, day, piece);
            // Checked first because -1 means that no record is held, which is no set of flags.
            ASSERT_GE(holds, 0) << "step " << step;
            ASSERT_EQ(holds, Walk(cls, day, piece))
                << "step " << step << " class " << cls << " day " << day << " piece " << piece;
            ++asked;
            found += holds != 0 ? 1 : 0;
        }
        ASSERT_TRUE(ClassDaySubjectsMatchGrid()) << "step " << step << " kind " << kind;
    }
    // These floors keep the test from passing on a board where hardly anything was found, put or
    // taken.
    EXPECT_GT(found, asked / 10);
    EXPECT_GT(puts, 100);
    EXPECT_GT(takes, 100);
}

// Outside a run nothing is counted and nothing answered.
TEST_P(ClassDaySubjectsTest, AnswerOnlyInsideARun) {
    ASSERT_NO_FATAL_FAILURE(LoadSampleBoard());
    const int piece = GetClassCellPiece(1, 1, 1);
    ASSERT_GT(piece, 0);
    {
        const HeldPieceFacts facts;
        EXPECT_EQ(Holds(1, 1, piece), Walk(1, 1, piece));
        EXPECT_NE(Holds(1, 1, piece) & kHoldsPiece, 0);
    }
    // The facts went out of scope at the brace above. Holds would need them, so the record is
    // asked directly with zero ids.
    EXPECT_EQ(ClassDayHolds(1, 1, piece, 0, 0, 0), -1);
}

INSTANTIATE_TEST_SUITE_P(Samples, ClassDaySubjectsTest, test::SampleDataSets(),
                         test::SampleTestName);

}  // namespace
}  // namespace kvr
