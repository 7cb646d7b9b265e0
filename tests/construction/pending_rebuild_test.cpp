#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "board_cells.h"
#include "construction/board_state.h"
#include "construction/pending_rebuild.h"
#include "construction/piece_shape.h"
#include "construction/timetable_files.h"
#include "construction/timetable_snapshot.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "data/text_file_reader.h"
#include "engine_fixture.h"
#include "sample_params.h"

namespace kvr {
namespace {

class PendingRebuildTest : public EngineTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        work_ = std::filesystem::temp_directory_path() /
                ("kvr_pending_rebuild_" + std::string(GetParam()) + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(work_);
        std::filesystem::create_directories(work_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(work_);
    }

    std::filesystem::path work_;
};

// With nothing pending the board is written as it stands, not rebuilt from
// the work copy (a board's changes not yet handed on stay in the file).
TEST_P(PendingRebuildTest, NothingPendingLeavesTheBoardAsItIs) {
    const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
    LoadBoard(sample.string() + "/");
    g_dataSetDir = work_.string() + "/";
    g_rebuildNeeded = 0;
    g_tempTimetableSaved = 1;
    const PlacedCells before = BoardCells();
    ASSERT_EQ(WriteTimetableFile(work_.string() + "/", "SAVED", 0), 0);
    EXPECT_TRUE(ReadCells((work_ / "SAVED.KVR").string(), 1) == before);
}

// A piece appended (the assignment board's split) asks for the full
// rebuild; the timetable screen entered next runs it and keeps what the
// board holds, changes not handed on to the work copy included.
TEST_P(PendingRebuildTest, TheFullRebuildKeepsTheBoardNotTheWorkCopy) {
    const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
    LoadBoard(sample.string() + "/");
    std::filesystem::copy_file(sample / "TEMP9999.KVR", work_ / "TEMP9999.KVR");
    g_dataSetDir = work_.string() + "/";
    g_tempTimetableSaved = 1;
    g_rebuildNeeded = 0;
    // The board's change: a lesson taken off.
    bool taken = false;
    for (int cls = 1; cls <= g_classCount && !taken; ++cls) taken = TakePlacedPieceAt(cls, 1, 1);
    ASSERT_TRUE(taken);
    const PlacedCells board = BoardCells();
    PieceRec copy = g_pieces[0];
    ASSERT_EQ(AppendPiece(copy), 0);
    EXPECT_EQ(g_rebuildNeeded, 3);
    EXPECT_TRUE(RunPendingRebuild());
    EXPECT_EQ(g_rebuildNeeded, 0);
    EXPECT_TRUE(BoardCells() == board);
    ASSERT_EQ(WriteTimetableFile(work_.string() + "/", "SAVED", 0), 0);
    EXPECT_TRUE(ReadCells((work_ / "SAVED.KVR").string(), 1) == board);
    RememberCopiesOfTheTables();
}

INSTANTIATE_TEST_SUITE_P(Samples, PendingRebuildTest, test::SampleDataSets(), test::SampleTestName);

}  // namespace
}  // namespace kvr
