// Stored paths name folders and files in any case and with either
// separator: each is found as the name it has on disk, looked up the quick
// way or one folder at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/file_commit.h"
#include "data/native_path.h"
#include "data/opened_file.h"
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

// What happens to the source while it is read, at its n-th block.
enum class Trouble {
    kEndsEarly,  // that read ends early: nothing, and no error
    kCut,        // another program cuts the file to one block
    kGrown,      // another program writes more to its end
    kReplaced,   // another file of another size takes its name
};
Trouble g_trouble = Trouble::kEndsEarly;
int g_troubleAt = 0;
int g_reads = 0;
std::string g_source;

bool TroubleOnRead(FileOp op, std::string_view path) {
    if (op != FileOp::kRead || path != g_source || ++g_reads != g_troubleAt) return true;
    const std::string bytes = test::ReadBytes(g_source);
    switch (g_trouble) {
        case Trouble::kEndsEarly:
            break;
        case Trouble::kCut: {
            std::error_code ec;
            std::filesystem::resize_file(FsPath(g_source), kReadBlock, ec);
            break;
        }
        case Trouble::kGrown:
            WriteBytes(g_source, bytes + "more");
            break;
        case Trouble::kReplaced: {
            WriteBytes(g_source + ".new", bytes.substr(1));
            std::error_code ec;
            std::filesystem::rename(FsPath(g_source + ".new"), FsPath(g_source), ec);
            break;
        }
    }
    return true;
}

bool EndsTheTroubledRead(std::string_view path) {
    return g_trouble == Trouble::kEndsEarly && path == g_source && g_reads == g_troubleAt;
}

// Every way the program copies a file, and its whole read: a read that ends
// early at any block of the source, or a source cut, grown or replaced
// while it is read (a copy is of the file its name holds), fails the copy and leaves the target as
// it was, with no temporary file beside it; ending the read that would have found the end anyway
// costs nothing.
TEST(CopyFileOverTest, ACopyIsWholeOrFailsWhereverItsSourceEndsEarly) {
    TempFolder folder;
    const std::string from = folder.File("KVRTEAB0.DAT"), to = folder.File("KVRTEAB0.BAK");
    const std::string source(3 * kReadBlock + 7, 'x');
    const int lastBlock = 4, endRead = 5;
    struct Way {
        const char* name;
        bool targetThere;  // a target file is there before the copy
        std::function<bool()> copy;
    };
    std::string read;
    const Way ways[] = {
        {"CopyFileOver", true, [&] { return CopyFileOver(from, to, true); }},
        {"LinkOrCopyFileOver without hard links", true,
         [&] {
             UseHardLinks(false);
             const bool copied = LinkOrCopyFileOver(from, to);
             UseHardLinks(true);
             return copied;
         }},
        {"LinkOrCopyFile without hard links", false,
         [&] {
             UseHardLinks(false);
             const bool copied = LinkOrCopyFile(from, to);
             UseHardLinks(true);
             return copied;
         }},
        {"ReadWholeFile", false,
         [&] { return ReadWholeFile(from, &read) && (WriteBytes(to, read), true); }},
    };
    const struct {
        Trouble trouble;
        int at;
        bool whole;
    } cases[] = {
        {Trouble::kEndsEarly, 1, false},
        {Trouble::kEndsEarly, 2, false},
        {Trouble::kEndsEarly, lastBlock, false},
        {Trouble::kEndsEarly, endRead, true},
        {Trouble::kCut, 2, false},
        {Trouble::kGrown, 2, false},
        {Trouble::kGrown, lastBlock, false},
    // Windows gives no other file the name of one open for reading.
#ifndef _WIN32
        {Trouble::kReplaced, 2, false},
#endif
    };
    for (const Way& way : ways) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ", trouble " +
                         std::to_string(static_cast<int>(c.trouble)) + " at read " +
                         std::to_string(c.at));
            std::filesystem::remove(FsPath(to));
            if (way.targetThere) WriteBytes(to, "old");
            WriteBytes(from, source);
            // A whole read asks for no read past the file's end, and reads
            // the file it opened whole, whatever took its name after.
            const bool whole = std::string(way.name) == "ReadWholeFile";
            if (whole && (c.at == endRead || c.trouble == Trouble::kReplaced)) continue;
            g_source = from;
            g_trouble = c.trouble;
            g_troubleAt = c.at;
            g_reads = 0;
            SetFileOpHook(TroubleOnRead);
            SetReadEndHook(EndsTheTroubledRead);
            const bool copied = way.copy();
            SetFileOpHook(nullptr);
            SetReadEndHook(nullptr);
            EXPECT_EQ(g_reads >= c.at, true) << "the trouble never came";
            EXPECT_EQ(copied, c.whole);
            if (c.whole) {
                EXPECT_TRUE(test::ReadBytes(to) == source);
            } else if (way.targetThere) {
                EXPECT_EQ(test::ReadBytes(to), "old");
            } else {
                EXPECT_FALSE(std::filesystem::exists(FsPath(to)));
            }
            EXPECT_FALSE(std::filesystem::exists(FsPath(TemporaryBeside(to))));
        }
    }
}

}  // namespace
}  // namespace kvr
