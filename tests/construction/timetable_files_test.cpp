/*
 * Exercises saving and loading a timetable board as data files and snapshots, working on real
 * files in a temporary folder. Tests build a small known board with MakeBoard, write it, then
 * change the board or the file and compare what the reader, the return codes and the bytes on disk
 * say. The base folder, the update mode and the current span are engine globals, so the fixture or
 * the test sets them and puts them back. Failure cases change the board before the refused write,
 * so that a file overwritten by mistake would differ from the bytes kept earlier.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "construction/board_state.h"
#include "construction/placement.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "construction/timetable_snapshot.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/tables.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

// One fixture serves both the parameterized round trip and the plain tests below. GetParam may be
// called only from TEST_P bodies; the TEST_F tests have no parameter and pass a mode to MakeBoard
// themselves.
class TimetableFilesTest : public EngineTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterized suite and test names contain slashes, which would turn the single folder
        // name into nested folders.
        for (char& c : name) {
            if (c == '/') c = '-';
        }
        folder_ = std::filesystem::temp_directory_path() / ("kvr-tt-" + name);
        // A run that was aborted may have left its folder behind; old files would upset the tests
        // that expect a file to be absent.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "SUB");
        savedBaseDir_ = g_baseDir;
        g_baseDir = Stored(folder_);
    }
    void TearDown() override {
        g_baseDir = savedBaseDir_;
        // Tests switch this to read-only, and a failed ASSERT can leave a test before it switches
        // back.
        g_envUpdate = 1;
        std::filesystem::remove_all(folder_);
        EngineTest::TearDown();
    }
    static std::string Stored(const std::filesystem::path& path) { return path.string(); }
    // Gives an empty string when the file does not exist, so comparing two missing files succeeds.
    // The round trip relies on this for KV2 in mode 0.
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the caller goes on.
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Classes C1-C3, regular, two-period and two-class pieces; puts copies
    // on days of both weeks (and a Saturday in the fixed two-week mode).
    void MakeBoard(int mode) {
        if (mode == 1) Reallocate(1, 0, 6, 1);
        if (mode == 2) {
            Reallocate(2, 0, 6, 1);
            g_periodWeekValues[0] = 95;
            for (int day : {3, 9}) SetSchoolCellAttr(day, 5, kClosedForSchool);
        }
        if (mode == 3) Reallocate(3, 0, 6, 0);
        AddClass("C000000001");
        AddClass("C000000002");
        AddClass("C000000003");
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 5);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 2, 4);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000002", "C000000003"});
        Build();
        // Mode 2 ends its placements on day 6, the Saturday, while the other modes use the last
        // day of the cycle.
        const int last = mode == 2 ? 6 : g_daysPerCycle;
        // Arguments are piece, day, period and cell state. The differing states 0, -1, 4 and 2 let
        // a test notice a state that is lost or moved. A failed ASSERT here leaves only MakeBoard,
        // not the calling test.
        ASSERT_EQ(PutPiece(1, 1, 1, 0, 0), 0);
        ASSERT_EQ(PutPiece(1, 2, 3, -1, 0), 0);
        ASSERT_EQ(PutPiece(1, last, 1, 4, 0), 0);
        ASSERT_EQ(PutPiece(2, 1, 2, 0, 0), 0);
        // Piece 2 takes two periods, so starting at period 5 it also fills period 6, in both of
        // its classes.
        ASSERT_EQ(PutPiece(2, last - 1, 5, 2, 0), 0);
    }
    // The piece numbers of all classes come first, followed by the cell states in the same order;
    // the round trip uses this layout to cut out the piece half.
    std::vector<int> ClassGrid() const {
        std::vector<int> cells(g_classGrid, g_classGrid + g_classCount * g_cellsPerCycle);
        cells.insert(cells.end(), g_classCellState,
                     g_classCellState + g_classCount * g_cellsPerCycle);
        return cells;
    }

    // Piece numbers without states, for comparisons made after rescoring.
    std::vector<int> Pieces() const {
        return {g_classGrid, g_classGrid + g_classCount * g_cellsPerCycle};
    }

    std::filesystem::path folder_;
    std::string savedBaseDir_;
};

TEST_P(TimetableFilesTest, WrittenReadIntoAnEmptyBoardAndWrittenAgainGivesTheSameBytes) {
    const int mode = GetParam();
    MakeBoard(mode);
    const std::vector<int> board = ClassGrid();
    ASSERT_EQ(WriteTimetableFile(g_baseDir, "TT1", 0), 0);
    const std::string kvr = Bytes(folder_ / "TT1.KVR");
    const std::string kv2 = Bytes(folder_ / "TT1.KV2");
    EXPECT_EQ(std::filesystem::exists(folder_ / "TT1.KV2"), mode != 0);
    ASSERT_FALSE(kvr.empty());
    RefreshPieceTables();
    // Shows that the grid really lost the board, so that equality after the read can only come
    // from the files.
    ASSERT_NE(ClassGrid(), board);
    ASSERT_EQ(ReadTimetableFile(g_baseDir, "TT1", 0), 0);
    EXPECT_EQ(ClassGrid(), board);
    ASSERT_EQ(WriteTimetableFile(g_baseDir, "TT2", 0), 0);
    EXPECT_EQ(Bytes(folder_ / "TT2.KVR"), kvr);
    EXPECT_EQ(Bytes(folder_ / "TT2.KV2"), kv2);
    RescoreBoard();
    // Only the first half of the saved vector, the piece numbers, is compared here; the states
    // were already checked before rescoring.
    EXPECT_EQ(Pieces(), std::vector<int>(board.begin(), board.begin() + Pieces().size()));
}

INSTANTIATE_TEST_SUITE_P(WeekModes, TimetableFilesTest, ::testing::Values(0, 1, 2, 3));

using TimetableFileTest = TimetableFilesTest;

TEST_F(TimetableFileTest, LinesHoldThePlacedCellsInFixedColumns) {
    MakeBoard(1);
    ASSERT_EQ(WriteTimetableFile(g_baseDir, "TT1", 0), 0);
    std::istringstream kv2(Bytes(folder_ / "TT1.KV2"));
    std::string header, line;
    std::getline(kv2, header);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(header.rfind("* KAVELO/2-DATA-FILE-TYPE=", 0), 0u);
    std::getline(kv2, line);
    // The last day of the 11-day cycle is written as day 5 of week 2.
    EXPECT_EQ(line, "    ,P000000001,  5,  1,  4,  C000000001\r");
}

TEST_F(TimetableFileTest, UnknownPieceLineIsSkippedAndTheRestLoads) {
    MakeBoard(0);
    ASSERT_EQ(WriteTimetableFile(g_baseDir, "TT1", 0), 0);
    std::string bytes = Bytes(folder_ / "TT1.KVR");
    const std::size_t first = bytes.find("P000000001");
    // The replacement is also ten characters long, so the fixed columns after it stay in place.
    bytes.replace(first, 10, "P999999999");
    WriteBytes(folder_ / "TT1.KVR", bytes);
    RefreshPieceTables();
    ASSERT_EQ(ReadTimetableFile(g_baseDir, "TT1", 0), 0);
    // The altered line was the copy on day 1, period 1, so that cell stays empty while the copy on
    // day 2 loads.
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 0);
    EXPECT_EQ(GetClassCellPiece(1, 2, 3), 1);
    EXPECT_EQ(GetClassCellState(1, 2, 3), -1);
    // Piece 2 starts at period 2 on day 1; finding it at period 3 in class 3 checks both its
    // second period and its second class.
    EXPECT_EQ(GetClassCellPiece(3, 1, 3), 2);
    EXPECT_EQ(g_rebuildNeeded, 1);
    RescoreBoard();
}

// A missing and an empty file both give 1, while a file whose first line is a placement instead of
// the header gives 2.
TEST_F(TimetableFileTest, MissingEmptyOrForeignFilesAreReported) {
    MakeBoard(0);
    struct Case {
        const char* what;
        const char* bytes;  // nullptr: no file
        int result;
    } cases[] = {
        {"missing", nullptr, 1},
        {"empty", "", 1},
        {"not a data file", "    ,P000000001,  1,  1,  0,  C000000001\r\n", 2},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder_ / "TT9.KVR");
        if (c.bytes != nullptr) WriteBytes(folder_ / "TT9.KVR", c.bytes);
        EXPECT_EQ(ReadTimetableFile(g_baseDir, "TT9", 0), c.result) << c.what;
    }
}

TEST_F(TimetableFileTest, ReadOnlyOrFailedWritesKeepThePreviousFile) {
    MakeBoard(0);
    ASSERT_EQ(WriteTimetableFile(g_baseDir, "TT1", 0), 0);
    const std::string before = Bytes(folder_ / "TT1.KVR");
    // The board now differs from the saved file, so a write that got through would change the
    // bytes.
    TakePiece(1, 1, 1, 0);
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(WriteTimetableFile(g_baseDir, "TT1", 0), 1);
    g_envUpdate = 1;
    FailFileOperationAt(2);  // the new file cannot take the name
    EXPECT_EQ(WriteTimetableFile(g_baseDir, "TT1", 0), 2);
    FailFileOperationAt(0);
    EXPECT_EQ(Bytes(folder_ / "TT1.KVR"), before);
}

TEST_F(TimetableFileTest, WorkCopyShowsItsOwnProgressPhase) {
    MakeBoard(0);
    ASSERT_EQ(WriteTimetableFile(g_baseDir, "TEMP9999", 0), 0);
    ASSERT_EQ(WriteTimetableFile(g_baseDir, "TT1", 0), 0);
    // Each write reports one text, and the file name TEMP9999 selects the work copy's wording. The
    // ASSERT guards the indexing below.
    ASSERT_EQ(host_.progressTexts.size(), 2u);
    EXPECT_EQ(host_.progressTexts[0], "時間割テンプファイル保存中");
    EXPECT_EQ(host_.progressTexts[1], "時間割ファイル書き込み中");
    EXPECT_EQ(host_.openProgress, 0);
}

TEST_F(TimetableFileTest, OpenByNameChecksTheNameAndLoadsFromTheSubFolder) {
    MakeBoard(0);
    const std::vector<int> board = Pieces();
    ASSERT_EQ(WriteTimetableFile(Stored(folder_ / "SUB"), "TT1", 0), 0);
    TakePiece(1, 1, 1, 0);
    const std::vector<int> changed = ClassGrid();
    EXPECT_EQ(OpenTimetableByName("SUB", "TT1.TXT"), 0);
    // The extension is valid here, but the name is 254 + 4 = 258 characters long, which is refused
    // with message 74 instead of 73.
    EXPECT_EQ(OpenTimetableByName("SUB", std::string(254, 'A') + ".KVR"), 0);
    ASSERT_EQ(host_.shown.size(), 2u);
    EXPECT_EQ(host_.shown[0].number, 73);
    EXPECT_EQ(host_.shown[1].number, 74);
    // Refused names must leave the board as it was, including the piece just taken off.
    EXPECT_EQ(ClassGrid(), changed);
    // The file on disk is TT1.KVR, so the lookup has to ignore case; the timetable name keeps the
    // typed spelling without its extension.
    EXPECT_EQ(OpenTimetableByName("SUB", "tt1.kvr"), 1);
    EXPECT_EQ(g_timetableName, "tt1");
    EXPECT_EQ(g_timetableBuilt, 2);
    EXPECT_EQ(g_tempTimetableSaved, 1);
    EXPECT_EQ(Pieces(), board) << "loaded and rescored";
    EXPECT_EQ(GetClassCellState(1, 2, 3), -1);
    ExpectConsistent(false);
}

TEST_F(TimetableFileTest, SnapshotHoldsItsDatesAndRestoresTheClassGrid) {
    MakeBoard(3);
    SpanNode span{};
    std::memcpy(span.start, "0401", 4);
    std::memcpy(span.end, "0930", 4);
    SpanNode* savedSpan = g_currentSpan;
    // The global points at a local variable from here on, so the saved pointer has to be put back
    // before the test returns.
    g_currentSpan = &span;
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0: 126 is written as 26 and 11 as 12, giving 261209
    // with day 9.
    when.tm_year = 126;
    when.tm_mon = 11;
    when.tm_mday = 9;
    when.tm_hour = 8;
    when.tm_min = 5;
    when.tm_sec = 7;
    const std::vector<int> board = ClassGrid();
    // A read-only data set touches no file: not even a snapshot is written.
    g_envUpdate = kReadOnlyUpdate;
    const std::string path = JoinFolder(g_baseDir, "ST_TEMP.$$$");
    EXPECT_EQ(WriteTimetableSaveFileAt(path, 0, when), 1);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "ST_TEMP.$$$"));
    g_envUpdate = 1;
    ASSERT_EQ(WriteTimetableSaveFileAt(path, 0, when), 0);
    g_currentSpan = savedSpan;
    std::istringstream text(Bytes(folder_ / "ST_TEMP.$$$"));
    std::string line;
    std::getline(text, line);
    EXPECT_EQ(line, "        ,261209,080507,   , \r");
    std::getline(text, line);
    EXPECT_EQ(line, "04010930\r");
    std::getline(text, line);
    EXPECT_EQ(line, "    ,P000000001,  1,  1,  0,  C000000001\r");
    // Clears the placements so that the snapshot has to bring back both pieces and states.
    RefreshPieceTables();
    ASSERT_EQ(ReadTimetableSaveFile(0, "ST_TEMP.$$$", 0), 0);
    EXPECT_EQ(ClassGrid(), board);
    EXPECT_EQ(ReadTimetableSaveFile(0, "NONE.$$$", 0), 1);
    RescoreBoard();
}

TEST_F(TimetableFileTest, SnapshotThatCannotBeWrittenIsReportedAndKeepsTheOldOne) {
    MakeBoard(0);
    const std::string path = JoinFolder(g_baseDir, "ST_TEMP.$$$");
    ASSERT_EQ(WriteTimetableSaveFile(-1, 1, path, 0), 0);
    const std::string before = Bytes(folder_ / "ST_TEMP.$$$");
    TakePiece(1, 1, 1, 0);
    FailFileOperationAt(2);
    EXPECT_EQ(WriteTimetableSaveFile(-1, 1, path, 0), -2);
    FailFileOperationAt(0);
    EXPECT_EQ(Bytes(folder_ / "ST_TEMP.$$$"), before);
    // A target in a folder that does not exist gives the same -2 as a failed rename.
    EXPECT_EQ(WriteTimetableSaveFile(-1, 1, JoinFolder(g_baseDir, "NOFOLDER\\ST_TEMP.$$$"), 0), -2);
}

TEST_F(TimetableFileTest, SnapshotWhoseBytesTheDeviceRefusesIsReportedAndLeavesNoFile) {
    // The temporary file opens on a device that takes no bytes: every write
    // of the body fails while the opening and the renames would succeed.
    const std::filesystem::path full = "/dev/full";
    const std::filesystem::path tmp = folder_ / "ST_TEMP.$$$.TMP";
    std::error_code ec;
    if (!std::filesystem::exists(full, ec)) GTEST_SKIP() << "no device that refuses writes";
    MakeBoard(0);
    const std::string path = JoinFolder(g_baseDir, "ST_TEMP.$$$");
    ASSERT_EQ(WriteTimetableSaveFile(-1, 1, path, 0), 0);
    const std::string before = Bytes(folder_ / "ST_TEMP.$$$");
    TakePiece(1, 1, 1, 0);
    // The writer's temporary name is the target plus .TMP; opening it follows the link to the
    // device.
    std::filesystem::create_symlink(full, tmp, ec);
    if (ec) GTEST_SKIP() << "no symbolic links here";
    EXPECT_EQ(WriteTimetableSaveFile(-1, 1, path, 1), -2);
    // Read only a file: the device in its place would never end.
    ASSERT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(folder_ / "ST_TEMP.$$$")));
    EXPECT_EQ(Bytes(folder_ / "ST_TEMP.$$$"), before);
    // Looks at the link itself; a plain exists would follow it and report on the device.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(tmp)));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "ST_TEMP.$$$.BAK"));
    // The progress display must be closed on the failure path too.
    EXPECT_EQ(host_.openProgress, 0);
}

}  // namespace
}  // namespace kvr
