/*
 * Checks how ReadSetupSettings takes the settings text apart and how InstalledSettingsText writes
 * the installed copy of it. The two meet in the Dir line: a missing or empty value reads as an
 * install, a filled one as an uninstall. So the text written while installing makes the next
 * reading an uninstall, and the last test closes that loop by reading back what was written.
 */
#include "setup/setup_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace kvr::setup {
namespace {

TEST(SetupSettings, AnEmptyOrMissingFolderMeansInstall) {
    // The texts differ in their end alone: an empty Dir line, the same line cut off without a line
    // end, and no Dir line.
    for (const char* text :
         {"[Kavelo]\r\nCompany=A\r\nEdition=3\r\nDir=\r\n",
          "[Kavelo]\r\nCompany=A\r\nEdition=3\r\nDir=", "[Kavelo]\r\nCompany=A\r\nEdition=3\r\n"}) {
        SCOPED_TRACE(text);
        const SetupSettings settings = ReadSetupSettings(text);
        EXPECT_FALSE(settings.uninstall);
        EXPECT_EQ(settings.edition, SetupEdition::kJuniorHigh);
        EXPECT_EQ(settings.school, "A");
    }
}

TEST(SetupSettings, AFolderMeansUninstallAndOnlyTheFirstCounts) {
    // The key matches in lower case too, and the later empty Dir must not clear the folder already
    // taken.
    const SetupSettings settings = ReadSetupSettings("[Kavelo]\ndir=C:\\X\nDir=\nMade=1\n");
    EXPECT_TRUE(settings.uninstall);
    EXPECT_EQ(settings.folder, "C:\\X");
    EXPECT_TRUE(settings.folderMadeByInstall);
    EXPECT_EQ(settings.edition, SetupEdition::kHighSchool);
}

TEST(SetupSettings, WithoutAnEditionTheHighSchoolIsInstalled) {
    EXPECT_EQ(ReadSetupSettings("[Kavelo]\nDir=\n").edition, SetupEdition::kHighSchool);
    EXPECT_EQ(ReadSetupSettings("Edition=2\n").edition, SetupEdition::kHighSchool);
}

TEST(SetupSettings, TheInstalledFileLeadsWithItsOwnLinesAndKeepsEveryOtherWhole) {
    // The medium's lines after "Dir=" and its edition must survive.
    const std::string medium =
        "[Kavelo]\r\nCompany=みどり中学校\r\nMode=1\r\nEdition=3\r\nDir=C:\\Old\r\n"
        "Note=kept line\r\nTail=last";
    // Mode=1 and the old Dir give way to new values, Edition moves behind them, and the unended
    // last line gains a line end.
    EXPECT_EQ(
        InstalledSettingsText(medium, "みどり中学校", "D:\\School\\Kavelo中学校 Ver.17", false),
        "[Kavelo]\r\nCompany=みどり中学校\r\nMode=0\r\nDir=D:\\School\\Kavelo中学校 Ver.17\r\n"
        "Edition=3\r\nNote=kept line\r\nTail=last\r\n");
    // Even without a heading or a company to start from, both lines are written; the final
    // argument true adds Made=1.
    const std::string made = InstalledSettingsText("Dir=\n", "", "C:\\K", true);
    EXPECT_EQ(made, "[Kavelo]\r\nCompany=\r\nMode=0\r\nDir=C:\\K\r\nMade=1\r\n");
    const SetupSettings again = ReadSetupSettings(made);
    EXPECT_TRUE(again.uninstall);
    EXPECT_TRUE(again.folderMadeByInstall);
    EXPECT_EQ(again.folder, "C:\\K");
}

}  // namespace
}  // namespace kvr::setup
