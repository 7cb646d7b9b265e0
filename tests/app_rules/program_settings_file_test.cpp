// One key of the program settings file, read and written in the settings
// folder; the rest of the file stays byte for byte.
#include "app_rules/program_settings_file.h"

#include <gtest/gtest.h>

#include "app_rules/environment_file.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class ProgramSettingsFile : public ::testing::Test {
  protected:
    void SetUp() override { SetSettingsFolder(folder.path()); }
    void TearDown() override { SetSettingsFolder(""); }
    TempFolder folder;
};

TEST_F(ProgramSettingsFile, ReadsAndWritesOneKey) {
    const std::string before = "[Kavelo]\r\nCompany=表計算高等学校\r\nMode=0\r\n";
    WriteBytes(folder.File("Kavelo.ini"), before);
    std::string value;
    EXPECT_EQ(ReadIniKey("Company", value), 0);
    EXPECT_EQ(value, "表計算高等学校");

    EXPECT_EQ(WriteIniKey("Mode", "1"), 0);
    EXPECT_EQ(ReadBytes(folder.File("Kavelo.ini")),
              "[Kavelo]\r\nCompany=表計算高等学校\r\nMode=1\r\n");
    EXPECT_FALSE(Exists(folder.File("Kavelo.ini.BAK")));
    EXPECT_FALSE(Exists(folder.File("Kavelo.ini.$$$")));
}

TEST_F(ProgramSettingsFile, ResultsForMissingAndEmptyThings) {
    std::string value = "old";
    EXPECT_EQ(ReadIniKey("Mode", value), 3);  // no file
    EXPECT_EQ(value, "");
    EXPECT_EQ(ReadIniKey("", value), 1);
    EXPECT_EQ(WriteIniKey("", "1"), 1);
    EXPECT_EQ(WriteIniKey("Mode", ""), 1);

    // Writing makes the file; an empty value reads as nothing read.
    EXPECT_EQ(WriteIniKey("Mode", "0"), 0);
    EXPECT_EQ(ReadIniKey("Mode", value), 0);
    EXPECT_EQ(value, "0");
    WriteBytes(folder.File("Kavelo.ini"), "[Kavelo]\r\nCompany=\r\n");
    EXPECT_EQ(ReadIniKey("Company", value), 3);

    SetSettingsFolder("");
    EXPECT_EQ(ReadIniKey("Mode", value), 2);
    EXPECT_EQ(WriteIniKey("Mode", "1"), 2);
}

TEST_F(ProgramSettingsFile, AFileThatCannotBeReplacedIsReportedAndKept) {
    WriteBytes(folder.File("Kavelo.ini"), "[Kavelo]\r\nMode=0\r\n");
    // The temporary file's name is taken by a folder: nothing can be written.
    std::filesystem::create_directory(folder.File("Kavelo.ini.$$$"));
    EXPECT_EQ(WriteIniKey("Mode", "1"), 3);
    EXPECT_EQ(ReadBytes(folder.File("Kavelo.ini")), "[Kavelo]\r\nMode=0\r\n");
}

}  // namespace
}  // namespace kvr::test
