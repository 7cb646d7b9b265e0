#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>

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

// (class code, day, period) -> piece code of every placed class cell.
using PlacedCells = std::map<std::tuple<std::string, int, int>, std::string>;

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
    return text;
}

// The cells of a timetable or snapshot file; skip the lines before the
// record lines.
PlacedCells ReadCells(const std::string& path, int headLines) {
    PlacedCells cells;
    CTextFileReader reader;
    EXPECT_EQ(reader.Open(path), 0) << path;
    std::string line;
    for (int n = 0; reader.NextLine(&line) != 0; ++n) {
        if (n < headLines || line.size() < 31) continue;
        cells[{Trimmed(line.substr(30)), std::stoi(line.substr(16, 3)),
               std::stoi(line.substr(20, 3))}] = Trimmed(line.substr(5, 10));
    }
    return cells;
}

// The board as it stands, by codes.
PlacedCells BoardCells() {
    PlacedCells cells;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = 1; day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                const int piece = GetClassCellPiece(cls, day, period);
                if (piece <= 0) continue;
                cells[{Trimmed(std::string(g_classes[cls - 1].code, 10)), day, period}] =
                    Trimmed(std::string(g_pieces[piece - 1].code, 10));
            }
        }
    }
    return cells;
}

class PendingRebuildTest : public EngineTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        work_ = std::filesystem::temp_directory_path() /
                ("kvr_pending_rebuild_" + std::string(GetParam()));
        std::filesystem::remove_all(work_);
        std::filesystem::create_directories(work_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(work_);
    }

    // The sample's timetable on the board, its work copy in the data set's
    // root; then a piece in the middle of the table deleted as the piece
    // screens delete it. The cells the board showed, less the deleted one's.
    PlacedCells LoadAndDeleteAPiece() {
        const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
        LoadBoard(sample.string() + "/");
        std::filesystem::copy_file(sample / "TEMP9999.KVR", work_ / "TEMP9999.KVR");
        g_dataSetDir = work_.string() + "/";
        g_baseDir = g_dataSetDir;
        g_tempTimetableSaved = 1;
        g_timetableBuilt = 2;
        g_rebuildNeeded = 0;
        PlacedCells before = BoardCells();
        int victim = 0;
        for (int piece = g_pieceCount / 3; piece <= g_pieceCount && victim == 0; ++piece) {
            if (!IsPieceHead(piece) || PieceKind(piece) != 1) continue;
            for (const auto& cell : before) {
                if (cell.second == Trimmed(std::string(g_pieces[piece - 1].code, 10)))
                    victim = piece;
            }
        }
        EXPECT_GT(victim, 0);
        const std::string code = Trimmed(std::string(g_pieces[victim - 1].code, 10));
        EXPECT_EQ(DeletePiece(victim), 0);
        EXPECT_EQ(g_rebuildNeeded, 3);
        std::erase_if(before, [&](const auto& cell) { return cell.second == code; });
        // The deleted piece's rows moved the later pieces up.
        checkAtEnd_ = false;
        return before;
    }

    // The writer's file names every piece by what it is, whether or not a
    // timetable screen opened after the delete.
    void ExpectWrittenByCode(int headLines, const std::function<int()>& write, const char* file) {
        const PlacedCells expected = LoadAndDeleteAPiece();
        if (HasFailure()) return;
        ASSERT_EQ(write(), 0);
        EXPECT_NE(g_rebuildNeeded, 3);
        const PlacedCells written = ReadCells((work_ / file).string(), headLines);
        EXPECT_EQ(written.size(), expected.size());
        EXPECT_TRUE(written == expected);
        EXPECT_TRUE(BoardCells() == expected);
    }

    std::filesystem::path work_;
};

// The named save (and the work copy a board hands on, written the same way).
TEST_P(PendingRebuildTest, TheSaveAfterADeleteNamesEveryPieceByWhatItIs) {
    ExpectWrittenByCode(
        1, [this] { return WriteTimetableFile(work_.string() + "/", "SAVED", 0); }, "SAVED.KVR");
}

// The snapshot of the compare screens and the hours calculation.
TEST_P(PendingRebuildTest, TheSnapshotAfterADeleteNamesEveryPieceByWhatItIs) {
    ExpectWrittenByCode(
        2, [this] { return WriteTimetableSaveFile(-1, 1, (work_ / "ST_TEMP.$$$").string(), 0); },
        "ST_TEMP.$$$");
}

// With nothing pending the board is written as it stands, not rebuilt from
// the work copy (a board's changes not yet handed on stay in the file).
TEST_P(PendingRebuildTest, NothingPendingLeavesTheBoardAsItIs) {
    const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
    LoadBoard(sample.string() + "/");
    g_dataSetDir = work_.string() + "/";
    g_rebuildNeeded = 0;
    g_tempTimetableSaved = 1;
    const PlacedCells before = BoardCells();
    EXPECT_FALSE(BringGridsUpToDate());
    ASSERT_EQ(WriteTimetableFile(work_.string() + "/", "SAVED", 0), 0);
    EXPECT_TRUE(ReadCells((work_ / "SAVED.KVR").string(), 1) == before);
}

// A piece appended (the assignment board's split) moves no row: a board
// holding changes not handed on yet is written as it stands, not rebuilt
// from the work copy of before them.
TEST_P(PendingRebuildTest, AnAppendedPieceLeavesTheBoardToBeWrittenAsItStands) {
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
    EXPECT_FALSE(BringGridsUpToDate());
    ASSERT_EQ(WriteTimetableFile(work_.string() + "/", "SAVED", 0), 0);
    EXPECT_TRUE(ReadCells((work_ / "SAVED.KVR").string(), 1) == board);
    checkAtEnd_ = false;
}

INSTANTIATE_TEST_SUITE_P(Samples, PendingRebuildTest, test::SampleDataSets(), test::SampleTestName);

}  // namespace
}  // namespace kvr
