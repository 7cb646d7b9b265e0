// The timetable chosen at start-up is placed and written back as the work
// copy only when the kinds it names (classes, pieces) loaded whole and the
// file read whole. Otherwise the user is told, the board keeps what could be
// placed (nothing when a kind or the file is missing in part), and the
// timetable file and the work copy keep their bytes, start after start.
// After a refused load no close or save writes either of them from the
// empty board until a whole data set is loaded again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "construction/auto_create.h"
#include "construction/board_closing.h"
#include "construction/board_state.h"
#include "construction/console_operations.h"
#include "construction/partner_placement.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "datasets/data_set_choice.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/work_copy_guard.h"
#include "master_model_builder.h"
#include "model_fixture.h"
#include "placed_cells.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

constexpr char kChosen[] = "案一.KVR";
constexpr char kEarlier[] = "旧案.KVR";
constexpr int kSamplePlacements = 167;

// The n-th record line (from 1) of a timetable file: where it starts and
// its length without the line end.
std::size_t LineStart(const std::string& bytes, int n) {
    std::size_t at = 0;
    for (int line = 0; line < n; ++line) at = bytes.find('\n', at) + 1;
    return at;
}

std::string g_failingName;
int g_reads = 0;
int g_openings = 0;
// Reading the chosen timetable fails at the second block of its third
// opening: the start compares the work copy with every named timetable (the
// first), checks the chosen file's header (the second), then places its
// lines and fails in the middle of them.
bool FailSecondRead(FileOp op, std::string_view path) {
    if (path.find(g_failingName) == std::string_view::npos) return true;
    if (op == FileOp::kOpenRead) {
        ++g_openings;
        g_reads = 0;
    }
    return op != FileOp::kRead || g_openings != 3 || ++g_reads != 2;
}

class StartupTimetable : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        Prepare();
    }
    // The sample data set with the chosen timetable and a work copy.
    void Prepare() {
        SetFileOpHook(nullptr);
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        for (const auto& entry : fs::directory_iterator(data.path())) fs::remove(entry.path());
        CopySampleTo(data.path());
        sample = ReadBytes(std::string(KVR_SAMPLES_DIR) + "/junior-high/TEMP9999.KVR");
        WriteBytes(data.File(kChosen), sample);
        // A work copy of its own, so that a rewrite of it shows.
        workCopy = sample.substr(0, LineStart(sample, 12));
        WriteBytes(data.File("TEMP9999.KVR"), workCopy);
        // Saved under a name as well: the work copy holds no unsaved work.
        WriteBytes(data.File(kEarlier), workCopy);
        g_prinaltoMode = 0;
    }
    void TearDown() override {
        SetFileOpHook(nullptr);
        ForgetKeptBackWorkCopy();
        g_startupTimetableName.clear();
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    // The program's start on the folder, with the chosen timetable.
    int Start() {
        FreeDataModel();
        g_schoolKind = kJuniorHighEdition;
        g_baseDir = g_spanDir = g_dataSetDir = data.path();
        if (LoadStartupDataSet() != 1) return -1;
        g_startupTimetableName = kChosen;
        return LoadStartupTimetable();
    }
    // A start that keeps nothing under a name of its own and tells nothing.
    void ExpectSilentStart(const char* notKept) {
        host.shown.clear();
        ASSERT_EQ(Start(), 1);
        EXPECT_EQ(Told(), "");
        EXPECT_FALSE(Exists(data.File(notKept)));
    }
    std::string Told() const {
        std::string told;
        for (const auto& shown : host.shown) told += shown.text + "\n";
        return told;
    }
    // The user's edit of the board, then every way the program writes it:
    // a board's closing, the console's leaving, a save under the chosen
    // name and under a new one. What the user was told, in order.
    std::string CloseAndSave() {
        host.shown.clear();
        for (int round = 0; round < 2; ++round) {
            g_timetableModified = 1;
            SaveWorkTimetableOnClose();
            g_timetableModified = 1;
            EXPECT_TRUE(SaveWorkCopyOnLeave(data.path()));
        }
        g_timetableModified = 1;
        EXPECT_TRUE(SaveWorkCopyOnLeave(data.path()));
        RunTimetableFileOperation(kSaveTimetable, kChosen);
        RunTimetableFileOperation(kSaveTimetable, "新案.KVR");
        return Told();
    }
    // A run that ends with work in the work copy and in no named timetable:
    // the chosen timetable with a lesson taken off on the console. The
    // placements the board held when the run ended.
    int LeaveUnsavedWork() {
        EXPECT_EQ(Start(), 1);
        for (int cls = 1; cls <= g_classCount; ++cls) {
            const int piece = GetClassCellPiece(cls, 1, 1);
            if (piece <= 0) continue;
            EXPECT_EQ(TakePieceWithPartner(piece, 1, 1, 0), 0);
            g_timetableModified = 1;
            EXPECT_TRUE(SaveWorkCopyOnLeave(data.path()));
            EXPECT_TRUE(WorkCopyHoldsUnsavedWork());
            return PlacedClassCells();
        }
        ADD_FAILURE() << "no placed piece on day 1, period 1";
        return 0;
    }
    TempFolder data;
    std::string sample;
    std::string workCopy;
};

TEST_F(StartupTimetable, AWholeTimetableIsPlacedAndBecomesTheWorkCopySilently) {
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(PlacedClassCells(), kSamplePlacements);
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), sample);
    EXPECT_EQ(Told(), "");
}

// A timetable refused whole leaves the work copy as it was; one placed in
// part is a load like any other: the work copy holds what the board shows,
// for the rebuild after the next master-data edit to read back. The chosen
// file is never rewritten.
TEST_F(StartupTimetable, ATimetableThatCannotBePlacedWholeIsToldAndItsFileKept) {
    struct Case {
        const char* name;
        std::function<void(const TempFolder& data, const std::string& sample)> damage;
        const char* told;      // a part of what the user is told
        int placed;            // placements on the board
        bool partial = false;  // placed in part: the work copy holds what was placed
    };
    const Case cases[] = {
        {"missing piece file",
         [](const TempFolder& data, const std::string&) { fs::remove(data.File("KVRPIEB0.DAT")); },
         "KVRPIEB0.DAT", 0},
        {"damaged class file",
         [](const TempFolder& data, const std::string&) {
             std::string bytes = ReadBytes(data.File("KVRCLAB0.DAT"));
             bytes[26] = 'Z';
             WriteBytes(data.File("KVRCLAB0.DAT"), bytes);
         },
         "KVRCLAB0.DAT", 0},
        {"unknown pieces",
         [](const TempFolder& data, const std::string& sample) {
             std::string bytes = sample;
             for (const int n : {3, 40, 160})
                 bytes.replace(LineStart(bytes, n) + 5, 10, "P999999998");
             WriteBytes(data.File(kChosen), bytes);
         },
         "3 行", kSamplePlacements - 3, true},
        {"read error mid-file",
         [](const TempFolder&, const std::string&) {
             g_failingName = kChosen;
             g_reads = g_openings = 0;
             SetFileOpHook(FailSecondRead);
         },
         "エラー", 0},
        {"truncated line",
         [](const TempFolder& data, const std::string& sample) {
             std::string bytes = sample;
             const std::size_t start = LineStart(bytes, 80);
             bytes.erase(start + 12, bytes.find('\r', start) - start - 12);
             WriteBytes(data.File(kChosen), bytes);
         },
         "1 行", kSamplePlacements - 1, true},
        {"cut at the end",
         [](const TempFolder& data, const std::string& sample) {
             WriteBytes(data.File(kChosen), sample.substr(0, sample.size() - 20));
         },
         "行の途中", kSamplePlacements - 1, true},
    };
    ASSERT_GT(sample.size(), kReadBlock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        c.damage(data, sample);
        const std::string chosen = ReadBytes(data.File(kChosen));
        // Two starts: the second finds the files as the first left them.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            host.shown.clear();
            g_reads = g_openings = 0;
            EXPECT_EQ(Start(), 1);
            EXPECT_NE(Told().find(c.told), std::string::npos) << Told();
            EXPECT_EQ(PlacedClassCells(), c.placed);
            EXPECT_EQ(ReadBytes(data.File(kChosen)), chosen);
            // The work copy held nothing unsaved: nothing is kept of it.
            EXPECT_FALSE(Exists(data.File("未保存作業01.KVR")));
            if (c.partial) {
                EXPECT_EQ(CrLfLines(ReadBytes(data.File("TEMP9999.KVR"))).size(),
                          static_cast<std::size_t>(c.placed) + 1);
                continue;
            }
            EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), workCopy);
            EXPECT_FALSE(Exists(data.File("TEMP9999.BAK")));
        }
    }
}

TEST_F(StartupTimetable, AfterARefusedLoadNoCloseOrSaveWritesTheTimetable) {
    struct Case {
        const char* name;
        std::function<void(const TempFolder& data)> damage;
        const char* reason;  // a part of what the user is told
    };
    const Case cases[] = {
        {"missing piece file",
         [](const TempFolder& data) { fs::remove(data.File("KVRPIEB0.DAT")); }, "KVRPIEB0.DAT"},
        {"damaged class file",
         [](const TempFolder& data) {
             std::string bytes = ReadBytes(data.File("KVRCLAB0.DAT"));
             bytes[26] = 'Z';
             WriteBytes(data.File("KVRCLAB0.DAT"), bytes);
         },
         "KVRCLAB0.DAT"},
        {"read error mid-file",
         [](const TempFolder&) {
             g_failingName = kChosen;
             g_reads = g_openings = 0;
             SetFileOpHook(FailSecondRead);
         },
         "エラー"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        c.damage(data);
        ASSERT_EQ(Start(), 1);
        ASSERT_EQ(PlacedClassCells(), 0);
        SetFileOpHook(nullptr);
        const std::string told = CloseAndSave();
        // Told once for the closes and again for each save asked for.
        const std::string kHeld = "時間割は書き込みません";
        std::size_t times = 0;
        for (std::size_t at = told.find(kHeld); at != std::string::npos;
             at = told.find(kHeld, at + 1))
            ++times;
        EXPECT_EQ(times, 3u) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_EQ(told.find("TEMP9999が書き込めませんでした"), std::string::npos) << told;
        EXPECT_EQ(ReadBytes(data.File(kChosen)), sample);
        EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), workCopy);
        EXPECT_FALSE(Exists(data.File("新案.KVR")));
        EXPECT_FALSE(Exists(data.File("TEMP9999.BAK")));

        // Mended and started again, the same closes write as always.
        Prepare();
        ASSERT_EQ(Start(), 1);
        ASSERT_EQ(PlacedClassCells(), kSamplePlacements);
        EXPECT_EQ(CloseAndSave(), "");
        EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), sample);
        EXPECT_EQ(ReadBytes(data.File("新案.KVR")), sample);
    }
}

// The last run handed work on to the work copy and no named timetable holds
// it: the start-up keeps it under a new name, says which, and then loads the
// chosen timetable. Scores that differ are no work; a span's timetable holds
// work as well; when the copy cannot be made nothing is loaded over it.
TEST_F(StartupTimetable, UnsavedWorkInTheWorkCopyIsKeptUnderANameBeforeTheLoad) {
    fs::remove(FsPath(data.File(kEarlier)));
    ASSERT_EQ(Start(), 1);
    EXPECT_NE(Told().find("「未保存作業01」として保存しました"), std::string::npos) << Told();
    EXPECT_EQ(ReadBytes(data.File("未保存作業01.KVR")), workCopy);
    EXPECT_EQ(PlacedClassCells(), kSamplePlacements);
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), sample);
    // The next start finds the work copy saved as the chosen timetable.
    ExpectSilentStart("未保存作業02.KVR");

    // Another score of a placed piece is no change of the user's.
    Prepare();
    fs::remove(FsPath(data.File(kEarlier)));
    std::string rescored = sample;
    const std::size_t line = LineStart(rescored, 5);
    ASSERT_EQ(rescored.substr(line + 24, 3), "  0");
    rescored.replace(line + 24, 3, " 12");
    WriteBytes(data.File("TEMP9999.KVR"), rescored);
    ExpectSilentStart("未保存作業01.KVR");

    // A work copy that is the timetable of a span is saved.
    Prepare();
    fs::remove(FsPath(data.File(kEarlier)));
    WriteBytes(data.File("kvrkik00.dat"), "01,0401,0331,\r\n02,0401,0930,秋案\r\n");
    fs::create_directories(data.File("04010930"));
    WriteBytes(data.File("04010930/秋案.KVR"), workCopy);
    g_baseDir = g_spanDir = g_dataSetDir = data.path();
    ASSERT_EQ(LoadCalendarData(), 1);
    ExpectSilentStart("未保存作業01.KVR");
    FreeYearLists();
}

// The folder refuses every copy of the work copy under a name of its own.
void RefuseKeptCopies() {
    g_failingName = "未保存作業";
    SetFileOpHook([](FileOp op, std::string_view path) {
        return op != FileOp::kOpenWrite || path.find(g_failingName) == std::string_view::npos;
    });
}

// A work copy holding the last run's work that cannot be kept under a name
// is what the start shows, and the chosen timetable is not loaded. No board
// writes over it until it is kept (tried again before each write), saved
// under a name or let go: an automatic run and the console's leaving keep
// it, and the leaving after the folder takes the copy keeps it first.
TEST_F(StartupTimetable, AWorkCopyThatCannotBeKeptIsShownAndNeverWrittenOverUnasked) {
    const int workPlacements = LeaveUnsavedWork();
    const std::string workCopy = ReadBytes(data.File("TEMP9999.KVR"));
    RefuseKeptCopies();
    host.shown.clear();
    ASSERT_EQ(Start(), 1);
    EXPECT_NE(Told().find("時間割「案一」は読み込まず"), std::string::npos) << Told();
    EXPECT_NE(Told().find("画面には作業中の時間割 TEMP9999 を出します"), std::string::npos);
    EXPECT_EQ(PlacedClassCells(), workPlacements);
    EXPECT_EQ(g_timetableName, "TEMP9999");
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), workCopy);
    EXPECT_FALSE(Exists(data.File("未保存作業01.KVR")));
    EXPECT_TRUE(WorkCopyKeptBack());

    // 自動作成, then 終了 on the console; the teacher keeps the work copy.
    g_autoCreateOption = 1;
    ASSERT_EQ(RunAutoCreate(0), 0);
    ASSERT_GT(PlacedClassCells(), workPlacements);
    g_timetableModified = 1;
    host.shown.clear();
    host.answers = {false};
    EXPECT_TRUE(SaveWorkCopyOnLeave(data.path()));
    EXPECT_NE(Told().find(kKeptBackQuestion), std::string::npos) << Told();
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), workCopy);
    // The console's window closing after its 終了 is the same leaving: it
    // asks nothing more and writes nothing.
    host.shown.clear();
    host.answers = {true};
    EXPECT_TRUE(SaveWorkCopyOnLeave(data.path()));
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), workCopy);
    // A load is refused and leaves the board as it is.
    const int shown = PlacedClassCells();
    EXPECT_EQ(RunTimetableFileOperation(kLoadTimetable, kChosen), 0);
    EXPECT_EQ(PlacedClassCells(), shown);
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), workCopy);
    // Leaving the program offers to save it.
    EXPECT_TRUE(ShouldOfferWorkCopySave());

    // The folder takes the copy now: the next leaving keeps it first.
    SetFileOpHook(nullptr);
    g_timetableModified = 1;
    host.shown.clear();
    EXPECT_TRUE(SaveWorkCopyOnLeave(data.path()));
    EXPECT_NE(Told().find("「未保存作業01」として保存しました"), std::string::npos) << Told();
    EXPECT_EQ(Told().find(kKeptBackQuestion), std::string::npos);
    EXPECT_EQ(ReadBytes(data.File("未保存作業01.KVR")), workCopy);
    EXPECT_NE(ReadBytes(data.File("TEMP9999.KVR")), workCopy);
    EXPECT_FALSE(WorkCopyKeptBack());
}

// The two other ends of a kept-back work copy: the teacher saves what the
// start shows under a name, or answers that the work copy may go. Either
// way the next leaving writes without asking again.
TEST_F(StartupTimetable, AKeptBackWorkCopySavedUnderANameOrLetGoIsWrittenOver) {
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "saved under a name" : "let go");
        Prepare();
        LeaveUnsavedWork();
        const std::string workCopy = ReadBytes(data.File("TEMP9999.KVR"));
        RefuseKeptCopies();
        ASSERT_EQ(Start(), 1);
        if (save) {
            ASSERT_EQ(RunTimetableFileOperation(kSaveTimetable, "残す案.KVR"), 1);
            // The board was the work copy: the named timetable holds its work.
            EXPECT_FALSE(WorkCopyHoldsUnsavedWork());
        }
        g_autoCreateOption = 1;
        ASSERT_EQ(RunAutoCreate(0), 0);
        g_timetableModified = 1;
        host.shown.clear();
        host.answers = {true};
        EXPECT_TRUE(SaveWorkCopyOnLeave(data.path()));
        EXPECT_EQ(Told().find(kKeptBackQuestion) != std::string::npos, !save) << Told();
        EXPECT_NE(ReadBytes(data.File("TEMP9999.KVR")), workCopy);
        EXPECT_FALSE(WorkCopyKeptBack());
        host.shown.clear();
        g_timetableModified = 1;
        EXPECT_TRUE(SaveWorkCopyOnLeave(data.path()));
        EXPECT_EQ(Told(), "");
        EXPECT_FALSE(Exists(data.File("未保存作業01.KVR")));
    }
}

}  // namespace
}  // namespace kvr::test
