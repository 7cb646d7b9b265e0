// Saving the basic kinds on demand tells the truth about what was written,
// the seed copy reports a target it could not write, and the exit check of
// the fixed two-week mode names every cell without a partner.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "app_rules/environment_file.h"
#include "app_rules/exit_checks.h"
#include "app_rules/master_data_commands.h"
#include "app_rules/master_save_guard.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/settings.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

// Maps each file name to its full bytes, so comparing two snapshots catches a file added, removed
// or changed. Subfolders are not entered.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}

// Each test works on its own loaded copy of the sample, so saves and backups do not reach the
// sample itself.
class SaveBasicData : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        CopySampleTo(data.path());
        ASSERT_EQ(LoadDataSet(data.path()), 0);
    }
    void TearDown() override {
        // Blocks outlast the test that sets them; left in place, kind 4 would be refused in a
        // later one.
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    TempFolder data;
};

// The data is unchanged since the load, so KVRTEAB0.DAT must come out byte for byte the same, and
// the new .BAK is what shows the save.
TEST_F(SaveBasicData, YesWritesTheThirteenKindsWithProgress) {
    const auto before = Snapshot(data.path());
    host.answers = {true};
    EXPECT_EQ(SaveBasicMasterData(), 0);
    EXPECT_EQ(host.shown.size(), 1u);  // the question only
    EXPECT_EQ(host.shown[0].caption, "基礎データ保存");
    EXPECT_EQ(host.progressSteps, 13);
    const auto after = Snapshot(data.path());
    EXPECT_TRUE(after.contains("KVRTEAB0.BAK"));
    EXPECT_TRUE(after.contains("KVRRULB0.BAK"));
    // The event and subject-area files are not among them.
    EXPECT_FALSE(after.contains("KVREVTB0.BAK"));
    EXPECT_EQ(after.at("KVRTEAB0.DAT"), before.at("KVRTEAB0.DAT"));
}

// After a yes the result counts the kinds not saved: 13 when read-only, 1 with one kind blocked. A
// no gives 0 as well, so 0 alone does not mean that files were written.
TEST_F(SaveBasicData, NoReadOnlyAndBlockedKindsAreToldAsTheyAre) {
    const auto before = Snapshot(data.path());
    host.answers = {false};
    EXPECT_EQ(SaveBasicMasterData(), 0);
    EXPECT_EQ(Snapshot(data.path()), before);

    g_envUpdate = kReadOnlyUpdate;
    // Cleared so that shown[0] is again the question and shown[1] the message about the failure.
    host.shown.clear();
    host.answers = {true};
    EXPECT_EQ(SaveBasicMasterData(), 13);
    EXPECT_EQ(host.progressSteps, 0);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_NE(host.shown[1].text.find("保存されませんでした"), std::string::npos);
    EXPECT_EQ(Snapshot(data.path()), before);

    g_envUpdate = 1;
    // Kind 4 is the one kept in KVRTEAB0.DAT, so the message must name that file and it gets no
    // backup.
    BlockMasterDataSave(4);
    host.shown.clear();
    host.answers = {true};
    EXPECT_EQ(SaveBasicMasterData(), 1);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_NE(host.shown[1].text.find("KVRTEAB0.DAT"), std::string::npos);
    EXPECT_FALSE(Exists(data.File("KVRTEAB0.BAK")));
}

// The copy goes from the settings folder to the target name in the data folder. The result is 1
// when it was made; a missing source, a missing target folder and read-only mode each give 0.
TEST_F(SaveBasicData, TheSeedCopyReportsWhatHappened) {
    TempFolder settings;
    SetSettingsFolder(settings.path());
    WriteBytes(settings.File("KVREVTS0.DAT"), "seed\r\n");
    EXPECT_EQ(CopySeedFile(data.path(), "KVREVTS0", "KVREVTB0"), 1);
    EXPECT_EQ(ReadBytes(data.File("KVREVTB0.DAT")), "seed\r\n");

    EXPECT_EQ(CopySeedFile(data.path(), "KVRNONE0", "KVREVTB0"), 0);
    EXPECT_EQ(CopySeedFile(data.File("missing-folder"), "KVREVTS0", "KVREVTB0"), 0);
    g_envUpdate = kReadOnlyUpdate;
    // The seed is changed so that a copy made in spite of read-only mode would show.
    WriteBytes(settings.File("KVREVTS0.DAT"), "other\r\n");
    EXPECT_EQ(CopySeedFile(data.path(), "KVREVTS0", "KVREVTB0"), 0);
    EXPECT_EQ(ReadBytes(data.File("KVREVTB0.DAT")), "seed\r\n");
    // The setting is global and the temporary folder goes when the test ends, so its path must not
    // be left to later tests.
    SetSettingsFolder("");
}

TEST_F(ModelTest, EveryUnpairedWeekCellIsNamedOnce) {
    g_weekMode = 2;
    g_daysPerCycle = 12;
    g_periodsPerDay = 6;
    // Allocated anew so that the model fits the twelve days and six periods just set.
    FreeDataModel();
    ASSERT_EQ(AllocDataModel(), 0);
    SetDefaultNames();
    // 7-3 pairs with 1-3 (listed), 8-4 with 2-4 (marked), 9-5 and 2-6 with nothing.
    const int values[] = {73, 13, 84, 95, 26, 0};
    // Each value is day * 10 + period, and a partner lies six days away: 73 is day 7, period 3,
    // and pairs with 13.
    std::memcpy(g_periodWeekValues, values, sizeof values);
    SetSchoolCellAttr(2, 4, -90);
    // The text names the empty partner, not the lone cell: 95 yields day 3, period 5, and 26
    // yields day 8, period 6.
    const std::string text = UnpairedWeekCellsText();
    const std::string want = "１週目 " + g_dayLabels[3] + "曜日 " + g_periodLabels[5] +
                             "時間\n２週目 " + g_dayLabels[8] + "曜日 " + g_periodLabels[6] +
                             "時間\nに何かを設定してください。";
    EXPECT_EQ(text, want);

    // Only 13 and 84 remain, and 84 keeps its marked partner. The 0 put in front of 13 must not
    // end the search.
    g_periodWeekValues[3] = 0;
    g_periodWeekValues[4] = 0;
    g_periodWeekValues[5] = 0;
    g_periodWeekValues[0] = 0;  // 13 alone now: its partner 7-3 is missing
    EXPECT_EQ(UnpairedWeekCellsText(), "２週目 " + g_dayLabels[7] + "曜日 " + g_periodLabels[3] +
                                           "時間\nに何かを設定してください。");
    g_weekMode = 0;
    EXPECT_EQ(UnpairedWeekCellsText(), "");
}

}  // namespace
}  // namespace kvr::test
