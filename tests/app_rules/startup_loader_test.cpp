// Start-up loading: the kinds of the edition under the progress window, a
// table that overflows (told, kept off the disk, its codes kept), the
// clean-up of codes no record owns, the fixed two-week cells and the
// folder that is not there.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "construction/board_state.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/name_dict_entry.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/tables.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

void CopyFolder(const std::string& from, const std::string& to) {
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().extension() == ".DAT")
            fs::copy_file(entry.path(), fs::path(to) / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
    }
}

// Replaces line n (from 1) of a CR LF file.
void ReplaceLine(const std::string& path, int n, const std::string& text) {
    std::string bytes = ReadBytes(path);
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
    const std::size_t end = bytes.find("\r\n", start);
    bytes.replace(start, end - start, text);
    WriteBytes(path, bytes);
}

class StartupLoad : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        FreeDataModel();
        g_startupDone = 0;
    }
    void TearDown() override {
        ClearMasterDataSaveBlocks();
        g_startupDone = 0;
        ModelTest::TearDown();
    }
    void UseFolder(const std::string& folder) { g_baseDir = g_spanDir = g_dataSetDir = folder; }

    TempFolder data;
};

TEST_F(StartupLoad, JuniorHighLoadsItsSixteenKindsAndNeverOpensHighSchoolFiles) {
    CopySampleTo(data.path());
    // Files a junior-high data set has no use for; reading them would fail.
    for (const char* name : {"KVRCRSB0.DAT", "KVRSTDB0.DAT", "KVRSLCB0.DAT", "KVRSLLB0.DAT"})
        WriteBytes(data.File(name), "garbage\r\n");
    g_schoolKind = kJuniorHighEdition;
    UseFolder(data.path());

    StartupLoadReport report;
    ASSERT_EQ(LoadStartupDataSet(&report), 1);
    EXPECT_EQ(g_startupDone, 1);
    for (int n = 2; n <= 16; ++n) EXPECT_EQ(report.results[n], 0) << "kind " << n;
    for (int n = 17; n <= 20; ++n) EXPECT_EQ(report.results[n], 0) << "kind " << n;
    EXPECT_EQ(g_courseCount, 0);
    EXPECT_EQ(g_studentCount, 0);
    EXPECT_EQ(g_teacherCount, 12);
    EXPECT_GT(g_pieceCount, 0);
    // Nothing to tell, and the progress window counted every kind once.
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(host.progressSteps, 15);
    EXPECT_EQ(host.openProgress, 0);
    // What was read is what is on disk: nothing is waiting to be saved.
    EXPECT_EQ(g_teachersModified, 0);
    EXPECT_EQ(g_nameDictModified, 0);
    for (int n = 2; n <= 20; ++n) EXPECT_FALSE(IsMasterDataSaveBlocked(n));
}

TEST_F(StartupLoad, HighSchoolLoadsCoursesStudentsAndElectiveGroups) {
    CopyFolder(std::string(KVR_SAMPLES_DIR) + "/high-school", data.path());
    g_schoolKind = kHighSchoolEdition;
    UseFolder(data.path());

    StartupLoadReport report;
    ASSERT_EQ(LoadStartupDataSet(&report), 1);
    for (int n = 2; n <= 20; ++n) EXPECT_EQ(report.results[n], 0) << "kind " << n;
    EXPECT_GT(g_courseCount, 0);
    EXPECT_GT(g_studentCount, 0);
    EXPECT_GT(g_electiveGroupCount, 0);
    EXPECT_EQ(host.progressSteps, 19);
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(StartupLoad, AnOverflowingTableIsToldKeptOffTheDiskAndItsCodesAreKept) {
    CopySampleTo(data.path());
    // Room for 5 of the sample's 12 teachers.
    ReplaceLine(data.File("KVRBAS00.DAT"), 3, "   5");
    g_schoolKind = kJuniorHighEdition;
    UseFolder(data.path());
    host.answers = {true};  // a clean-up question, if one came, would delete

    StartupLoadReport report;
    ASSERT_EQ(LoadStartupDataSet(&report), 1);
    EXPECT_LT(report.results[4], 0);
    EXPECT_EQ(g_teacherCount, 5);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text.rfind("先生情報が制限を越えました。", 0), 0u);
    EXPECT_EQ(host.shown[0].caption, kStartupCaption);
    // Loading went on with the kinds after it.
    EXPECT_EQ(report.results[5], 0);
    EXPECT_GT(g_classCount, 0);
    EXPECT_GT(g_pieceCount, 0);
    EXPECT_EQ(host.progressSteps, 15);
    EXPECT_TRUE(report.saveBlocked[4]);
    EXPECT_TRUE(IsMasterDataSaveBlocked(4));
    EXPECT_FALSE(IsMasterDataSaveBlocked(5));
    // The dictionary still names the seven teachers that were not read.
    int teacherNames = 0;
    for (int n = 0; n < g_nameDictCount; ++n) {
        if (g_nameDict[n].code[0] == 'T' && std::strncmp(g_nameDict[n].code + 1, "9999", 4) != 0)
            ++teacherNames;
    }
    EXPECT_EQ(teacherNames, 12);
    EXPECT_EQ(report.deletedCodes, 0);
}

TEST_F(StartupLoad, AnUnreadableFileIsToldAndNotRewritten) {
    CopySampleTo(data.path());
    WriteBytes(data.File("KVRROMB0.DAT"), "* KAVELO/2-DATA-FILE-TYPE=?\r\nR000000001\r\n");
    g_schoolKind = kJuniorHighEdition;
    UseFolder(data.path());
    StartupLoadReport report;
    ASSERT_EQ(LoadStartupDataSet(&report), 1);
    EXPECT_EQ(report.results[6], 2);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_NE(host.shown[0].text.find("KVRROMB0.DAT"), std::string::npos);
    EXPECT_TRUE(IsMasterDataSaveBlocked(6));
}

TEST_F(StartupLoad, AMissingFolderLoadsNothingAndSaysWhich) {
    UseFolder(data.File("no-such-folder"));
    StartupLoadReport report;
    EXPECT_EQ(LoadStartupDataSet(&report), 0);
    EXPECT_EQ(g_startupDone, 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_NE(host.shown[0].text.find("no-such-folder"), std::string::npos);
    EXPECT_EQ(host.openProgress, 0);

    UseFolder("");
    EXPECT_EQ(LoadStartupDataSet(&report), 0);
}

TEST_F(StartupLoad, TheSchoolYearsFebruaryDecidesWhereMarchStarts) {
    CopySampleTo(data.path());
    g_schoolKind = kJuniorHighEdition;
    UseFolder(data.path());
    struct Case {
        const char* year;
        int marchStart;
    };
    for (const Case c :
         {Case{"2023", 335}, Case{"2099", 334}, Case{"2399", 335}, Case{"2026", 334}}) {
        ReplaceLine(data.File("KVRBAS00.DAT"), 22, c.year);
        ASSERT_EQ(LoadStartupDataSet(), 1);
        EXPECT_EQ(g_monthStartDay[3], c.marchStart) << c.year;
    }
}

class UnregisteredCodes : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        AddTeacher("T000000001");
        AddClass("C000000001");
        AddGrade("G000000001");
        for (const char* code :
             {"T000000001", "T000000002", "C000000001", "C000000009", "G000000001", "G000000002",
              "A000000001", "M000000001", "R000000001", "S000000001", "T999900001", "E000000001",
              "L000000001"})
            AddName(code);
    }
    bool Has(const char* code) const {
        for (int n = 0; n < g_nameDictCount; ++n)
            if (std::strncmp(g_nameDict[n].code, code, 10) == 0) return true;
        return false;
    }
    bool skip[128] = {};
};

TEST_F(UnregisteredCodes, YesDeletesEveryCodeWithoutItsRecordAfterOneQuestion) {
    host.answers = {true, true};
    EXPECT_EQ(DeleteUnregisteredCodes(skip), 7);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "基礎情報に登録されていないコードを削除しますか。");
    EXPECT_EQ(host.shown[0].caption, kStartupCaption);
    for (const char* gone : {"T000000002", "C000000009", "G000000002", "A000000001", "M000000001",
                             "R000000001", "S000000001"})
        EXPECT_FALSE(Has(gone)) << gone;
    // Codes with their record, "9999" codes and kinds outside the test stay.
    for (const char* kept :
         {"T000000001", "C000000001", "G000000001", "T999900001", "E000000001", "L000000001"})
        EXPECT_TRUE(Has(kept)) << kept;
}

TEST_F(UnregisteredCodes, NoKeepsThemAllAndASkippedKindIsNotAskedAbout) {
    const int count = g_nameDictCount;
    host.answers = {false};
    EXPECT_EQ(DeleteUnregisteredCodes(skip), 0);
    EXPECT_EQ(g_nameDictCount, count);
    EXPECT_EQ(host.shown.size(), 1u);

    // Every kind that has an orphan skipped: no question at all.
    host.shown.clear();
    for (char letter : {'T', 'C', 'G', 'A', 'M', 'R', 'S'}) skip[static_cast<int>(letter)] = true;
    host.answers = {true};
    EXPECT_EQ(DeleteUnregisteredCodes(skip), 0);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(g_nameDictCount, count);
}

TEST_F(ModelTest, FixedTwoWeekCellsOutsideTheGridArePassedOver) {
    g_weekMode = 2;
    g_daysPerCycle = 10;
    g_periodsPerDay = 6;
    FreeDataModel();
    ASSERT_EQ(AllocDataModel(), 0);
    // Day 7 period 3 and day 10 period 6 lie in the grid; a period past the
    // day's, day 0, day 12 and a negative value do not, and the eighth value
    // is beyond the periods of a day.
    const int values[] = {73, 0, 106, 107, 5, 120, -34, 96};
    std::memcpy(g_periodWeekValues, values, sizeof values);
    EXPECT_EQ(MarkSecondWeekCells(), 2);
    EXPECT_EQ(GetSchoolCellAttr(7, 3), -90);
    EXPECT_EQ(GetSchoolCellAttr(10, 6), -90);
    EXPECT_EQ(GetSchoolCellAttr(1, 5), 0);

    g_weekMode = 0;
    EXPECT_EQ(MarkSecondWeekCells(), 0);
}

TEST(CycleDays, FollowTheWeekModeAndSaturday) {
    struct Case {
        int weekMode, sixDays, days;
        int wantDays, wantFirstWeek;
    };
    const Case cases[] = {
        {0, 0, 5, 5, 5}, {0, 1, 6, 6, 6}, {1, 0, 5, 10, 5}, {2, 1, 6, 11, 6}, {3, 0, 5, 10, 5},
    };
    for (const Case& c : cases) {
        g_weekMode = c.weekMode;
        g_sixDayWeeks = c.sixDays;
        g_daysPerCycle = c.days;
        g_daysPerCycleSaved = 11;  // as a two-week span of the program's run left it
        ApplyCycleDays();
        EXPECT_EQ(g_daysPerCycle, c.wantDays) << c.weekMode << c.sixDays;
        // The cycle an export names and an import is held against.
        EXPECT_EQ(g_daysPerCycleSaved, c.wantDays) << c.weekMode << c.sixDays;
        EXPECT_EQ(g_firstWeekDays, c.wantFirstWeek) << c.weekMode << c.sixDays;
    }
    ResetModelSettings();
}

TEST(OverflowMessages, NameTheirKindByLoadNumber) {
    EXPECT_STREQ(OverflowMessage(2), "名称データが制限を越えました。");
    EXPECT_STREQ(OverflowMessage(16), "教科情報が制限を越えました。");
    EXPECT_STREQ(OverflowMessage(19), OverflowMessage(20));
    EXPECT_STREQ(OverflowMessage(1), "");
    EXPECT_STREQ(OverflowMessage(21), "");
    EXPECT_EQ(LastStartupLoadNumber(kHighSchoolEdition), 20);
    EXPECT_EQ(LastStartupLoadNumber(kJuniorHighEdition), 16);
}

}  // namespace
}  // namespace kvr::test
