// The questions screens ask before they close, and entering a screen type.
#include "app_rules/screen_entry.h"

#include <gtest/gtest.h>

#include "construction/board_state.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

TEST(CloseQuestions, OnlyUnsavedWorkOfTheirOwnScreenAsks) {
    struct Case {
        int type;
        int* flag;
        int index;
        const char* caption;
    };
    const Case cases[] = {{210, &g_eventScreenChanged, 0, "行事情報設定"},
                          {517, g_sheetChanged, 4, "Prinalto"},
                          {702, &g_examModified, 0, "試験時間割"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(CloseQuestionFor(c.type).text.empty()) << c.type;
        c.flag[c.index] = 1;
        const CloseQuestion question = CloseQuestionFor(c.type);
        EXPECT_EQ(question.caption, c.caption);
        EXPECT_FALSE(question.text.empty());
        // Another screen's unsaved work does not stop this one.
        EXPECT_TRUE(CloseQuestionFor(208).text.empty());
        EXPECT_TRUE(CloseQuestionFor(516).text.empty());
        c.flag[c.index] = 0;
    }
    g_sheetChanged[3] = 1;
    EXPECT_TRUE(CloseQuestionFor(517).text.empty());
    g_sheetChanged[3] = 0;
}

class ScreenEntry : public ModelTest {};

TEST_F(ScreenEntry, OnlyTimetableScreensBringTheBuildUpToDate) {
    g_timetableBuilt = 0;
    g_rebuildNeeded = 2;
    EnterScreenType(208);
    EXPECT_EQ(g_currentScreenType, 208);
    EXPECT_EQ(g_rebuildNeeded, 2);

    EnterScreenType(501);
    EXPECT_EQ(g_currentScreenType, 501);
    // The build was reset, which answers every lower level of rebuild.
    EXPECT_EQ(g_rebuildNeeded, 0);
}

}  // namespace
}  // namespace kvr::test
