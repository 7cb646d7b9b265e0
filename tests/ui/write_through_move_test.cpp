// The program's data files are committed through the move that waits for
// the disk: it replaces a file under a Japanese name, refuses without
// touching either file, and carries a whole commit of the data layer. The
// installer's copy over an installed file replaces it the same way.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/file_commit.h"
#include "data/native_path.h"
#include "framework/disk_files.h"
#include "framework/sjis_text.h"
#include "framework/write_through_move.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class WriteThroughMove : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  (L"kvr_move_" + std::to_wstring(GetCurrentProcessId()) + L"_時間割");
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        SetFileMover(nullptr);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

TEST_F(WriteThroughMove, ReplacesTheTargetOrLeavesBothAsTheyWere) {
    const fs::path from = folder_ / L"新しい.$$$", to = folder_ / L"案一.KVR";
    Write(from, "new");
    Write(to, "old");
    ASSERT_TRUE(fw::MoveWithWriteThrough(from, to));
    EXPECT_EQ(Bytes(to), "new");
    EXPECT_FALSE(fs::exists(from));

    // Nothing to move, and a folder in the target's place.
    EXPECT_FALSE(fw::MoveWithWriteThrough(from, to));
    EXPECT_EQ(Bytes(to), "new");
    fs::create_directories(folder_ / L"中");
    Write(from, "next");
    EXPECT_FALSE(fw::MoveWithWriteThrough(from, folder_ / L"中"));
    EXPECT_EQ(Bytes(from), "next");
    EXPECT_TRUE(fs::is_directory(folder_ / L"中"));
}

TEST_F(WriteThroughMove, CarriesADataFileCommit) {
    SetFileMover(fw::MoveWithWriteThrough);
    Write(folder_ / L"KVRTEAB0.DAT", "old");
    Write(folder_ / L"KVRTEAB0.$$$", "new");
    const std::string stored = StoredName(folder_) + "\\";
    ASSERT_EQ(
        CommitDataFile(stored + "KVRTEAB0.DAT", stored + "KVRTEAB0.BAK", stored + "KVRTEAB0.$$$"),
        kCommitted);
    EXPECT_EQ(Bytes(folder_ / L"KVRTEAB0.DAT"), "new");
    EXPECT_EQ(Bytes(folder_ / L"KVRTEAB0.BAK"), "old");
    EXPECT_FALSE(fs::exists(folder_ / L"KVRTEAB0.$$$"));
}

TEST_F(WriteThroughMove, TheInstallersCopyReplacesAFileAndAMissingSourceLeavesIt) {
    const fs::path from = folder_ / L"新しい.exe", to = folder_ / L"案一.exe";
    Write(from, "new");
    Write(to, "old and longer");
    EXPECT_TRUE(fw::CopyFileReplacing(fw::ToSjis(from.wstring()), fw::ToSjis(to.wstring())));
    EXPECT_EQ(Bytes(to), "new");
    EXPECT_FALSE(fw::CopyFileReplacing(fw::ToSjis((folder_ / L"無い.exe").wstring()),
                                       fw::ToSjis(to.wstring())));
    EXPECT_EQ(Bytes(to), "new");
}

}  // namespace
}  // namespace kvr::uitest
