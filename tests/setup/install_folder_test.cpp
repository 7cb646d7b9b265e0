/*
 * Checks the rules for the install folder: which typed paths are accepted, how the edition's
 * folder is added to a browsed one, and where the default lies. AcceptedFolder returns the cleaned
 * path, or an empty text as its refusal.
 */
#include "setup/install_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace kvr::setup {
namespace {

// The Windows folder is in lower case here, so C:\WINDOWS is refused only if case is ignored.
const PlatformFolders k64Bit{"C:\\Program Files", "C:\\Program Files (x86)", "C:\\windows"};
// A 32-bit program on a 64-bit system sees the x86 folder as its program folder.
const PlatformFolders k32BitView{"C:\\Program Files (x86)", "C:\\Program Files (x86)",
                                 "C:\\WINDOWS"};
// An empty x86 folder must not match every path; D:\School is still outside the platform folders.
const PlatformFolders kNoX86{"C:\\Program Files", "", "C:\\Windows"};

TEST(InstallFolder, PlatformFoldersAreRefusedInAnyCase) {
    for (const PlatformFolders& platform : {k64Bit, k32BitView, kNoX86}) {
        // Each folder is refused on each platform, even one the platform does not list: k32BitView
        // has only the x86 folder, yet C:\Program Files\Tools is refused.
        for (const char* folder : {"C:\\Program Files\\Tools", "c:\\program files (x86)\\Tools",
                                   "C:\\Windows\\x", "C:\\WINDOWS"}) {
            SCOPED_TRACE(std::string(platform.programFiles) + " / " + folder);
            EXPECT_TRUE(InPlatformFolder(folder, platform));
            EXPECT_EQ(AcceptedFolder(folder, platform), "");
        }
        EXPECT_FALSE(InPlatformFolder("D:\\School", platform));
    }
}

TEST(InstallFolder, TypedFoldersMustBeWholePathsBelowADrive) {
    // Relative paths, bare drives, a path relative to a drive's current folder and network shares
    // are all refused.
    for (const char* folder : {"", "School", "School\\Kavelo", "\\School", "D:", "D:\\", "D:School",
                               "\\\\server\\share"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(AcceptedFolder(folder, k64Bit), "");
    }
    // A closing backslash is dropped, so file names can be joined on with a single separator.
    EXPECT_EQ(AcceptedFolder("D:\\School\\Kavelo\\", k64Bit), "D:\\School\\Kavelo");
    EXPECT_EQ(AcceptedFolder("D:\\学校", k64Bit), "D:\\学校");
}

TEST(InstallFolder, ABrowsedFolderGetsTheEditionsFolderInside) {
    EXPECT_EQ(FolderInside("D:\\School", "Kavelo高等学校 Ver.10"),
              "D:\\School\\Kavelo高等学校 Ver.10");
    EXPECT_EQ(FolderInside("D:\\School\\", "Kavelo高等学校 Ver.10"),
              "D:\\School\\Kavelo高等学校 Ver.10");
    EXPECT_EQ(FolderInside("D:\\", "Kavelo中学校 Ver.17"), "D:\\Kavelo中学校 Ver.17");
    // "ソ" ends in 0x5C: still no separator at the end.
    EXPECT_EQ(FolderInside("D:\\ソ", "K"), "D:\\ソ\\K");
}

TEST(InstallFolder, TheDefaultSitsOnTheWindowsDrive) {
    // Only the drive is taken from the Windows folder. BrowseStart goes the other way and drops
    // the edition's folder.
    EXPECT_EQ(DefaultFolder("C:\\windows", "Kavelo中学校 Ver.17"), "C:\\Kavelo中学校 Ver.17");
    EXPECT_EQ(DefaultFolder("E:\\WINNT", "K"), "E:\\K");
    EXPECT_EQ(BrowseStart("D:\\School\\Kavelo中学校 Ver.17"), "D:\\School");
}

}  // namespace
}  // namespace kvr::setup
