#include "display/timetable_compare.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../data/current_span.h"
#include "construction/board_state.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "moved_piece.h"
#include "sheet/compare_table.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;

std::string Padded(const std::string& name) {
    return name + std::string(256 - name.size(), ' ');
}

// A copy of the junior-high sample that also holds "HIKAKU.KVR": the
// sample's timetable with one teacher's piece moved from period 2 to 3.
class TimetableCompareTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        folder_ = fs::temp_directory_path() /
                  ("kvr-compare-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::copy(fs::path(KVR_SAMPLES_DIR) / "junior-high", folder_);
        g_envUpdate = 1;
        Load();
        moved_ = MoveTeacherPieceToPeriodThree();
        ASSERT_NE(moved_.teacher, 0);
        ASSERT_EQ(WriteTimetableFile(g_baseDir, "HIKAKU", 0), 0);
        Load();
        g_timetableName = "MINE";
        g_timetableUnsaved = 1;
        g_compareLoaded = 0;
        before_ = BoardSnapshot();
    }
    void TearDown() override {
        g_compareLoaded = 0;
        SheetSampleTest::TearDown();
        fs::remove_all(folder_);
    }
    void Load() {
        LoadDataSet(folder_.string() + "/");
        Build();
        ASSERT_EQ(ReadTimetableFile(g_baseDir, kWorkTimetableName, 0), 0);
        RelinkAndRescoreBoard();
        checkAtEnd_ = false;
    }
    int DifferingTeacherCells() const {
        int n = 0;
        for (int t = 1; t <= g_teacherCount; ++t)
            for (int d = 1; d <= g_daysPerCycle; ++d)
                for (int p = 1; p <= g_periodsPerDay; ++p) n += CompareCellDiffers(2, t, d, p);
        return n;
    }
    void ExpectBoardAsItWas() {
        EXPECT_EQ(BoardSnapshot(), before_);
        EXPECT_EQ(g_timetableName, "MINE");
        EXPECT_EQ(g_timetableUnsaved, 1);
    }

    fs::path folder_;
    MovedPiece moved_;
    std::vector<int> before_;
};

TEST_F(TimetableCompareTest, ComparedFileFillsTheCompareGridsAndKeepsTheBoard) {
    const auto bytes = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string workCopy = bytes(folder_ / "TEMP9999.KVR");
    EXPECT_EQ(LoadComparedTimetable(Padded("HIKAKU"), ""), CompareLoad::kLoaded);
    // The work copy, and with it the unsaved work, is as it was.
    EXPECT_EQ(bytes(folder_ / "TEMP9999.KVR"), workCopy);
    EXPECT_FALSE(fs::exists(folder_ / "TEMP9999.BAK"));
    EXPECT_EQ(g_compareLoaded, 1);
    ExpectBoardAsItWas();
    // The timetable put aside is back on the board: its file is gone.
    EXPECT_FALSE(fs::exists(folder_ / "ST_TEMP.$$$"));
    EXPECT_EQ(DifferingTeacherCells(), 2);
    EXPECT_TRUE(CompareCellDiffers(2, moved_.teacher, moved_.day, 2));
    EXPECT_TRUE(CompareCellDiffers(2, moved_.teacher, moved_.day, 3));
    EXPECT_TRUE(host_.shown.empty());
}

TEST_F(TimetableCompareTest, SameTimetableDiffersNowhere) {
    EXPECT_EQ(LoadComparedTimetable(Padded("TEMP9999"), ""), CompareLoad::kLoaded);
    ExpectBoardAsItWas();
    EXPECT_EQ(DifferingTeacherCells(), 0);
}

TEST_F(TimetableCompareTest, CancelledDialogLoadsNothing) {
    EXPECT_EQ(LoadComparedTimetable(std::string(256, ' '), ""), CompareLoad::kNoName);
    EXPECT_EQ(g_compareLoaded, 0);
    ExpectBoardAsItWas();
    EXPECT_FALSE(fs::exists(folder_ / "ST_TEMP.$$$"));
}

TEST_F(TimetableCompareTest, UnreadableComparedFileIsToldAndChangesNothing) {
    EXPECT_EQ(LoadComparedTimetable(Padded("NOSUCH"), ""), CompareLoad::kOpenFailed);
    EXPECT_EQ(g_compareLoaded, 0);
    ExpectBoardAsItWas();
    EXPECT_FALSE(fs::exists(folder_ / "ST_TEMP.$$$"));
    EXPECT_FALSE(host_.shown.empty());
}

TEST_F(TimetableCompareTest, SnapshotThatCannotBeWrittenIsToldAndChangesNothing) {
    // A folder of that name, not empty, so that nothing can take its place.
    fs::create_directory(folder_ / "ST_TEMP.$$$");
    std::ofstream(folder_ / "ST_TEMP.$$$" / "keep") << "x";
    EXPECT_EQ(LoadComparedTimetable(Padded("HIKAKU"), ""), CompareLoad::kSnapshotFailed);
    EXPECT_EQ(g_compareLoaded, 0);
    ExpectBoardAsItWas();
    ASSERT_EQ(host_.shown.size(), 1u);
    EXPECT_EQ(host_.shown[0].caption, "時間割比較表示");
}

// Where the timetable put aside is written.
std::vector<std::string> g_putAsideAt;
bool RecordPutAside(FileOp op, std::string_view path) {
    if (op == FileOp::kRename && path.find("ST_TEMP.$$$") != std::string_view::npos)
        g_putAsideAt.emplace_back(path);
    return true;
}

// Inside a span the timetable put aside is the span's own work: it lies in
// the span's folder, never in the whole year's, and goes once it is back
// on the board.
TEST_F(TimetableCompareTest, InASpanTheTimetablePutAsideStaysInTheSpansFolder) {
    fs::create_directory(folder_ / "04010930");
    fs::copy_file(folder_ / "HIKAKU.KVR", folder_ / "04010930" / "HIKAKU.KVR");
    CompareLoad loaded;
    g_putAsideAt.clear();
    SetFileOpHook(RecordPutAside);
    {
        const test::CurrentSpan spans("0401", "0930");
        loaded = LoadComparedTimetable(Padded("HIKAKU"), "04010930");
    }
    SetFileOpHook(nullptr);
    EXPECT_EQ(loaded, CompareLoad::kLoaded);
    ASSERT_FALSE(g_putAsideAt.empty());
    for (const std::string& at : g_putAsideAt)
        EXPECT_NE(at.find("04010930"), std::string::npos) << at;
    EXPECT_FALSE(fs::exists(folder_ / "04010930" / "ST_TEMP.$$$"));
    EXPECT_FALSE(fs::exists(folder_ / "ST_TEMP.$$$"));
    ExpectBoardAsItWas();
    EXPECT_EQ(DifferingTeacherCells(), 2);
}

// With no data folder set the snapshot has no place of its own: it is not
// written into the folder the program was started from, and the compare is
// refused as for a snapshot that could not be written.
TEST_F(TimetableCompareTest, WithNoDataFolderNoSnapshotLandsWhereTheProgramStarted) {
    const fs::path started = folder_ / "started";
    fs::create_directory(started);
    const fs::path cwd = fs::current_path();
    const std::string base = g_baseDir;
    fs::current_path(started);
    g_baseDir.clear();
    const CompareLoad loaded = LoadComparedTimetable(Padded("HIKAKU"), "");
    g_baseDir = base;
    fs::current_path(cwd);
    EXPECT_EQ(loaded, CompareLoad::kSnapshotFailed);
    EXPECT_TRUE(fs::is_empty(started));
    EXPECT_EQ(g_compareLoaded, 0);
    ExpectBoardAsItWas();
    ASSERT_EQ(host_.shown.size(), 1u);
    EXPECT_EQ(host_.shown[0].text, "比較の前に現在の時間割を保存できませんでした。");
}

}  // namespace
}  // namespace kvr
