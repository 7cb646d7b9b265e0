/*
 * Checks that a FinishWork survives being turned into arguments and read back, and that any other
 * argument list is rejected. The order is fixed: the /finish switch, the process number, the
 * uninstaller and the folder.
 */
#include "setup/finish_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvr::setup {
namespace {

TEST(FinishArguments, TheWorkComesBackFromItsArguments) {
    const FinishWork work{4242, "C:\\Kavelo中学校 Ver.17\\Uninstall.exe",
                          "C:\\Kavelo中学校 Ver.17"};
    const auto read = ReadFinishArguments(FinishArguments(work));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->process, 4242u);
    EXPECT_EQ(read->uninstaller, work.uninstaller);
    EXPECT_EQ(read->folder, work.folder);
    // Each argument is quoted, so an empty folder still takes up its place as "".
    EXPECT_EQ(CommandLineOf(FinishArguments({7, "C:\\A\\U.exe", ""})),
              "\"/finish\" \"7\" \"C:\\A\\U.exe\" \"\"");
    // A closing backslash must not escape the closing quote.
    EXPECT_EQ(CommandLineOf({"D:\\"}), "\"D:\\\\\"");
}

TEST(FinishArguments, AnythingElseIsNoFinishingRun) {
    // In turn: no arguments, too few, a process that is no number, an empty process, no
    // uninstaller, a different switch, and a number too large for 32 bits.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{},
                                               {"/finish"},
                                               {"/finish", "x1", "C:\\U.exe", ""},
                                               {"/finish", "", "C:\\U.exe", ""},
                                               {"/finish", "1", "", ""},
                                               {"/other", "1", "C:\\U.exe", ""},
                                               {"/finish", "99999999999", "C:\\U.exe", ""}}) {
        EXPECT_FALSE(ReadFinishArguments(arguments).has_value());
    }
}

}  // namespace
}  // namespace kvr::setup
