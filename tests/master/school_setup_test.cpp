/*
 * Exercises the rules of the school setup dialog on global settings filled in by hand, with a
 * temporary folder as the place for the settings file. A test typically reads the globals into a
 * SchoolSetup, changes items in that copy, then steps, checks or executes it. Executing checks the
 * items first, then stores them in the globals and writes the file; an empty text means success,
 * otherwise the text is the message to show. The week mode and the Saturday flag together fix the
 * length of a cycle and the modes on offer. The piece count has its own check at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "construction/board_state.h"
#include "data/basic_settings.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/settings.h"
#include "data/tables.h"
#include "master/school_setup.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class SchoolSetupTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        SetDefaultNames();
        g_baseDir = folder.path();
        g_schoolKind = 3;
        g_weekMode = 0;
        g_sixDayWeeks = 1;
        g_daysPerCycle = 6;
        g_periodsPerDay = 6;
        g_lunchAfterPeriod = 4;
        g_schoolYear = 2024;
        g_defaultTeacherDailyMax = 5;
        g_defaultTeacherConsecutiveMax = 3;
        g_defaultTeacherWeeklyLoad = 20;
        g_maxStudents = 20000;
        g_basicSettingsModified = 0;
    }
    test::TempFolder folder;
};

TEST_F(SchoolSetupTest, TheJuniorHighEditionHidesCoursesAndRefusesSevenGrades) {
    EXPECT_FALSE(IsSetupItemShown(12));
    EXPECT_FALSE(IsSetupItemShown(14));
    EXPECT_TRUE(IsSetupItemShown(11));
    EXPECT_FALSE(IsSetupItemShown(20));
    SchoolSetup s = ReadSchoolSetup();
    const int teachers = g_maxTeachers;
    // A change that would pass, placed before the bad one: if items were stored as they passed,
    // the raised teacher limit would remain after the 7 grades are refused.
    s.items[0] = teachers + 5;
    s.items[1] = 7;
    EXPECT_EQ(ExecuteSchoolSetup(s), "学年数の入力にエラーがありました。");
    // Nothing is stored before every item has passed.
    EXPECT_EQ(g_maxTeachers, teachers);
    EXPECT_EQ(g_basicSettingsModified, 0);
    EXPECT_FALSE(test::Exists(folder.File("KVRBAS00.DAT")));
    s.items[1] = 6;
    // 6 is the highest grade count in this edition, so a step up leaves it.
    StepSetupItem(s, 1, true);
    EXPECT_EQ(s.items[1], 6);
}

TEST_F(SchoolSetupTest, ACycleModeWithSaturdayKeepsElevenDays) {
    SchoolSetup s = ReadSchoolSetup();
    s.weekMode = 1;
    s.sixDayWeeks = 1;
    // With Saturdays the first week has 6 days and the second 5, so 11 is the only length allowed
    // and a step changes nothing.
    EXPECT_EQ(SetupRangeLabel(s, kSetupDays), "(     11)");
    StepSetupItem(s, kSetupDays, false);
    EXPECT_EQ(s.items[kSetupDays], 11);
    ASSERT_EQ(ExecuteSchoolSetup(s), "");
    EXPECT_EQ(g_daysPerCycle, 11);
    EXPECT_EQ(g_firstWeekDays, 6);
    EXPECT_EQ(g_weekMode, 1);
    EXPECT_TRUE(test::Exists(folder.File("KVRBAS00.DAT")));
}

TEST_F(SchoolSetupTest, StudentsAreEnteredInTens) {
    SchoolSetup s = ReadSchoolSetup();
    // The item is the stored limit divided by ten: 20000 shows as 2000, and the 5 entered below is
    // stored as 50.
    EXPECT_EQ(s.items[13], 2000);
    s.items[13] = 5;
    ASSERT_EQ(ExecuteSchoolSetup(s), "");
    EXPECT_EQ(g_maxStudents, 50);
}

TEST_F(SchoolSetupTest, RefusalsNameTheirItem) {
    // Each case spoils one item of a fresh copy, so the message can come only from that item. A
    // morning of 7 is more than the 6 periods SetUp gives the day.
    const struct {
        int item;
        int value;
        const char* message;
    } cases[] = {
        {kSetupYear, 999, "年度の入力にエラーがありました。"},
        {kSetupMorning, 7, "午前中(迄)の入力にエラーがありました。"},
        {kSetupDays, 0, "１日サイクル日数の入力にエラーがありました。"},
        {kSetupPeriods, 0, "１日時限数の入力にエラーがありました。"},
        {20, 10, "先生連続時限数の入力にエラーがありました。"},
        {21, 64, "先生持ち時限数の入力にエラーがありました。"},
    };
    for (const auto& c : cases) {
        SchoolSetup s = ReadSchoolSetup();
        s.items[c.item] = c.value;
        EXPECT_EQ(CheckSchoolSetup(s), c.message) << c.item;
    }
}

TEST_F(SchoolSetupTest, StepsStopAtTheirLimits) {
    SchoolSetup s = ReadSchoolSetup();
    s.items[kSetupYear] = 2036;
    StepSetupItem(s, kSetupYear, true);
    EXPECT_EQ(s.items[kSetupYear], 2036);
    s.items[kSetupYear] = 1990;
    StepSetupItem(s, kSetupYear, false);
    EXPECT_EQ(s.items[kSetupYear], 1990);
    s.items[kSetupPeriods] = 4;
    s.items[kSetupMorning] = 4;
    // Cutting the day from 4 periods to 3 pulls the morning down with it, since it may not be
    // longer than the day.
    StepSetupItem(s, kSetupPeriods, false);
    EXPECT_EQ(s.items[kSetupMorning], 3);
}

TEST_F(SchoolSetupTest, TheModesOpenByTheSaturdayFlagAndTheWeekMode) {
    // In the rows with a file the given mode is kept. Without one it does not carry over: flag 2
    // with mode 3 opens mode 0, and flag 0 with mode 0 opens mode 1. The caption counts 5 + 5 days
    // without Saturdays and 6 + 5 with them.
    const struct {
        bool file;
        int flag;
        int mode;
        int openedMode;
        const char* enabled;  // modes 0-3
        const char* cycle;
    } cases[] = {
        {true, 0, 1, 1, "-y-y", "10ｻｲｸﾙ"},
        {true, 1, 0, 0, "y---", "11ｻｲｸﾙ"},
        {true, 1, 2, 2, "-yyy", "11ｻｲｸﾙ"},
        // A data set being created: the new-data dialog's weekly school.
        {false, 2, 3, 0, "y---", "11ｻｲｸﾙ"},
        {false, 0, 0, 1, "-y-y", "10ｻｲｸﾙ"},
    };
    for (const auto& c : cases) {
        // Opening depends on whether the file exists, so one left by the case before would spoil
        // the cases meant to run without it.
        std::remove(folder.File("KVRBAS00.DAT").c_str());
        g_sixDayWeeks = c.flag;
        g_weekMode = c.mode;
        if (c.file) {
            ASSERT_EQ(WriteBasicSettingsFile(g_baseDir, g_basicSettingsName), 0);
        }
        g_weekMode = c.mode;
        const SchoolSetup s = OpenSchoolSetup();
        EXPECT_EQ(s.weekMode, c.openedMode) << c.flag << c.mode;
        std::string enabled;
        // One letter per mode, so that a single comparison covers all four.
        for (int mode = 0; mode < 4; ++mode) enabled += IsSetupModeEnabled(s, mode) ? 'y' : '-';
        EXPECT_EQ(enabled, c.enabled) << c.flag << c.mode;
        EXPECT_STREQ(CycleModeCaption(s), c.cycle);
    }
}

TEST_F(SchoolSetupTest, TabSkipsTheYearAndWhatIsHidden) {
    std::string order;
    int item = 0;
    // Sixteen items can be reached, so the seventeenth entry shows the walk back at 0. Items 12 to
    // 14 are passed over in this edition.
    for (int i = 0; i < 17; ++i) {
        order += std::to_string(item) + " ";
        item = NextSetupItem(item);
    }
    EXPECT_EQ(order, "0 1 2 3 4 5 6 7 8 9 10 11 15 16 17 18 0 ");
    // In this edition item 12 is open, so Tab goes from 11 to it instead of to 15.
    g_schoolKind = 2;
    EXPECT_EQ(NextSetupItem(11), 12);
    EXPECT_EQ(NextSetupItem(14), 15);
    EXPECT_FALSE(IsSetupItemEditable(kSetupYear));
}

TEST_F(SchoolSetupTest, ACycleModeStoresItsDaysForTheBoardToo) {
    SchoolSetup s = ReadSchoolSetup();
    s.weekMode = 3;
    s.sixDayWeeks = 0;
    // No day count is entered here: the mode sets it, and without Saturdays the two weeks give 5 +
    // 5 = 10.
    ASSERT_EQ(ExecuteSchoolSetup(s), "");
    EXPECT_EQ(g_daysPerCycle, 10);
    EXPECT_EQ(g_daysPerCycleSaved, 10);
    EXPECT_EQ(g_firstWeekDays, 5);
}

TEST_F(SchoolSetupTest, AFileThatCouldNotBeWrittenIsNotReportedAsDone) {
    // The folder does not exist, so the items pass their checks and only the write fails.
    g_baseDir = folder.File("missing");
    SchoolSetup s = ReadSchoolSetup();
    s.items[1] = 4;
    EXPECT_EQ(ExecuteSchoolSetup(s), "基本設定ファイル KVRBAS00.DAT に書き込めませんでした。");
    // What passed stays in the settings, to be written by a later save.
    EXPECT_EQ(g_maxGrades, 4);
    EXPECT_EQ(g_basicSettingsModified, 1);
}

TEST_F(SchoolSetupTest, APieceCountBelowThePiecesInTheTableIsRefused) {
    g_pieceCount = 40;
    g_pieceCountChanged = 0;
    EXPECT_EQ(CheckPieceCount(0), "コマ数の入力にエラーがありました。");
    // With 40 pieces in the table 39 is refused, while 40, the exact count, is accepted. Accepting
    // records the new count in g_newPieceCount and raises the flag.
    EXPECT_FALSE(ExecutePieceCount(39));
    EXPECT_EQ(g_pieceCountChanged, 0);
    EXPECT_TRUE(ExecutePieceCount(40));
    EXPECT_EQ(g_newPieceCount, 40);
    EXPECT_EQ(g_pieceCountChanged, 1);
    // The count was raised without any pieces behind it, so it is put back lest code that runs
    // later read rows that were never filled.
    g_pieceCount = 0;
    g_pieceCountChanged = 0;
}

}  // namespace
}  // namespace kvr
