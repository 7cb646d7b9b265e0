// The timetable file manager's operations on the sample data set: save,
// load, delete, the work copy, sheet-change sets and exam timetables.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/screen_entry.h"
#include "app_rules/startup_loader.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "datasets/span_dates.h"
#include "datasets/timetable_file_ops.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

class TimetableFiles : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        FreeDataModel();
        CopySampleTo(data.path());
        fs::copy_file(KVR_SAMPLES_DIR "/junior-high/TEMP9999.KVR", data.File("TEMP9999.KVR"));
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
    ASSERT_EQ(SaveTimetable("an1.kvr"), 1);
    EXPECT_EQ(Span(), "an1");
    EXPECT_EQ(ReadBytes(data.File("an1.KVR")), sample);
    ASSERT_EQ(CloseTimetableFileManager(), 1);
    EXPECT_EQ(ReadBytes(data.File("kvrkik00.dat")), "01,0401,0331,an1\r\n");

    fs::remove(data.File("TEMP9999.KVR"));
    ASSERT_EQ(LoadTimetable("an1.kvr"), 1);
    EXPECT_EQ(g_timetableName, "an1");
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), sample);
    EXPECT_TRUE(host.shown.empty());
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
    EXPECT_EQ(SaveTimetable("..\\x.kvr"), 0);
    EXPECT_FALSE(Exists(data.File("../x.KVR")));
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

}  // namespace
}  // namespace kvr::test
