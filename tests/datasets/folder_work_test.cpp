// The span folders' file copies: each named file replaces the one of its
// name in the other folder, whether or not that one is there.
#include "datasets/folder_work.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "data/data_paths.h"
#include "data/native_path.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

TEST(FolderWork, NamedFilesReplaceTheOtherFoldersAndAMissingOneIsPassedOver) {
    TempFolder from, to;
    WriteBytes(JoinFolder(from.path(), "KVRTEAB0.DAT"), "new teachers");
    WriteBytes(JoinFolder(from.path(), "KVRCLAB0.DAT"), "new classes");
    WriteBytes(JoinFolder(to.path(), "KVRTEAB0.DAT"), "old teachers, longer than the new");
    const std::vector<std::string> failed =
        CopyNamedFiles(from.path(), to.path(), {"KVRTEAB0.DAT", "KVRCLAB0.DAT", "KVRROMB0.DAT"});
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(ReadBytes(JoinFolder(to.path(), "KVRTEAB0.DAT")), "new teachers");
    EXPECT_EQ(ReadBytes(JoinFolder(to.path(), "KVRCLAB0.DAT")), "new classes");
    EXPECT_FALSE(Exists(JoinFolder(to.path(), "KVRROMB0.DAT")));

    // Again over the copies just made. A copy that cannot be made leaves the
    // file it would have replaced, and no other; CopyNamedFiles names it.
    WriteBytes(JoinFolder(from.path(), "KVRCLAB0.DAT"), "newer classes");
    EXPECT_TRUE(CopyFileReplacing(JoinFolder(from.path(), "KVRCLAB0.DAT"),
                                  JoinFolder(to.path(), "KVRCLAB0.DAT")));
    EXPECT_EQ(ReadBytes(JoinFolder(to.path(), "KVRCLAB0.DAT")), "newer classes");
    EXPECT_FALSE(CopyFileReplacing(JoinFolder(from.path(), "KVRROMB0.DAT"),
                                   JoinFolder(to.path(), "KVRTEAB0.DAT")));
    EXPECT_EQ(ReadBytes(JoinFolder(to.path(), "KVRTEAB0.DAT")), "new teachers");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FsPath(to.path())),
                            std::filesystem::directory_iterator()),
              2);
    EXPECT_EQ(CopyNamedFiles(from.path(), JoinFolder(to.path(), "missing"), {"KVRTEAB0.DAT"}),
              std::vector<std::string>{"KVRTEAB0.DAT"});
}

}  // namespace
}  // namespace kvr::test
