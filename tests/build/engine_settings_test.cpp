/*
 * Parses numbered condition file lines into the engine's settings and formats settings back into
 * lines.
 */
#include <gtest/gtest.h>

#include "build/engine_settings.h"
#include "data/condition_file.h"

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
    // The reset brings back 2 and 5 in place of the 3 and 7 parsed above.
    EXPECT_EQ(FormatConditionLine(6), "  2,  5");
    EXPECT_FALSE(IsConsidered(15));
    EXPECT_TRUE(IsConsidered(14));
}

}  // namespace
}  // namespace kvr
