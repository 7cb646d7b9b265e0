/*
 * Checks how UpgradeLayoutFiles turns old layout files in the data folder into numbered templates
 * and fills the gaps from the shipped .ORG files. One old file can become several templates and is
 * deleted once they exist. Templates already present are kept, and a layout made from an old file
 * wins over a shipped one. A second run changes nothing after a full upgrade and completes one
 * that was interrupted.
 */
#include "sheet/layout_upgrade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "data/model_fixture.h"
#include "data/native_path.h"

namespace kvr {
namespace {

using test::Exists;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Maps each file name to its whole content, so comparing two results shows any file added, removed
// or changed, whatever order the folder is listed in.
std::map<std::string, std::string> FolderBytes(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}

class LayoutUpgradeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetModelSettings();
        WriteBytes(data.File("KVRPRN1C.DAT"), old1C);
        WriteBytes(data.File("KVRPRN1C.BAK"), "backup\r\n");
        WriteBytes(data.File("KVRPRN2T.DAT"), old2T);
        // Already a numbered template, so the upgrade must leave its content as it is.
        WriteBytes(data.File("KVRPRN9-000.DAT"), own9);
        // Competes with the template made from KVRPRN1C.DAT, which must win.
        WriteBytes(program.File("KVRPRN1-000.DAT.ORG"), "shipped 1\r\n");
        WriteBytes(program.File("KVRPRN5-000.DAT.ORG"), "shipped 5\r\n");
        WriteBytes(program.File("kvrprn17-000.dat.org"), "shipped 17\r\n");
        // Has no -000 in its name, so it must not be copied.
        WriteBytes(program.File("KVRPRN5.DAT.ORG"), "not a template\r\n");
    }
    // Switches the forced failure off even when a test stops early, so it cannot reach the next
    // one.
    void TearDown() override { FailFileOperationAt(0); }

    TempFolder data;
    TempFolder program;
    const std::string old1C = "* KAVELO/2-DATA-FILE-TYPE=G\r\npat   11\r\nmm     6\r\n";
    const std::string old2T = "* KAVELO/2-DATA-FILE-TYPE=G\r\npat   22\r\nmm     4";
    const std::string own9 = "mine\r\n";
};

TEST_F(LayoutUpgradeTest, OldLayoutsBecomeStandardTemplatesOnce) {
    UpgradeLayoutFiles(data.path(), program.path());
    // These two lines are added to each template made from an old layout, but not to the shipped
    // ones.
    const std::string tail = "title デフォルトテンプレート\r\ntype 0\r\n";
    EXPECT_EQ(ReadBytes(data.File("KVRPRN1-000.DAT")), old1C + tail);
    EXPECT_EQ(ReadBytes(data.File("KVRPRN10-000.DAT")), old1C + tail);
    EXPECT_EQ(ReadBytes(data.File("KVRPRN9-000.DAT")), own9);
    // An old file whose last line has no end gets one before the added lines.
    EXPECT_EQ(ReadBytes(data.File("KVRPRN4-000.DAT")), old2T + "\r\n" + tail);
    EXPECT_EQ(ReadBytes(data.File("KVRPRN14-000.DAT")), old2T + "\r\n" + tail);
    for (const char* gone : {"KVRPRN1C.DAT", "KVRPRN1C.BAK", "KVRPRN2T.DAT"})
        EXPECT_FALSE(Exists(data.File(gone))) << gone;
    // Shipped templates fill the gaps only.
    EXPECT_EQ(ReadBytes(data.File("KVRPRN5-000.DAT")), "shipped 5\r\n");
    // The name keeps its lower case and loses just the .org ending.
    EXPECT_TRUE(FileExists(data.File("kvrprn17-000.dat")));
    EXPECT_FALSE(Exists(data.File("KVRPRN5.DAT")));
    EXPECT_FALSE(Exists(data.File("KVRPRN2-000.DAT")));

    const auto first = FolderBytes(data.path());
    // Templates 1 and 10 come from the first old file, 4 and 14 from the second, 5 and 17 are
    // shipped, and 9 was there before.
    EXPECT_EQ(first.size(), 7u);
    UpgradeLayoutFiles(data.path(), program.path());
    EXPECT_EQ(FolderBytes(data.path()), first);
}

// A copy that cannot be committed leaves the old layout in place for the
// next start instead of losing it, and no shipped template takes its place
// meanwhile.
TEST_F(LayoutUpgradeTest, AnOldFileStaysUntilEveryTemplateMadeFromItExists) {
    FailFileOperationAt(1);  // the first commit's rename
    UpgradeLayoutFiles(data.path(), program.path());
    FailFileOperationAt(0);
    EXPECT_FALSE(Exists(data.File("KVRPRN1-000.DAT")));
    EXPECT_EQ(ReadBytes(data.File("KVRPRN1C.DAT")), old1C);
    // One failed commit does not stop the run: the other old layout is still upgraded and removed.
    EXPECT_FALSE(Exists(data.File("KVRPRN2T.DAT")));

    // With the failure off, the next run finds the old layout again and builds the template from
    // it, not from the shipped file.
    UpgradeLayoutFiles(data.path(), program.path());
    EXPECT_FALSE(Exists(data.File("KVRPRN1C.DAT")));
    EXPECT_EQ(ReadBytes(data.File("KVRPRN1-000.DAT")),
              old1C + "title デフォルトテンプレート\r\ntype 0\r\n");
}

}  // namespace
}  // namespace kvr
