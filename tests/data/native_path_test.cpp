// Stored paths name folders and files in any case and with either
// separator: each is found as the name it has on disk, looked up the quick
// way or one folder at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/file_commit.h"
#include "data/native_path.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::TempFolder;
using test::WriteBytes;

#ifndef _WIN32
TEST(NativePathTest, EachNameIsTheOneOnDiskWhateverCaseItIsStoredIn) {
    TempFolder root;
    std::filesystem::create_directories(root.File("Data/Span"));
    WriteBytes(root.File("Data/Span/kvrcodb0.dat"), "x");
    WriteBytes(root.File("Data/KVRTEAB0.DAT"), "x");
    const std::string base = root.path();
    struct Case {
        const char* stored;  // below the scratch folder
        const char* native;
    };
    const Case cases[] = {
        {"\\Data\\KVRTEAB0.DAT", "/Data/KVRTEAB0.DAT"},  // as on disk
        {"\\DATA\\kvrteab0.dat", "/Data/KVRTEAB0.DAT"},  // folder and file in other case
        {"\\Data\\Span\\KVRCODB0.DAT", "/Data/Span/kvrcodb0.dat"},
        {"\\Data\\KVRTEAB0.$$$", "/Data/KVRTEAB0.$$$"},  // a new file in a folder as spelt
        {"\\data\\SPAN\\KVRNEW00.DAT", "/Data/Span/KVRNEW00.DAT"},  // in a folder in other case
        {"/Data//Span/", "/Data/Span/"},
        {"\\Missing\\KVRTEAB0.DAT", "/Missing/KVRTEAB0.DAT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NativePath(base + c.stored), base + c.native) << c.stored;
    }
    EXPECT_TRUE(FileExists(base + "\\DATA\\SPAN\\KVRCODB0.DAT"));
    EXPECT_FALSE(FileExists(base + "\\Data\\Span"));
}
#endif

std::vector<std::pair<std::filesystem::path, std::filesystem::path>> g_moves;
bool g_moverRefuses = false;

// The platform's move as a test sees it: told every move, it makes or
// refuses it.
bool RecordingMover(const std::filesystem::path& from, const std::filesystem::path& to) {
    g_moves.emplace_back(from, to);
    if (g_moverRefuses) return false;
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

// A commit puts the new file in place through the installed move alone, and
// a move that fails leaves the data file as it was.
TEST(FileMoverTest, ACommitMovesThroughTheInstalledMover) {
    TempFolder folder;
    const std::string dat = folder.File("KVRTEAB0.DAT"), bak = folder.File("KVRTEAB0.BAK"),
                      tmp = folder.File("KVRTEAB0.$$$");
    for (const bool refuses : {false, true}) {
        SCOPED_TRACE(refuses);
        WriteBytes(dat, "old");
        WriteBytes(tmp, "new");
        std::filesystem::remove(bak);
        g_moves.clear();
        g_moverRefuses = refuses;
        SetFileMover(RecordingMover);
        const int result = CommitDataFile(dat, bak, tmp);
        SetFileMover(nullptr);
        // The new backup moves over the old one first, then the new file
        // over the data file; a refused move stops the commit there.
        ASSERT_EQ(g_moves.size(), refuses ? 1u : 2u);
        EXPECT_EQ(g_moves[0].first, FsPath(TemporaryBeside(bak)));
        EXPECT_EQ(g_moves[0].second, FsPath(bak));
        if (!refuses) {
            EXPECT_EQ(g_moves[1].first, FsPath(tmp));
            EXPECT_EQ(g_moves[1].second, FsPath(dat));
        }
        EXPECT_EQ(result, refuses ? kCommitFailed : kCommitted);
        EXPECT_EQ(test::ReadBytes(dat), refuses ? "old" : "new");
        EXPECT_FALSE(std::filesystem::exists(TemporaryBeside(bak)));
    }
    // The default is back: a commit moves without the recorder.
    g_moves.clear();
    WriteBytes(tmp, "again");
    EXPECT_EQ(CommitDataFile(dat, bak, tmp), kCommitted);
    EXPECT_TRUE(g_moves.empty());
    EXPECT_EQ(test::ReadBytes(dat), "again");
    EXPECT_EQ(test::ReadBytes(bak), "old");
}

// A copy over a file that is there replaces it whole, under a Japanese
// name too, as backups, span folders and exports copy again and again; a
// source that is not there leaves the target as it was.
TEST(CopyFileOverTest, ReplacesAnExistingFileWhole) {
    TempFolder folder;
    const std::string from = folder.File("新しい.DAT"), to = folder.File("案一.DAT");
    const std::string longer(3 * kReadBlock + 7, 'x');
    const struct {
        const char* name;
        std::string source, target;  // the target "" when there is none yet
    } cases[] = {
        {"new", "abc", ""},
        {"shorter", "abc", "old and longer"},
        {"longer", longer, "old"},
        {"empty", "", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(FsPath(to));
        if (!c.target.empty()) WriteBytes(to, c.target);
        WriteBytes(from, c.source);
        EXPECT_TRUE(CopyFileOver(from, to));
        EXPECT_TRUE(test::ReadBytes(to) == c.source) << test::ReadBytes(to).size() << " bytes";
        EXPECT_TRUE(test::ReadBytes(from) == c.source);
    }
    const std::string before = test::ReadBytes(to);
    EXPECT_FALSE(CopyFileOver(folder.File("missing.DAT"), to));
    EXPECT_EQ(test::ReadBytes(to), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FsPath(folder.path())),
                            std::filesystem::directory_iterator()),
              2)
        << "no temporary left behind";
}

}  // namespace
}  // namespace kvr
