/*
 * Checks that the priorities, options and thresholds of the engine's conditions keep their values
 * through the condition file's text, first line by line and then as a whole file. The tests work
 * on process-wide globals, so each one resets and binds them before a line is parsed, formatted or
 * written, and resets them again after its changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/condition_file.h"
#include "data/data_file_writer.h"
#include "data/file_header.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace kvr {
namespace {

TEST(EngineSettings, ConditionFileReadsAndWritesTheEngineSettings) {
    ResetConditionSettings();
    BindConditionSettings();
    ParseConditionLine(6, "  3,  7");
    ParseConditionLine(5, "  0,  0,  1,  1");
    EXPECT_EQ(g_considerThreshold, 3);
    EXPECT_EQ(g_absoluteThreshold, 7);
    EXPECT_EQ(g_optLunchBreaksRun, 0);
    EXPECT_EQ(g_optHomeroomCounts, 0);
    g_conditionPriority[14] = 8;
    EXPECT_EQ(FormatConditionLine(4), "  4,  8,  1,  1");
    ResetConditionSettings();
    EXPECT_EQ(FormatConditionLine(6), "  2,  5");
    // A condition is considered once its priority reaches the first threshold: by default slot 15
    // holds 1 against 2 and is out, while slot 14 holds 2 and is in.
    EXPECT_FALSE(IsConsidered(15));
    EXPECT_TRUE(IsConsidered(14));
}

TEST(EngineSettings, ConditionFileSavesAndLoadsTheEngineSettings) {
    ResetConditionSettings();
    BindConditionSettings();
    g_subjectPairConditionCount = 0;  // no inter-subject conditions to list
    g_conditionPriority[4] = 7;
    g_conditionPriority[15] = 3;
    g_optHomeroomCounts = 0;
    g_considerThreshold = 3;
    g_absoluteThreshold = 8;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "kvr-engine-settings-condition-file";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(WriteConditionFile(folder.string(), "KVRRULB0"), kWritten);
    std::string bytes;
    {
        // Closed before the folder goes: Windows keeps an open file.
        std::ifstream in(folder / "KVRRULB0.DAT", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(bytes, MakeDataFileHeader() +
                         "\r\n  9,  6,  3,  7\r\n  2,  6,  6,  6\r\n  5,  4,  5,  2\r\n"
                         "  4,  2,  3,  1\r\n  1,  0,  1,  1\r\n  3,  8\r\n");
    // Back to the defaults first, so the values checked below can only have come from the file.
    ResetConditionSettings();
    ASSERT_EQ(ReadConditionFile(folder.string(), "KVRRULB0"), 0);
    EXPECT_EQ(g_conditionPriority[4], 7);
    EXPECT_EQ(g_conditionPriority[15], 3);
    EXPECT_EQ(g_optHomeroomCounts, 0);
    EXPECT_EQ(g_considerThreshold, 3);
    EXPECT_EQ(g_absoluteThreshold, 8);
    EXPECT_TRUE(IsConsidered(15));
    EXPECT_FALSE(IsConsidered(14));
    ResetConditionSettings();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kvr
