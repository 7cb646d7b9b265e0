// The rows of the named-file lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "data/native_path.h"
#include "datasets/named_file_list.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

TEST(NamedFileList, RowsCarrySizeDateAndTimeInTheirColumns) {
    const NamedFileRow row = MakeNamedFileRow("案.KVR", 12345, 2026, 4, 9, 7, 5, 3);
    EXPECT_EQ(row.size, " 12345");
    EXPECT_EQ(row.date, " 26/ 4/09");
    EXPECT_EQ(row.time, "07:05:03");
}

TEST(NamedFileList, OnlyTheKindsFilesAreListedInNameOrderAndTheSpansIsMarked) {
    TempFolder folder;
    WriteBytes(folder.File("b.kvr"), "12345");
    WriteBytes(folder.File("A.KVR"), "1");
    WriteBytes(folder.File("c.kvrx"), "1");
    WriteBytes(folder.File("d.skn"), "1");
    const std::vector<NamedFileRow> rows = ListNamedFiles(folder.path(), "kvr");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fileName, "A.KVR");
    EXPECT_EQ(rows[1].fileName, "b.kvr");
    EXPECT_EQ(rows[1].size, "     5");
    EXPECT_EQ(MarkedRowOf(rows, "B"), 1);
    EXPECT_EQ(MarkedRowOf(rows, ""), -1);
    EXPECT_TRUE(ListNamedFiles(folder.File("none"), "kvr").empty());
}

// A file written late in a second is listed at that second, in every
// listing: the time the teacher compares with the clock of the last save.
TEST(NamedFileList, TheListedTimeIsTheSecondOfTheLastWrite) {
    TempFolder folder;
    const std::string path = folder.File("案.KVR");
    WriteBytes(path, "1");
    using namespace std::chrono;
    const sys_seconds second = floor<seconds>(system_clock::now()) - hours(30);
    std::filesystem::last_write_time(FsPath(path),
                                     file_clock::from_sys(second + milliseconds(890)));
    const std::time_t stamp = system_clock::to_time_t(second);
    const std::tm local = *std::localtime(&stamp);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                  local.tm_sec);
    for (int listing = 0; listing < 3; ++listing) {
        const std::vector<NamedFileRow> rows = ListNamedFiles(folder.path(), "kvr");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].time, expected) << "listing " << listing;
    }
}

TEST(NamedFileList, ASheetChangeHeadNamesItsTimetableOrDashes) {
    TempFolder folder;
    WriteBytes(folder.File("a.SPU"), "head\r\nzenki   \r\n");
    WriteBytes(folder.File("b.SPU"), "head\r\n\r\n");
    EXPECT_EQ(SheetChangeTimetableColumn(folder.path(), "a.SPU"), "zenki.KVR");
    EXPECT_EQ(SheetChangeTimetableColumn(folder.path(), "b.SPU"), "--------");
    // A head that cannot be read shows dashes; the list goes on after it.
    EXPECT_EQ(SheetChangeTimetableColumn(folder.path(), "gone.SPU"), "--------");
}

}  // namespace
}  // namespace kvr::test
