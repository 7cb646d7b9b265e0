// Closing a screen saves exactly the modified kinds into the current span's
// folder, honours the update mode, and hands the closed screen's own type
// to the carrying of edits into the spans.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "current_span.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/table_snapshot.h"
#include "data/tables.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    }
    return files;
}

int g_propagatedType = 0;
int g_propagatedCalls = 0;
void RecordPropagation(int type, const CTableSnapshot&) {
    g_propagatedType = type;
    ++g_propagatedCalls;
}

class SaveOnClose : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        CopySampleTo(data.path());
        ASSERT_EQ(LoadDataSet(data.path()), 0);
        g_baseDir = data.path();
        g_spanDir = data.path();
        g_dataSetDir = data.path();
        g_propagatedType = 0;
        g_propagatedCalls = 0;
        SetSpanPropagator(&RecordPropagation);
    }
    void TearDown() override {
        SetSpanPropagator(nullptr);
        g_spanList = nullptr;
        g_currentSpan = nullptr;
        ModelTest::TearDown();
    }

    TempFolder data;
};

TEST_F(SaveOnClose, RewritesExactlyTheModifiedKindAndUsesTheClosedType) {
    const auto before = Snapshot(data.path());
    g_teachersModified = 1;
    g_currentScreenType = 401;
    SaveOnScreenClosed(208);

    const auto after = Snapshot(data.path());
    // The teacher file is written (byte for byte the same data) through its
    // backup; no other file is touched.
    EXPECT_EQ(after.at("KVRTEAB0.DAT"), before.at("KVRTEAB0.DAT"));
    EXPECT_TRUE(after.contains("KVRTEAB0.BAK"));
    for (const auto& [name, bytes] : before) {
        if (name == "KVRTEAB0.DAT") continue;
        EXPECT_EQ(after.at(name), bytes) << name;
    }
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(g_teachersModified, 0);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(g_propagatedType, 208);
    // After the save no screen is current until one is opened or activated.
    EXPECT_EQ(g_currentScreenType, -1);
}

TEST_F(SaveOnClose, AKindThatDidNotLoadWholeIsNeverWritten) {
    const auto before = Snapshot(data.path());
    BlockMasterDataSave(4);
    g_teachersModified = 1;
    g_roomsModified = 1;
    SaveOnScreenClosed(208);
    ClearMasterDataSaveBlocks();

    const auto after = Snapshot(data.path());
    EXPECT_EQ(after.at("KVRTEAB0.DAT"), before.at("KVRTEAB0.DAT"));
    EXPECT_FALSE(after.contains("KVRTEAB0.BAK"));
    // The other kinds are saved as ever.
    EXPECT_TRUE(after.contains("KVRROMB0.BAK"));
    EXPECT_EQ(g_roomsModified, 0);
}

TEST_F(SaveOnClose, UpdateModeDecidesWhetherAnythingIsWritten) {
    struct Case {
        int update;
        const char* what;
    };
    for (const Case c : {Case{0, "FALSE"}, Case{kReadOnlyUpdate, "read-only"}}) {
        const auto before = Snapshot(data.path());
        g_envUpdate = c.update;
        g_teachersModified = 1;
        g_classesModified = 1;
        g_propagatedCalls = 0;
        SaveOnScreenClosed(206);
        EXPECT_EQ(Snapshot(data.path()), before) << c.what;
        EXPECT_EQ(g_teachersModified, 1) << c.what;
        // The spans are still offered the edits.
        EXPECT_EQ(g_propagatedCalls, 1) << c.what;
        EXPECT_EQ(g_propagatedType, 206) << c.what;
    }
}

TEST_F(SaveOnClose, ASpanWritesIntoItsOwnFolderAndAFailureIsToldPerKind) {
    CurrentSpan spans("0401", "0731");
    SpanNode& span = spans.span;
    EXPECT_EQ(CurrentSpanFolder(), JoinFolder(data.path(), "04010731"));

    fs::create_directory(NativePath(JoinFolder(data.path(), "04010731")));
    g_roomsModified = 1;
    EXPECT_EQ(SaveAllMasterData(), 0);
    EXPECT_TRUE(
        Exists(NativePath(JoinFolder(JoinFolder(data.path(), "04010731"), "KVRROMB0.DAT"))));
    EXPECT_EQ(g_baseDir, data.path());
    EXPECT_EQ(g_spanDir, data.path());

    // A folder that cannot take the file: the kind is named, the others go on.
    g_currentSpan = &span;
    std::memcpy(span.end, "0830", 4);
    g_roomsModified = 1;
    g_gradesModified = 1;
    fs::create_directory(NativePath(JoinFolder(data.path(), "04010830")));
    fs::create_directory(
        NativePath(JoinFolder(JoinFolder(data.path(), "04010830"), "KVRROMB0.$$$")));
    EXPECT_GE(SaveAllMasterData(), 1);
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown[0].text, "教室情報データはファイルに書き込めませんでした。");
    EXPECT_EQ(host.shown[0].caption, JoinFolder(data.path(), "04010830"));
    EXPECT_TRUE(
        Exists(NativePath(JoinFolder(JoinFolder(data.path(), "04010830"), "KVRGRAB0.DAT"))));
}

}  // namespace
}  // namespace kvr::test
