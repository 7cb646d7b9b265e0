/*
 * Feeds ReadCopyList the text of a copy list and checks the count, the file names and whether the
 * size section set a progress range. Headers switch between sections, and in the name section only
 * the text before the comma counts. An error is reported as text in the result, and a bad name
 * also empties the list.
 */
#include "setup/copy_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvr::setup {
namespace {

TEST(CopyList, CountsSizeAndNamesSetTheRange) {
    // The last line has no line end and is still read.
    const CopyList list = ReadCopyList(
        "[FILE_NUM]\r\n3\r\n[FILE_TOTAL_SIZE]\r\n123456\r\n[FILE_NAME]\r\n"
        "kvr2014.exe,1,2\r\nUninstall.exe,\r\nKvrndata.msg,x");
    EXPECT_EQ(list.error, "");
    EXPECT_EQ(list.count, 3);
    EXPECT_TRUE(list.rangeSet);
    EXPECT_EQ(list.names,
              (std::vector<std::string>{"kvr2014.exe", "Uninstall.exe", "Kvrndata.msg"}));
}

TEST(CopyList, ALineBeforeAnyHeaderIsTheCountAndHeadersTakeAnyCase) {
    // The leading 2 has no header and becomes the count. Lines may also end in a bare newline.
    const CopyList list = ReadCopyList("2\n[file_total_size]\n9\n[File_Name]\na.txt,\nb.txt,\n");
    EXPECT_EQ(list.error, "");
    EXPECT_EQ(list.count, 2);
    EXPECT_TRUE(list.rangeSet);
    EXPECT_EQ(list.names, (std::vector<std::string>{"a.txt", "b.txt"}));
}

TEST(CopyList, WithoutTheSizeSectionTheRangeStaysUnset) {
    const CopyList list = ReadCopyList("[FILE_NUM]\n1\n[FILE_NAME]\na.txt,\n");
    EXPECT_FALSE(list.rangeSet);
    EXPECT_EQ(list.names.size(), 1u);
}

TEST(CopyList, NamesReachingOutsideTheFolderSpoilTheWholeList) {
    const std::string head = "[FILE_NUM]\n2\n[FILE_NAME]\nkvr2014.exe,\n";
    // The last three cases are an empty name, a blank line and the folder itself. The valid name
    // in the head is dropped too, so no caller can act on half a list.
    for (const std::string bad : {"..,", "..\\kvr2014.exe,", "C:\\Windows\\x.dll,", "C:x.dll,",
                                  "\\x.dll,", "a/b.txt,", "sub\\b.txt,", ",", "", ".,"}) {
        SCOPED_TRACE(bad);
        const CopyList list = ReadCopyList(head + bad + "\n");
        EXPECT_NE(list.error, "");
        EXPECT_TRUE(list.names.empty());
    }
}

TEST(CopyList, ABackslashInsideADoubleByteNameIsNoSeparator) {
    // "ソ" is 0x83 0x5C in Shift-JIS.
    const CopyList list = ReadCopyList("[FILE_NAME]\nソフト.txt,\n");
    EXPECT_EQ(list.error, "");
    EXPECT_EQ(list.names, (std::vector<std::string>{"ソフト.txt"}));
}

TEST(CopyList, LinesOverTheLimitAndBadCountsAreRefused) {
    // A line of 255 bytes is the longest accepted; one byte more is an error.
    EXPECT_EQ(ReadCopyList("[FILE_NAME]\n" + std::string(255, 'a') + "\n").error, "");
    EXPECT_NE(ReadCopyList("[FILE_NAME]\n" + std::string(256, 'a') + "\n").error, "");
    EXPECT_NE(ReadCopyList("[FILE_NUM]\nmany\n").error, "");
}

}  // namespace
}  // namespace kvr::setup
