// The free-teacher list: who has a lesson is never free, the keys order the
// rest keeping table order among equals, the title names the week, and a
// confirmation counts once or not at all.
#include <gtest/gtest.h>

#include <vector>

#include "data/default_names.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "exam/free_teachers.h"
#include "exam/supervision_counters.h"
#include "exam_fixture.h"

namespace kvr::test {
namespace {

using FreeTeachers = ExamTest;

TEST_F(FreeTeachers, ATeacherWithALessonThereIsNeverListedNotEvenTheAbsentOne) {
    SetTeacherCell(1, 2, 3, 7, 1);
    SetTeacherCell(3, 2, 3, 8, 1);
    // Cells are set by teacher number from 1, while the list holds table indexes from 0. Teachers
    // 1 and 3 have lessons, which leaves indexes 1 and 3.
    EXPECT_EQ(exam::BuildFreeTeacherList(2, 3, exam::kByCode), (std::vector<int>{1, 3}));
    EXPECT_EQ(exam::BuildFreeTeacherList(2, 4, exam::kByCode), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(FreeTeachers, TheCountKeyListsTwoZeroTwoOneAsBDAC) {
    const int counts[] = {2, 0, 2, 1};
    for (int t = 0; t < 4; ++t) g_teachers[t].supervision[exam::kSelfStudy] = counts[t];
    // Lowest count first: index 1 with 0, index 3 with 1, then 0 and 2, which tie at 2 and stay in
    // table order.
    EXPECT_EQ(exam::BuildFreeTeacherList(1, 1, exam::kBySelfStudy), (std::vector<int>{1, 3, 0, 2}));
}

TEST_F(FreeTeachers, TheTitleNamesTheSecondWeekOfLongCycles) {
    struct Case {
        int days, sixDays, day;
        const char* week;
    };
    // With six-day weeks day 7 opens the second week, with five-day weeks day 6 does.
    for (const Case& c : {Case{11, 1, 7, "２週目"}, Case{11, 1, 6, "１週目"},
                          Case{10, 0, 6, "２週目"}, Case{10, 0, 5, "１週目"}, Case{6, 1, 6, ""}}) {
        SCOPED_TRACE(c.days * 100 + c.day);
        g_daysPerCycle = c.days;
        g_sixDayWeeks = c.sixDays;
        const std::string title = exam::FreeListTitle(c.day, 2, 1);
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // title's beginning.
        EXPECT_EQ(title.rfind(c.week, 0), 0u) << title;
        // Teacher index 1 is 先生2, five bytes padded to eight inside the brackets.
        EXPECT_NE(title.find("曜日 " + g_periodLabels[2] + "時限目 [先生2   ]"), std::string::npos)
            << title;
    }
}

TEST_F(FreeTeachers, ConfirmingCountsOnceAndAnEmptyListOrNoCountsNothing) {
    const std::vector<int> list{2, 0};
    host.answers = {true};
    // The second argument is a place in the list, not a teacher: place 1 holds teacher index 0.
    EXPECT_TRUE(exam::ConfirmFreeTeacher(list, 1));
    EXPECT_EQ(g_teachers[0].supervision[exam::kSelfStudy], 1);
    EXPECT_EQ(g_teachersModified, 1);
    EXPECT_EQ(host.shown.back().text, "確定してよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "自習監督検索");

    g_teachersModified = 0;
    host.shown.clear();
    host.answers = {true};
    EXPECT_FALSE(exam::ConfirmFreeTeacher({}, 0));
    // Place 2 is past the end of a two-entry list. Such picks return before the question, so the
    // waiting Yes is not used and nothing is shown.
    EXPECT_FALSE(exam::ConfirmFreeTeacher(list, 2));
    EXPECT_TRUE(host.shown.empty());
    host.answers = {false};
    EXPECT_FALSE(exam::ConfirmFreeTeacher(list, 0));
    // At 999 the count stays put even after a Yes, and the teachers are not marked modified.
    g_teachers[2].supervision[exam::kSelfStudy] = 999;
    host.answers = {true};
    EXPECT_FALSE(exam::ConfirmFreeTeacher(list, 0));
    EXPECT_EQ(g_teachers[2].supervision[exam::kSelfStudy], 999);
    EXPECT_EQ(g_teachersModified, 0);
}

TEST_F(FreeTeachers, TheKeypadSetsTheCountAndItsCancelKeepsIt) {
    g_teachers[1].supervision[exam::kSelfStudy] = 4;
    // The value -100 stands for the keypad's cancel and leaves count and flag alone, whereas 0 is
    // a real entry that is stored.
    exam::SetSelfStudyCount(1, -100);
    EXPECT_EQ(g_teachers[1].supervision[exam::kSelfStudy], 4);
    EXPECT_EQ(g_teachersModified, 0);
    exam::SetSelfStudyCount(1, 0);
    EXPECT_EQ(g_teachers[1].supervision[exam::kSelfStudy], 0);
    EXPECT_EQ(g_teachersModified, 1);
}

}  // namespace
}  // namespace kvr::test
