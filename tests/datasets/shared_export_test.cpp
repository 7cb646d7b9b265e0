// The shared-entry export: the files and extracts of the chosen kinds, the
// refusals, the question before overwriting, and a failure told as one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "construction/board_state.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "datasets/shared_export.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

class SharedExport : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        FreeDataModel();
        data = out.File("data");
        target = out.File("export");
        fs::create_directory(data);
        fs::create_directory(target);
        CopySampleTo(data);
        g_baseDir = g_spanDir = g_dataSetDir = data;
        g_schoolKind = kJuniorHighEdition;
        ASSERT_EQ(LoadStartupDataSet(), 1);
        host.shown.clear();
    }
    void TearDown() override {
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    SharedKindChoice Only(int kind) {
        SharedKindChoice choice{};
        choice[kind] = true;
        return choice;
    }
    TempFolder out;
    std::string data, target;
};

TEST(SharedExtract, CodeLinesAndAttributeRecordsWithTheirContinuations) {
    const std::string codes =
        "* KAVELO/2-DATA-FILE-TYPE=G\r\nM000000001,会議\r\nR000000001,教室\r\n"
        "M000000002,職員\r\n";
    EXPECT_EQ(ExtractCodeLines(codes, 'M'),
              "* KAVELO/2-DATA-FILE-TYPE=G\r\nM000000001,会議\r\nM000000002,職員\r\n");
    const std::string attributes =
        "* KAVELO/2-DATA-FILE-TYPE=G\r\nB0000     \r\n ..H\r\n"
        "M000000001\r\n ..X\r\n .X.\r\nT000000001\r\n XXX\r\n";
    const std::string extract = ExtractAttributeRecords(attributes, "M");
    EXPECT_EQ(extract.substr(extract.find("\r\n", 29) + 2), "M000000001\r\n ..X\r\n .X.\r\n");
    // Line 2: week mode, Saturday flag, days, periods.
    const std::string second = extract.substr(29, extract.find("\r\n", 29) - 29);
    EXPECT_EQ(std::count(second.begin(), second.end(), ','), 3);
}

TEST_F(SharedExport, MeetingsAreCopiedAndExtracted) {
    host.answers = {true};
    ASSERT_EQ(ExportSharedKinds(data, target, Only(kSharedMeetings)), 1);
    EXPECT_EQ(host.shown.back().text, "「書出し」が正常に完了しました。");
    EXPECT_EQ(ReadBytes(target + "/KVRMEEB0.DAT"), ReadBytes(data + "/KVRMEEB0.DAT"));
    const auto codes = CrLfLines(ReadBytes(target + "/KVRCODB0_M.KVRI"));
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], CrLfLines(ReadBytes(data + "/KVRCODB0.DAT"))[0]);
    for (std::size_t n = 1; n < codes.size(); ++n) EXPECT_EQ(codes[n][0], 'M') << codes[n];
    const auto attributes = CrLfLines(ReadBytes(target + "/KVRATRB0_M.KVRI"));
    ASSERT_GE(attributes.size(), 3u);
    EXPECT_EQ(attributes[1], std::to_string(g_weekMode) + "," + std::to_string(g_sixDayWeeks) +
                                 "," + std::to_string(g_daysPerCycleSaved) + "," +
                                 std::to_string(g_periodsPerDay));
    EXPECT_EQ(attributes[2][0], 'M');
    EXPECT_EQ(attributes[3][0], ' ');
    EXPECT_FALSE(fs::exists(target + "/KVRROMB0.DAT"));

    // A second export asks before it writes over the first.
    host.answers = {true, false};
    EXPECT_EQ(ExportSharedKinds(data, target, Only(kSharedMeetings)), 0);
    EXPECT_NE(host.shown.back().text.find("既にファイルが存在します"), std::string::npos);
}

TEST_F(SharedExport, RefusalsAndAFailedWrite) {
    EXPECT_EQ(ExportSharedKinds(data, "", Only(kSharedRooms)), 0);
    EXPECT_EQ(host.shown.back().text, "「書出し」対象のディレクトリが指定されていません。");
    EXPECT_EQ(ExportSharedKinds(data, target, SharedKindChoice{}), 0);
    EXPECT_EQ(host.shown.back().text, "「書出し」対象のデータが指定されていません。");
    // Into the data folder or below it the files would be copied onto themselves.
    const std::string before = ReadBytes(data + "/KVRROMB0.DAT");
    EXPECT_EQ(ExportSharedKinds(data, data, Only(kSharedRooms)), 0);
    fs::create_directory(data + "/sub");
    EXPECT_EQ(ExportSharedKinds(data, data + "/sub", Only(kSharedRooms)), 0);
    EXPECT_EQ(ReadBytes(data + "/KVRROMB0.DAT"), before);

    host.answers = {true};
    EXPECT_EQ(ExportSharedKinds(data, out.File("missing"), Only(kSharedRooms)), 0);
    EXPECT_EQ(host.shown.back().text, "「書出し」処理に失敗しました。");
}

}  // namespace
}  // namespace kvr::test
