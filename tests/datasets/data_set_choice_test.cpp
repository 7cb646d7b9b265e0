// The data-set choice apart from its window: folders shown and taken back,
// the data-set check, the title and the timetable loaded at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "datasets/data_set_choice.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

TEST(DataSetFolder, DefaultsShownTextAndTheFolderItNames) {
    EXPECT_EQ(DefaultDataSetFolder("", "C:\\KVR"), "C:\\KVR\\");
    EXPECT_EQ(DefaultDataSetFolder("D:", "C:\\KVR"), "D:\\");
    EXPECT_EQ(DefaultDataSetFolder("D:\\DATA", "C:\\KVR"), "D:\\DATA");
    EXPECT_EQ(FolderLabelText("C:\\KVR\\DATA\\"), "C:\\KVR\\DATA");
    EXPECT_EQ(FolderLabelText("C:\\"), "C:\\");
    // "表" ends in the byte of "\": it is no separator to drop.
    EXPECT_EQ(FolderLabelText("C:\\表"), "C:\\表");
    EXPECT_EQ(FolderOfLabel("C:\\KVR"), "C:\\KVR\\");
    EXPECT_EQ(FolderOfLabel("C:\\"), "C:\\");
    EXPECT_EQ(FolderOfLabel("C:\\表"), "C:\\表\\");
}

// The folder browser starts at the data set's folder up to its last "\":
// the folder itself when the path ends in one, else its parent.
TEST(DataSetFolder, TheBrowserStartsAtTheFolderUpToItsLastSeparator) {
    struct Case {
        const char* baseDir;
        const char* start;
    } const cases[] = {
        {"C:\\KVR\\DATA", "C:\\KVR"},
        {"C:\\KVR\\DATA\\", "C:\\KVR\\DATA"},
        {"C:\\KVR", "C:\\"},
        {"C:\\", "C:\\"},
        {"", ""},
        // "表" and "ソ" end in the byte of "\": neither is a separator.
        {"C:\\KVR\\表ソ", "C:\\KVR"},
        {"C:\\表ソ\\", "C:\\表ソ"},
        {"C:\\表ソ", "C:\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(FolderBrowserStart(c.baseDir), c.start) << c.baseDir;
}

class DataSetChoice : public ModelTest {
  protected:
    void TearDown() override {
        g_startupTimetableName.clear();
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    TempFolder data;
};

TEST_F(DataSetChoice, AFolderWithoutDataIsRefusedAndTheFoldersStay) {
    g_baseDir = g_spanDir = g_dataSetDir = "before";
    EXPECT_EQ(AcceptDataSetFolder(data.path()), 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "Kaveloのデータが指定のﾃﾞｨﾚｸﾄﾘに存在しません。");
    EXPECT_EQ(host.shown[0].caption, "データ設定");
    EXPECT_EQ(g_baseDir, "before");

    CopySampleTo(data.path());
    ASSERT_EQ(AcceptDataSetFolder(data.path()), 1);
    EXPECT_EQ(g_baseDir, data.path() + "\\");
    EXPECT_EQ(g_dataSetDir, g_baseDir);
    EXPECT_EQ(g_spanDir, g_baseDir);

    // A path longer than the fields hold is told and not taken.
    host.shown.clear();
    EXPECT_EQ(AcceptDataSetFolder(std::string(300, 'x')), 0);
    EXPECT_EQ(UseNewDataSetFolder(std::string(300, 'x')), 0);
    EXPECT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(g_baseDir, data.path() + "\\");
}

TEST_F(DataSetChoice, TheTitleChangesLineTwentyThreeOnlyAndIsCutBetweenCharacters) {
    CopySampleTo(data.path());
    const std::string before = ReadBytes(data.File("KVRBAS00.DAT"));
    EXPECT_FALSE(DataSetTitleOf(data.path()).empty());
    std::string title = "a";
    for (int i = 0; i < 25; ++i) title += "表";
    ASSERT_EQ(ChangeDataSetTitle(data.path(), title), 1);
    const std::string shown = DataSetTitleOf(data.path());
    EXPECT_EQ(shown.size(), 39u);  // "a" and 19 characters: a 20th would split
    EXPECT_EQ(shown, title.substr(0, 39));
    const std::string after = ReadBytes(data.File("KVRBAS00.DAT"));
    // Every line but the 23rd is as it was.
    std::size_t a = 0, b = 0;
    for (int line = 1; a < before.size() && b < after.size(); ++line) {
        const std::size_t endA = before.find("\r\n", a), endB = after.find("\r\n", b);
        if (line != 23) {
            EXPECT_EQ(before.substr(a, endA - a), after.substr(b, endB - b)) << line;
        }
        a = endA + 2;
        b = endB + 2;
    }
    EXPECT_EQ(DataSetTitleOf(data.File("none")), "");
}

TEST_F(DataSetChoice, TheChosenTimetableLoadsAtStartUpAndAMissingOneIsToldAndPassedOver) {
    CopySampleTo(data.path());
    fs::copy_file(std::string(KVR_SAMPLES_DIR) + "/junior-high/TEMP9999.KVR", data.File("A.KVR"));
    ASSERT_EQ(AcceptDataSetFolder(data.path()), 1);
    g_schoolKind = kJuniorHighEdition;
    ASSERT_EQ(LoadStartupDataSet(), 1);
    EXPECT_EQ(LoadStartupTimetable(), 1);  // none chosen
    EXPECT_FALSE(Exists(data.File("TEMP9999.KVR")));

    g_startupTimetableName = "A.KVR";
    EXPECT_EQ(LoadStartupTimetable(), 1);
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), ReadBytes(data.File("A.KVR")));

    g_startupTimetableName = "gone.KVR";
    host.shown.clear();
    EXPECT_EQ(LoadStartupTimetable(), 1);
    EXPECT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), ReadBytes(data.File("A.KVR")));
}

}  // namespace
}  // namespace kvr::test
