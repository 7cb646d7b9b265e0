// The timetable file manager's operations on the sample data set: save,
// load, delete, the work copy, sheet-change sets and exam timetables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/screen_entry.h"
#include "app_rules/sheet_change_load.h"
#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "datasets/named_file_list.h"
#include "datasets/sheet_change_head.h"
#include "datasets/span_dates.h"
#include "datasets/timetable_file_ops.h"
#include "master_model_builder.h"
#include "model_fixture.h"
#include "sheet/print_content_store.h"
#include "sheet/sheet_change_records.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

class TimetableFiles : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        FreeDataModel();
        CopySampleTo(data.path());
        fs::copy_file(std::string(KVR_SAMPLES_DIR) + "/junior-high/TEMP9999.KVR",
                      data.File("TEMP9999.KVR"));
        g_baseDir = g_spanDir = g_dataSetDir = data.path();
        g_schoolKind = kJuniorHighEdition;
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        g_prinaltoMode = 0;
        g_sheetChangeName = "temp9999";
        for (int& flag : g_sheetChanged) flag = 0;
    }
    void TearDown() override {
        FreeYearLists();
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    std::string Span() const { return SpanTimetableName(*g_currentSpan); }
    TempFolder data;
};

TEST_F(TimetableFiles, ASavedTimetableLoadsBackAndBecomesTheSpansWithItsWorkCopy) {
    ASSERT_EQ(LoadTimetable("TEMP9999.KVR"), 1);
    const std::string sample = ReadBytes(data.File("TEMP9999.KVR"));
    ASSERT_EQ(SaveTimetable("案一.kvr"), 1);
    EXPECT_EQ(Span(), "案一");
    EXPECT_EQ(ReadBytes(data.File("案一.KVR")), sample);
    ASSERT_EQ(CloseTimetableFileManager(), 1);
    EXPECT_EQ(ReadBytes(data.File("kvrkik00.dat")), "01,0401,0331,案一\r\n");

    fs::remove(data.File("TEMP9999.KVR"));
    ASSERT_EQ(LoadTimetable("案一.kvr"), 1);
    EXPECT_EQ(g_timetableName, "案一");
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), sample);
    EXPECT_TRUE(host.shown.empty());
}

// The names' bytes mean other letters in the code pages a Windows system
// may run in ("前期案" starts with 0x91, "案一" with 0x88; "表" and "ソ" end
// in 0x5C): each is written, listed and read back under its own name.
TEST_F(TimetableFiles, JapaneseNamesAreWrittenListedAndReadBackAsTyped) {
    ASSERT_EQ(LoadTimetable("TEMP9999.KVR"), 1);
    const std::string sample = ReadBytes(data.File("TEMP9999.KVR"));
    const char* const names[] = {"前期案", "案一", "表", "ソ"};
    for (const char* name : names) {
        ASSERT_EQ(SaveTimetable(std::string(name) + ".kvr"), 1) << name;
        EXPECT_EQ(ReadBytes(data.File(std::string(name) + ".KVR")), sample) << name;
    }
    std::vector<std::string> listed;
    for (const NamedFileRow& row : ListNamedFiles(data.path(), "kvr"))
        listed.push_back(row.fileName);
    for (const char* name : names) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), std::string(name) + ".KVR"), listed.end())
            << name;
        ASSERT_EQ(LoadTimetable(std::string(name) + ".kvr"), 1) << name;
        EXPECT_EQ(g_timetableName, name);
    }
    ASSERT_EQ(DeleteTimetable("前期案.kvr"), 1);
    EXPECT_FALSE(Exists(data.File("前期案.KVR")));
    EXPECT_TRUE(host.shown.empty());
}

// A timetable's backup is its name with ".BAK", as a data file's is: a
// name of a data file in the folder, or of a kind's data file that is not
// there, in letters of any case, is refused before anything is written, so
// that no backup serves two files.
TEST_F(TimetableFiles, ANameOfADataFileIsRefusedAndNothingIsWritten) {
    ASSERT_EQ(SaveTimetable("plan"), 1);
    const std::string classes = ReadBytes(data.File("KVRCLAB0.DAT"));
    auto timetables = [&] {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(data.path()))
            count += entry.path().extension() == ".KVR" ? 1 : 0;
        return count;
    };
    const int before = timetables();
    for (const char* name : {"KVRCLAB0", "kvrclab0.kvr", "KVRPRN1-000", "KvrCrsB0", "KVRATRB2"}) {
        host.shown.clear();
        EXPECT_EQ(SaveTimetable(name), 0) << name;
        ASSERT_EQ(host.shown.size(), 1u) << name;
        EXPECT_NE(host.shown[0].text.find("データファイルの名前"), std::string::npos) << name;
        EXPECT_EQ(Span(), "plan");
    }
    EXPECT_EQ(timetables(), before);
    EXPECT_FALSE(Exists(data.File("KVRCLAB0.BAK")));
    EXPECT_EQ(ReadBytes(data.File("KVRCLAB0.DAT")), classes);
    // A name that only begins as one is a name of its own.
    EXPECT_EQ(SaveTimetable("KVRCLAB0-2"), 1);
}

TEST_F(TimetableFiles, AMissingOrDamagedTimetableIsToldAndChangesNothing) {
    ASSERT_EQ(SaveTimetable("keep"), 1);
    const std::string work = ReadBytes(data.File("TEMP9999.KVR"));
    WriteBytes(data.File("bad.KVR"), "not a timetable\r\n");
    for (const char* name : {"bad.kvr", "gone.kvr"}) {
        host.shown.clear();
        EXPECT_EQ(LoadTimetable(name), 0) << name;
        ASSERT_EQ(host.shown.size(), 1u) << name;
        EXPECT_EQ(Span(), "keep");
        EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), work);
    }
}

// The board's cells, by the grid's piece rows.
std::vector<int> ClassCells() {
    std::vector<int> cells;
    for (int cls = 1; cls <= g_classCount; ++cls)
        for (int day = 1; day <= g_daysPerCycle; ++day)
            for (int period = 1; period <= g_periodsPerDay; ++period)
                cells.push_back(GetClassCellPiece(cls, day, period));
    return cells;
}

// A timetable saved before a piece was deleted loads without it, as a normal
// load: the work copy (kept under a name first, as it held work of its own)
// holds what the board shows, so the rebuild after the next master-data
// edit shows the same board and a save writes it.
TEST_F(TimetableFiles, ALoadThatSkipsLinesWritesTheWorkCopyItShows) {
    ASSERT_EQ(LoadTimetable("TEMP9999.KVR"), 1);
    ASSERT_EQ(SaveTimetable("before"), 1);
    std::string old = ReadBytes(data.File("before.KVR"));
    const std::size_t line = old.find("\r\n    ,P") + 2;
    old.replace(line + 5, 10, "P999999998");
    WriteBytes(data.File("old.KVR"), old);
    // Work of the user's that no named timetable holds.
    std::string work = ReadBytes(data.File("TEMP9999.KVR"));
    work.erase(work.rfind("\r\n    ,", work.size() - 3) + 2);
    WriteBytes(data.File("TEMP9999.KVR"), work);
    g_timetableUnsaved = 1;

    host.shown.clear();
    ASSERT_EQ(LoadTimetable("old.kvr"), 1);
    EXPECT_EQ(ReadBytes(data.File("未保存作業01.KVR")), work);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_NE(host.shown[1].text.find("の 1 行 (全 "), std::string::npos);
    EXPECT_EQ(host.shown[1].text.find("書き換えていません"), std::string::npos);
    EXPECT_EQ(ReadBytes(data.File("old.KVR")), old);
    const std::vector<int> shown = ClassCells();
    std::string placed = old;
    placed.erase(line, old.find("\r\n", line) + 2 - line);
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), placed);

    g_rebuildNeeded = 3;
    EnterScreenType(SCREEN_ALL_CLASSES_TIMETABLE);
    EXPECT_EQ(ClassCells(), shown);
    ASSERT_EQ(SaveTimetable("after"), 1);
    EXPECT_EQ(ReadBytes(data.File("after.KVR")), ReadBytes(data.File("TEMP9999.KVR")));
}

TEST_F(TimetableFiles, AFailedSaveLeavesTheSpansTimetableAsItWas) {
    ASSERT_EQ(SaveTimetable("first"), 1);
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(SaveTimetable("second"), 0);
    EXPECT_EQ(Span(), "first");
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].number, 2);
}

TEST_F(TimetableFiles, ReadOnlyLoadsWithoutAWorkCopy) {
    ASSERT_EQ(SaveTimetable("ro"), 1);
    const std::string work = ReadBytes(data.File("TEMP9999.KVR"));
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(LoadTimetable("ro.kvr"), 1);
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), work);
}

// Read-only, the manager's close leaves the span list file alone and says
// nothing about it, after a load or a cancel alike.
TEST_F(TimetableFiles, ReadOnlyCloseWritesNoSpanListAndSaysNothing) {
    const std::string list = ReadBytes(data.File("kvrkik00.dat"));
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(LoadTimetable("TEMP9999.kvr"), 1);
    host.shown.clear();
    EXPECT_EQ(CloseTimetableFileManager(), 1);
    EXPECT_EQ(CloseTimetableFileManager(), 1);
    EXPECT_TRUE(host.shown.empty()) << host.shown[0].text;
    EXPECT_EQ(ReadBytes(data.File("kvrkik00.dat")), list);
}

// Every mode's dialog title, its question and the question's caption.
TEST_F(TimetableFiles, EachModeHasItsTitleQuestionAndCaption) {
    const char* const kDelete = "削除してもよろしいですか。";
    const char* const kWrite = "データの書込をしてもよろしいですか。";
    const char* const kRead = "データの読込をしてもよろしいですか。";
    struct Case {
        const char* title;
        const char* caption;
        const char* question;
    } const cases[] = {
        {"時間割削除", "時間割削除", kDelete},
        {"時間割保存", "時間割保存", kWrite},
        {"時間割読込", "時間割読込", kRead},
        {"ＳＰＵファイル削除", "ＳＰＵファイル削除", kDelete},
        {"ＳＰＵファイル保存", "ＳＰＵファイル保存", kWrite},
        {"ＳＰＵファイル読込", "ＳＰＵファイル読込", kRead},
        {"試験時間割ファイル削除", "試験ファイル削除", kDelete},
        {"試験時間割ファイル保存", "試験ファイル保存", kWrite},
        {"試験時間割ファイル読込", "試験ファイル読込", kRead},
        {"期間時間割対象変更", "期間時間割対象変更", nullptr},
        {"期間時間割対象変更", "期間時間割対象変更", nullptr},
    };
    for (int mode = 0; mode < static_cast<int>(std::size(cases)); ++mode) {
        const Case& c = cases[mode];
        EXPECT_STREQ(TimetableModeTitle(mode), c.title) << mode;
        EXPECT_STREQ(TimetableModeCaption(mode), c.caption) << mode;
        if (c.question != nullptr) {
            EXPECT_STREQ(TimetableModeQuestion(mode), c.question) << mode;
        }
    }
}

TEST_F(TimetableFiles, DeletingTheSpansTimetableGivesItTheFirstLeftOrNone) {
    ASSERT_EQ(SaveTimetable("b"), 1);
    ASSERT_EQ(SaveTimetable("c"), 1);
    ASSERT_EQ(DeleteTimetable("b.kvr"), 1);  // not the span's: unchanged
    EXPECT_EQ(Span(), "c");
    EXPECT_FALSE(Exists(data.File("b.KVR")));
    ASSERT_EQ(DeleteTimetable("C.KVR"), 1);
    EXPECT_EQ(Span(), "TEMP9999");
    EXPECT_EQ(DeleteTimetable("temp9999.kvr"), 0);
    EXPECT_EQ(host.shown.back().number, 7);
    fs::remove(data.File("TEMP9999.KVR"));
    ASSERT_EQ(SaveTimetable("d"), 1);
    ASSERT_EQ(DeleteTimetable("d"), 1);
    EXPECT_EQ(Span(), "");
}

TEST_F(TimetableFiles, NamesAreRefusedBeforeAnyQuestion) {
    struct Case {
        std::string name;
        int mode;
        int message;
    };
    const Case cases[] = {
        {std::string(257, 'a'), kSaveTimetable, 70},
        {"", kSaveTimetable, 107},
        {" a", kSaveTimetable, 107},
        {"Temp9999.spu", kDeleteSheetChanges, 7},
        {"TEMP9999.KVR", kDeleteTimetable, 7},
        {"TEMP9999.KVR", kLoadTimetable, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckTypedName(c.name, c.mode), c.message) << c.name;
    EXPECT_EQ(SaveTimetable("x.txt"), 0);
    EXPECT_EQ(host.shown.back().number, 69);
    EXPECT_EQ(SaveSheetChanges("x.txt"), 0);
    EXPECT_EQ(host.shown.back().number, 116);
    // Named after this test's own folder, so that no other run's file beside
    // it can stand in for an escaped save.
    const std::string outside = fs::path(data.path()).filename().string();
    EXPECT_EQ(SaveTimetable("..\\" + outside + ".kvr"), 0);
    EXPECT_FALSE(Exists(data.File("../" + outside + ".KVR")));
    EXPECT_FALSE(Exists(data.File("../" + outside + ".kvr")));
}

TEST_F(TimetableFiles, ASheetChangeSetIsCopiedFromTheWorkSetForChangedSheets) {
    WriteBytes(data.File("temp9999.SPU"), "head\r\n");
    WriteBytes(data.File("temp9999.SP2"), "changed two\r\n");
    WriteBytes(data.File("old.SP2"), "old two\r\n");
    WriteBytes(data.File("old.SP3"), "old three\r\n");
    g_sheetChangeName = "old";
    g_sheetChanged[2] = 1;
    ASSERT_EQ(SaveSheetChanges("new.spu"), 1);
    EXPECT_EQ(ReadBytes(data.File("new.SPU")), "head\r\n");
    EXPECT_EQ(ReadBytes(data.File("new.SP2")), "changed two\r\n");
    EXPECT_EQ(ReadBytes(data.File("new.SP3")), "old three\r\n");
    EXPECT_FALSE(Exists(data.File("new.SP1")));
    EXPECT_EQ(g_sheetChangeName, "new");
    EXPECT_EQ(g_sheetChanged[2], 0);

    // A copy that cannot be written fails, says so and keeps the flags.
    g_sheetChanged[3] = 1;
    WriteBytes(data.File("temp9999.SP3"), "changed three\r\n");
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(SaveSheetChanges("newer.spu"), 0);
    EXPECT_EQ(host.shown.back().text, "ＳＰＵファイルが保存できませんでした。");
    EXPECT_EQ(g_sheetChanged[3], 1);
    EXPECT_EQ(g_sheetChangeName, "new");

    g_envUpdate = 0;
    ASSERT_EQ(DeleteSheetChanges("new.spu"), 1);
    for (const char* name : {"new.SPU", "new.SP2", "new.SP3"})
        EXPECT_FALSE(Exists(data.File(name)));
}

TEST_F(TimetableFiles, TheWorkHeadNamesTheTimetableAndGoesWithTheSavedSet) {
    g_timetableName = "案一";
    g_currentScreenType = 502;
    g_sheetChanged[2] = 1;
    ASSERT_EQ(WriteWorkSheetChanges(502), 0);
    const std::string head = ReadBytes(data.File("TEMP9999.SPU"));
    EXPECT_EQ(head.substr(head.find("\r\n") + 2), "案一");
    EXPECT_TRUE(Exists(data.File("TEMP9999.SP2")));

    ASSERT_EQ(SaveSheetChanges("saved.spu"), 1);
    EXPECT_EQ(ReadBytes(data.File("saved.SPU")), head);
    std::string named;
    EXPECT_EQ(CheckSheetChangeFiles(data.path(), "saved", 2, &named), 0);
    EXPECT_EQ(named, "案一");

    // The select list's put-aside writes the head through the same writer.
    fs::remove(data.File("TEMP9999.SPU"));
    InstallSheetChangeHeadWriter();
    EXPECT_EQ(PutSheetChangesAside(2), 0);
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.SPU")), head);
    g_writeSheetChangeHead = nullptr;

    // Read-only: nothing is written and the caller is told.
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(WriteSheetChangeHead(data.path(), "other"), 1);
    EXPECT_FALSE(Exists(data.File("other.SPU")));
    g_envUpdate = 0;
    g_currentScreenType = -1;
}

TEST_F(TimetableFiles, CellMarksAreClearedForTheRowsOfTheSheetsKind) {
    auto mark = [](int row) -> int& { return g_printEditIndex[GridIndex(row, 1, 1) - 1]; };
    ASSERT_GE(g_classCount, 2);
    mark(1) = 3;
    mark(2) = 4;
    g_printEditStyle[GridIndex(1, 1, 1) - 1] = 0x21;
    ClearSheetCellMarks(999);  // no sheet
    EXPECT_EQ(mark(1), 3);
    ClearSheetCellMarks(510);
    EXPECT_EQ(mark(1), 0);
    EXPECT_EQ(mark(2), 0);
    EXPECT_EQ(g_printEditStyle[GridIndex(1, 1, 1) - 1], 0);

    // A set saved with no screen open takes the edits with it: the marks go.
    mark(1) = 3;
    g_printContentEditCount = 2;
    g_currentScreenType = -1;
    WriteBytes(data.File("temp9999.SPU"), "head\r\n");
    ASSERT_EQ(SaveSheetChanges("kept.spu"), 1);
    EXPECT_EQ(mark(1), 0);
    EXPECT_EQ(g_printContentEditCount, 0);
}

TEST_F(TimetableFiles, AnExamTimetableIsReplacedOnlyWhenBothFilesRead) {
    ASSERT_EQ(SaveExamTimetable("ex1.skn"), 1);
    EXPECT_TRUE(Exists(data.File("ex1.SKN")));
    EXPECT_TRUE(Exists(data.File("ex1.SKD")));
    ASSERT_EQ(LoadExamTimetable("ex1"), 1);
    EXPECT_EQ(LoadExamTimetable("none.skn"), 0);
    ASSERT_EQ(DeleteExamTimetable("ex1.skn"), 1);
    EXPECT_FALSE(Exists(data.File("ex1.SKN")));
}

}  // namespace
}  // namespace kvr::test

namespace kvr::test {
namespace {

bool CurriculumInputOpen(int type) {
    return type == 803;
}

TEST_F(TimetableFiles, ACurriculumScreenKeepsTheTimetableFromChanging) {
    EXPECT_EQ(RefuseWhileCurriculumOpen(), 0);
    g_isScreenTypeOpen = CurriculumInputOpen;
    EXPECT_EQ(RefuseWhileCurriculumOpen(), 803);
    g_isScreenTypeOpen = nullptr;
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "予実の実績入力画面を閉じてください。");
}

TEST_F(TimetableFiles, TwoChangedSheetsAskTwiceAndTheFirstNoEnds) {
    g_sheetChanged[2] = g_sheetChanged[5] = 1;
    EXPECT_TRUE(ConfirmUnsavedSheetChanges());  // outside the Prinalto mode nothing is asked
    EXPECT_TRUE(host.shown.empty());
    g_prinaltoMode = 1;
    host.answers = {true, true};
    EXPECT_TRUE(ConfirmUnsavedSheetChanges());
    EXPECT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[0].text,
              "変更データがＳＰＵファイルに保存されていません。時間割を読込んでもよろしいですか。");
    host.shown.clear();
    host.answers = {false};
    EXPECT_FALSE(ConfirmUnsavedSheetChanges());
    EXPECT_EQ(host.shown.size(), 1u);
    g_prinaltoMode = 0;
}

// SPUﾌｧｲﾙ読込 with the Prinalto 全クラス（横）sheet open and an edit of it
// not saved, which the teacher agreed to discard: the loaded set's edit
// takes its place in memory at once, and the discarded one never reaches
// the work set afterwards.
TEST_F(TimetableFiles, ALoadedSheetChangeSetReplacesTheOpenSheetsEdits) {
    ASSERT_EQ(ReadTimetableFile(g_dataSetDir, "TEMP9999", 0), 0);
    const auto firstLesson = [](int cls) {
        for (int day = 1; day <= g_daysPerCycle; ++day)
            for (int period = 1; period <= g_periodsPerDay; ++period)
                if (GetClassCellPiece(cls, day, period) != 0) return std::pair{day, period};
        return std::pair{0, 0};
    };
    const auto [savedDay, savedPeriod] = firstLesson(1);
    const auto [droppedDay, droppedPeriod] = firstLesson(2);
    ASSERT_GT(savedDay, 0);
    ASSERT_GT(droppedDay, 0);
    const auto edit = [](int cls, int day, int period, const std::string& text) {
        PrintContentStore::Clear();
        ClearSheetCellMarks(510);
        ASSERT_EQ(PrintContentStore::Add(1, {0, 1, 1, cls, 'C', day, period}, {text}), 1);
        ApplyPrintContentEdit(4, cls, day, period, 1, 0, {});
    };
    const auto mark = [](int cls, int day, int period) {
        return g_printEditIndex[GridIndex(cls, day, period) - 1];
    };
    const auto holds = [](const std::string& text) {
        for (int r = 0; r < BlockLineCount(1); ++r)
            if (PrintContentStore::Line(1, r).find(text) != std::string::npos) return true;
        return false;
    };
    edit(1, savedDay, savedPeriod, "保存した修正");
    ASSERT_EQ(WriteSheetChangeHead(data.path(), "saved"), 0);
    ASSERT_EQ(WriteSheetChangeFile(data.path(), "saved", 1), 0);

    g_prinaltoMode = 1;
    g_currentScreenType = SCREEN_PRINALTO_ALL_CLASSES_H;
    edit(2, droppedDay, droppedPeriod, "捨てる修正");
    g_sheetChanged[1] = 1;
    ASSERT_EQ(PutSheetChangesAside(1), 0);
    ASSERT_EQ(mark(2, droppedDay, droppedPeriod), 1);

    ASSERT_EQ(RunTimetableFileOperation(kLoadSheetChanges, "saved.spu"), 1);
    EXPECT_EQ(g_sheetChangeName, "saved");
    EXPECT_EQ(g_sheetChanged[1], 0);
    ASSERT_EQ(PrintContentStore::Count(), 1);
    EXPECT_TRUE(holds("保存した修正"));
    EXPECT_EQ(mark(1, savedDay, savedPeriod), 1);
    EXPECT_EQ(mark(2, droppedDay, droppedPeriod), 0);

    // The next edit of the sheet puts the work set aside without the
    // discarded one.
    g_sheetChanged[1] = 1;
    ASSERT_EQ(PutSheetChangesAside(1), 0);
    const std::string work = ReadBytes(data.File("TEMP9999.SP1"));
    EXPECT_EQ(work.find("捨てる修正"), std::string::npos);
    EXPECT_NE(work.find("保存した修正"), std::string::npos);

    // Without a printed sheet open the name alone changes.
    g_currentScreenType = SCREEN_ALL_CLASSES_TIMETABLE;
    g_sheetChanged[1] = 0;
    ASSERT_EQ(RunTimetableFileOperation(kLoadSheetChanges, "saved.spu"), 1);
    EXPECT_EQ(PrintContentStore::Count(), 1);
    g_currentScreenType = -1;
    g_prinaltoMode = 0;
}

}  // namespace
}  // namespace kvr::test
