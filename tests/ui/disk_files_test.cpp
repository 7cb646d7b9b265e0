// The installer's copy over an installed file: the new file takes the old
// one's place whole, under a Japanese name too, and a missing source leaves
// the old one.
#include "framework/disk_files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/sjis_text.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DiskFiles, ACopyReplacesTheFileThereAndAMissingSourceLeavesIt) {
    const fs::path folder = fs::temp_directory_path() /
                            (L"kvr_copy_" + std::to_wstring(GetCurrentProcessId()) + L"_時間割");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path from = folder / L"新しい.exe", to = folder / L"案一.exe";
    std::ofstream(from, std::ios::binary) << "new";
    std::ofstream(to, std::ios::binary) << "old and longer";
    EXPECT_TRUE(fw::CopyFileReplacing(fw::ToSjis(from.wstring()), fw::ToSjis(to.wstring())));
    EXPECT_EQ(Bytes(to), "new");
    EXPECT_FALSE(fw::CopyFileReplacing(fw::ToSjis((folder / L"無い.exe").wstring()),
                                       fw::ToSjis(to.wstring())));
    EXPECT_EQ(Bytes(to), "new");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kvr::uitest
