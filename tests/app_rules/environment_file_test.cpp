// The environment file on disk: read into the program's values, written back
// through a temporary file, never in read-only mode.
#include "app_rules/environment_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// There is no [WIZARD] line, so a write that succeeds still reports missing keys and returns
// kEnvWrittenKeysMissing.
constexpr char kFile[] =
    "[PATH]=D:\\DATA\r\n"
    "[FONTNAME]=ＭＳ ゴシック\r\n"
    "[UPDATE]=TRUE\r\n"
    "[PFONT]=0\r\n"
    "[SLEN]=8\r\n"
    "[SEQENTIAL]=-1\r\n";

class EnvironmentFile : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The values are globals that outlive a test, so each test starts from the defaults.
        ApplyEnvironmentValues(EnvironmentValues{});
        SetSettingsFolder(folder.path());
        // The extension is upper case here while most reads below ask for "kvrdefs8.env", so the
        // lookup has to find the file whatever the case.
        WriteBytes(folder.File("kvrdefs8.ENV"), kFile);
    }
    void TearDown() override {
        // The settings folder is a global too, and must not go on naming a temporary folder that
        // is destroyed with the fixture.
        SetSettingsFolder("");
        ApplyEnvironmentValues(EnvironmentValues{});
        // A kReadOnlyUpdate left over from a test would make later writes return kEnvNotWritten.
        g_envUpdate = 1;
        ModelTest::TearDown();
    }
    TempFolder folder;
};

TEST_F(EnvironmentFile, ReadSetsTheFoldersAndAMissingFileChangesNothing) {
    ASSERT_EQ(ReadEnvironmentFile(SettingsPath("kvrdefs8.env")), 1);
    EXPECT_EQ(g_baseDir, "D:\\DATA");
    EXPECT_EQ(g_spanDir, "D:\\DATA");
    EXPECT_EQ(g_dataSetDir, "D:\\DATA");
    EXPECT_EQ(g_envFontName, "ＭＳ ゴシック");
    EXPECT_EQ(g_envUpdate, 1);
    EXPECT_EQ(g_wizardAtStartup, 1);  // no line: the start value

    // 14 is neither the file's 8 nor a value read before, so a failed read that touched it would
    // show.
    g_nameDisplayLength = 14;
    EXPECT_EQ(ReadEnvironmentFile(SettingsPath("none.env")), 0);
    EXPECT_EQ(g_nameDisplayLength, 14);
}

TEST_F(EnvironmentFile, WriteChangesOnlyTheChangedLineAndReportsMissingKeys) {
    ASSERT_EQ(ReadEnvironmentFile(SettingsPath("kvrdefs8.env")), 1);
    g_nameDisplayLength = 16;
    std::vector<std::string> missing;
    EXPECT_EQ(WriteEnvironmentFile("kvrdefs8", &missing), kEnvWrittenKeysMissing);
    std::string expected = kFile;
    // The 8 is the length of "[SLEN]=8"; the new text has nine characters, so the expected file
    // grows by one byte and all other bytes stay.
    expected.replace(expected.find("[SLEN]=8"), 8, "[SLEN]=16");
    EXPECT_EQ(ReadBytes(folder.File("kvrdefs8.ENV")), expected);
    EXPECT_FALSE(Exists(folder.File("kvrdefs8.BAK")));
    EXPECT_FALSE(Exists(folder.File("kvrdefs8.$$$")));
    EXPECT_NE(std::find(missing.begin(), missing.end(), "[WIZARD]"), missing.end());
    // A caller tells only of the keys it set.
    EXPECT_EQ(MissingKeysAmong(missing, {"[SLEN]", "[WIZARD]"}), "[WIZARD]");
    // [SLEN] has a line in the file, so nothing is left to tell and the result is empty.
    EXPECT_EQ(MissingKeysAmong(missing, {"[SLEN]"}), "");
}

TEST_F(EnvironmentFile, ReadOnlyModeChangesMemoryButNoFile) {
    // The file now holds [UPDATE]=TRUE and, after it, [UPDATE]=NO; the test expects the later line
    // to decide.
    WriteBytes(folder.File("kvrdefs8.ENV"), std::string(kFile) + "[UPDATE]=NO\r\n");
    ASSERT_EQ(ReadEnvironmentFile(SettingsPath("kvrdefs8.env")), 1);
    ASSERT_EQ(g_envUpdate, kReadOnlyUpdate);
    g_nameDisplayLength = 20;
    EXPECT_EQ(WriteEnvironmentFile("kvrdefs8"), kEnvNotWritten);
    EXPECT_EQ(ReadBytes(folder.File("kvrdefs8.ENV")), std::string(kFile) + "[UPDATE]=NO\r\n");
    EXPECT_EQ(g_nameDisplayLength, 20);
}

TEST_F(EnvironmentFile, AMissingFileIsNotCreated) {
    std::filesystem::remove(folder.File("kvrdefs8.ENV"));
    EXPECT_EQ(WriteEnvironmentFile("kvrdefs8"), kEnvNotWritten);
    EXPECT_FALSE(Exists(folder.File("kvrdefs8.ENV")));
    EXPECT_FALSE(Exists(folder.File("kvrdefs8.$$$")));
}

// The installer and the scripts spell the file in lower case, the writer in
// upper case: the file keeps the name it had, and only one file is there.
TEST_F(EnvironmentFile, TheFileKeepsTheNameItHadWhateverTheCaseOfTheWriter) {
    // The upper-case file from SetUp has to go first: where case counts there would be two files,
    // and elsewhere the new bytes could land under the old name.
    std::filesystem::remove(folder.File("kvrdefs8.ENV"));
    WriteBytes(folder.File("kvrdefs8.env"), kFile);
    ASSERT_EQ(ReadEnvironmentFile(SettingsPath("KVRDEFS8.ENV")), 1);
    g_nameDisplayLength = 12;
    EXPECT_EQ(WriteEnvironmentFile("kvrdefs8"), kEnvWrittenKeysMissing);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    // Comparing the whole listing also rules out a second spelling, a backup or a temporary file
    // left behind.
    EXPECT_EQ(names, std::vector<std::string>{"kvrdefs8.env"});
    EXPECT_NE(ReadBytes(folder.File("kvrdefs8.env")).find("[SLEN]=12\r\n"), std::string::npos);
}

TEST_F(EnvironmentFile, AWorkingFolderOfAnyLengthHoldsTheSettings) {
    // The 120 characters are one folder name, within the usual limit of 255 for a name, and serve
    // to lengthen the whole path.
    const std::string deep = folder.path() + "/" + std::string(120, 'd');
    std::filesystem::create_directories(deep);
    SetSettingsFolder(deep);
    // The test's own file helpers get the path through NativePath, while ReadEnvironmentFile is
    // given the SettingsPath form directly.
    WriteBytes(NativePath(SettingsPath("kvrdefs8.ENV")), kFile);
    ASSERT_EQ(ReadEnvironmentFile(SettingsPath("kvrdefs8.ENV")), 1);
    g_printColorMode = 1;
    EXPECT_EQ(WriteEnvironmentFile("kvrdefs8"), kEnvWrittenKeysMissing);
    // Only the print colour mode was changed, so the [SLEN] line must still hold the 8 that was
    // read.
    EXPECT_NE(ReadBytes(NativePath(SettingsPath("kvrdefs8.ENV"))).find("[SLEN]=8\r\n"),
              std::string::npos);
    std::filesystem::remove_all(deep);
}

}  // namespace
}  // namespace kvr::test
