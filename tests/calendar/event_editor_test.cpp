// The events screen's rules on the event table: marks, loading, the edit
// cycle of 新規/変更/登録/取消/削除 and the checks of 登録.
#include "calendar/event_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app_rules/school_calendar.h"
#include "app_rules/screen_entry.h"
#include "base/fixed_field.h"
#include "calendar_fixture.h"
#include "data/event_rec.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/tables.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// The editor works on the global event table and on the current school year, which runs from April
// to March. SetUp fixes the year at 2026, so its January to March fall in 2027; TearDown restores
// 2014 and clears the screen's change flag for the tests that follow.
class Events : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        UseSchoolYear(2026);
    }
    void TearDown() override {
        UseSchoolYear(2014);
        g_eventScreenChanged = 0;
        ModelTest::TearDown();
    }
    // Returns the whole 20-byte field, so comparisons have to include the trailing spaces.
    static std::string Name(int index) { return std::string(g_events[index].name, 20); }
    // Shows the month, moving from April.
    void Show(int month) {
        while (editor.month != month) ASSERT_TRUE(editor.MoveMonth(1));
    }
    // Zero stands for no message at all, so a check of a number also fails cleanly when the host
    // showed nothing.
    int LastNumbered() const { return host.shown.empty() ? 0 : host.shown.back().number; }
    EventEditor editor;
};

TEST_F(Events, TheMonthShowsItsMarksAndADayLoadsItsEvent) {
    AddEvent("始業式", 4, 7, 4, 7);
    editor.Open();
    EXPECT_EQ(editor.Caption(), "2026 年  4 月");
    EXPECT_EQ(editor.FirstColumn(), 3);  // 1 April 2026 is a Wednesday
    // Days are passed as indexes from 0, so 6 is 7 April. The text is a number two characters
    // wide, followed by an asterisk when an event covers the day.
    EXPECT_EQ(editor.DayText(6), " 7*");
    EXPECT_EQ(editor.DayText(5), " 6");
    EXPECT_EQ(editor.ClickDay(6, host), DayClick::kDone);
    // current is the index in the event table, and -1 when no event is loaded.
    EXPECT_EQ(editor.current, 0);
    EXPECT_EQ(editor.BoxText(kNameBox), "始業式");
    EXPECT_EQ(editor.BoxText(kStartMonthBox), " 4");
    EXPECT_EQ(editor.BoxText(kEndDayBox), " 7");
    EXPECT_TRUE(editor.DayHasEvent());
    editor.ClickDay(7, host);
    EXPECT_EQ(editor.current, -1);
    EXPECT_FALSE(editor.DayHasEvent());
}

// Drives the boxes as a user would. A clicked day goes into the date pair that holds the active
// box, and after the start date the active box moves to the end date, so the second click needs no
// activation.
TEST_F(Events, ANewEventFromTheCalendarMarksEveryDayItCovers) {
    editor.Open();
    ASSERT_TRUE(editor.NewEvent(host));
    // Set as soon as the new event begins, and cleared again once Register succeeds.
    EXPECT_EQ(g_eventScreenChanged, 1);
    editor.SetBoxText(kNameBox, "夏季休業");
    editor.ActivateBox(kStartMonthBox);
    Show(7);
    editor.ClickDay(19, host);  // 20 July into the start boxes
    EXPECT_EQ(editor.activeBox, kEndMonthBox);
    Show(8);
    // Index 30 is 31 August.
    editor.ClickDay(30, host);
    EXPECT_EQ(editor.BoxText(kEndMonthBox), " 8");
    ASSERT_TRUE(editor.Register(host));
    EXPECT_EQ(g_eventCount, 1);
    EXPECT_EQ(g_eventsModified, 1);
    EXPECT_EQ(g_eventScreenChanged, 0);
    EXPECT_EQ(Name(0), "夏季休業            ");
    EXPECT_EQ(g_events[0].firstDay, SchoolYearDay(7, 20));
    EXPECT_EQ(g_events[0].lastDay, SchoolYearDay(8, 31));
    // No target was chosen, so the event gets only the lowest grade mark, and 0x1FF sets all nine
    // period bits.
    EXPECT_EQ(g_events[0].gradeMarks, 1);
    EXPECT_EQ(g_events[0].periodMarks, 0x1FF);
    // The editor still shows August, which the event covers completely; the marks are already
    // there without reopening the month.
    for (int d = 0; d < 31; ++d) EXPECT_EQ(editor.DayText(d).substr(2), "*") << d + 1;
}

TEST_F(Events, RegisterChecksTheDatesAndChangesNothingWhenItRefuses) {
    struct Case {
        int m1, d1, m2, d2, message, box;
    };
    // The start date is checked by itself (126), then the end date (101), and 102 stands for a
    // start after the end. Each refusal moves the active box to the date it complains about.
    const Case cases[] = {
        {4, 2, 4, 1, 102, kStartMonthBox},  {13, 1, 4, 1, 126, kStartMonthBox},
        {4, 31, 5, 1, 126, kStartMonthBox}, {4, 1, 2, 29, 101, kEndMonthBox},  // 2027 is common
        {4, 1, 0, 1, 101, kEndMonthBox},
    };
    AddEvent("始業式", 4, 7, 4, 7);
    editor.Open();
    for (const Case& c : cases) {
        editor.Load(0);
        ASSERT_TRUE(editor.ChangeEvent());
        // Starts each case from the name box, so the box checked below must have been activated by
        // Register.
        editor.ActivateBox(kNameBox);
        editor.SetBoxText(kNameBox, "入学式");
        // Written straight into the panel, so that impossible dates reach Register without passing
        // through the text boxes.
        editor.panel.startMonth = c.m1;
        editor.panel.startDay = c.d1;
        editor.panel.endMonth = c.m2;
        editor.panel.endDay = c.d2;
        EXPECT_FALSE(editor.Register(host));
        EXPECT_EQ(LastNumbered(), c.message) << c.m1 << "/" << c.d1 << "-" << c.m2 << "/" << c.d2;
        EXPECT_EQ(editor.activeBox, c.box);
        EXPECT_EQ(editor.mode, kEventChange);
        // The record keeps its name as well as its dates.
        EXPECT_EQ(Name(0), "始業式              ");
        // Days of the school year count from 0 on 1 April, which makes 7 April day 6.
        EXPECT_EQ(g_events[0].firstDay, 6);
        EXPECT_EQ(g_eventsModified, 0);
        // Cancelling reloads the panel from the unchanged record, so the next case begins with the
        // old name again.
        editor.CancelEdit();
        EXPECT_EQ(editor.BoxText(kNameBox), "始業式");
    }
    UseSchoolYear(2027);  // February 2028 has 29 days
    editor.Load(0);
    editor.ChangeEvent();
    editor.ActivateBox(kEndMonthBox);
    editor.SetBoxText(kEndMonthBox, " 2");
    editor.SetBoxText(kEndDayBox, "29");
    EXPECT_TRUE(editor.Register(host));
    // April to January make 306 days, so 1 February is day 306 and the 29th is 306 + 28 = 334.
    EXPECT_EQ(g_events[0].lastDay, 334);
}

TEST_F(Events, ADayOfSeveralEventsOffersThemInTableOrder) {
    AddEvent("始業式", 4, 7, 4, 7);
    // Does not cover 7 April, so table index 1 must be absent from the list below.
    AddEvent("春休み", 3, 25, 4, 5);
    AddEvent("健康診断", 4, 6, 4, 8);
    AddEvent("遠足", 4, 3, 4, 7);
    editor.Open();
    EXPECT_EQ(editor.DayText(6), " 7*");
    // A mark is the table index plus one: the last event covering the day has index 3.
    EXPECT_EQ(editor.marks[6], 4);  // the last event of the table that covers it
    // With several events on the day the click loads none by itself; the caller picks from the
    // list and calls Load.
    EXPECT_EQ(editor.ClickDay(6, host), DayClick::kChoose);
    EXPECT_EQ(editor.EventsOnSelectedDay(), (std::vector<int>{0, 2, 3}));
    // Position 1 in the list is table index 2. Load takes the table index, not the position.
    editor.Load(editor.EventsOnSelectedDay()[1]);
    EXPECT_EQ(editor.BoxText(kNameBox), "健康診断");
}

TEST_F(Events, APendingEditIsAskedAboutBeforeADayLoadsAnother) {
    AddEvent("始業式", 4, 7, 4, 7);
    editor.Open();
    editor.ClickDay(6, host);
    editor.ChangeEvent();
    // Entering change mode is followed by a real change here, which is what leaves an edit
    // pending.
    editor.TogglePeriod(0);
    ASSERT_TRUE(editor.EditPending());
    editor.ClickDay(7, host);  // the recording host answers no
    EXPECT_EQ(host.shown.back().text, "行事が変更されています");
    // After the answer no, the click is dropped: the same event stays loaded and the edit goes on.
    EXPECT_EQ(editor.current, 0);
    EXPECT_EQ(editor.mode, kEventChange);
    EXPECT_FALSE(editor.CanRefer());
    editor.CancelEdit();
    EXPECT_TRUE(editor.panel.periods[0]);  // the record's periods came back
    EXPECT_TRUE(editor.CanRefer());
}

TEST_F(Events, LongBreakOnlyForTheWholeSchoolAndOnlyThroughRegister) {
    AddEvent("始業式", 4, 7, 4, 7);
    editor.Open();
    editor.Load(0);
    editor.ToggleLongBreak();  // view mode: nothing
    EXPECT_FALSE(editor.panel.longBreak);
    editor.ChangeEvent();
    editor.ToggleLongBreak();
    EXPECT_TRUE(editor.panel.longBreak);
    // The tick lives in the panel until Register; the record is not written while editing.
    EXPECT_EQ(g_events[0].flag, 0);
    editor.TargetDialogOpened();
    editor.SetGrades(0b110);
    // Choosing grades takes the tick away, and the toggle below cannot set it again while grades
    // are the target.
    EXPECT_FALSE(editor.panel.longBreak);
    editor.ToggleLongBreak();
    EXPECT_FALSE(editor.panel.longBreak);  // not for grades
    ASSERT_TRUE(editor.Register(host));
    EXPECT_EQ(g_events[0].gradeMarks, 0b110);
    EXPECT_EQ(g_events[0].classMarks[0], 0u);
    editor.ChangeEvent();
    editor.SetClasses(0, 1u);
    ASSERT_TRUE(editor.Register(host));
    // Grades and classes exclude each other: registering classes clears the grade marks, as
    // registering grades left the class marks at zero.
    EXPECT_EQ(g_events[0].gradeMarks, 0);
    // Index 0 of SetClasses ends up in entry 1 of the record's classMarks.
    EXPECT_EQ(g_events[0].classMarks[1], 1u);
    editor.Load(0);
    EXPECT_EQ(editor.panel.target, kTargetClasses);
}

TEST_F(Events, DeletingTheOnlyEventLeavesNothingToChange) {
    AddEvent("始業式", 4, 7, 4, 7);
    editor.Open();
    editor.ClickDay(6, host);
    EXPECT_FALSE(editor.Delete(host));  // the recording host answers no
    EXPECT_EQ(host.shown.back().text, "「始業式」 を削除してもよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "行事情報設定");
    // Queued answers are used before the host's default no, so the second attempt goes through.
    host.answers.push_back(true);
    ASSERT_TRUE(editor.Delete(host));
    EXPECT_EQ(g_eventCount, 0);
    EXPECT_EQ(g_eventsModified, 1);
    EXPECT_EQ(editor.DayText(6), " 7");
    EXPECT_FALSE(editor.DayHasEvent());
    // With the table empty nothing can be loaded, and ChangeEvent therefore refuses.
    EXPECT_EQ(editor.current, -1);
    EXPECT_FALSE(editor.ChangeEvent());
}

TEST_F(Events, AFullTableRefusesNew) {
    // Fills the table to its limit, whatever g_maxEvents is set to.
    for (int i = 0; i < g_maxEvents; ++i) AddEvent("行事", 5, 1, 5, 1);
    editor.Open();
    EXPECT_FALSE(editor.NewEvent(host));
    EXPECT_EQ(LastNumbered(), 97);
    // The refusal comes before the mode changes, so the screen stays in view mode.
    EXPECT_EQ(editor.mode, kEventView);
}

TEST_F(Events, CancelOfANewEventGoesBackToTheEventShownBefore) {
    AddEvent("始業式", 4, 7, 4, 7);
    editor.Open();
    editor.ClickDay(6, host);
    ASSERT_TRUE(editor.NewEvent(host));
    editor.SetBoxText(kNameBox, "入学式");
    editor.CancelEdit();
    EXPECT_EQ(editor.current, 0);
    EXPECT_EQ(editor.BoxText(kNameBox), "始業式");
    // A new event enters the table only through Register, so cancelling has nothing to remove.
    EXPECT_EQ(g_eventCount, 1);
}

TEST_F(Events, TheMonthStaysInsideTheSchoolYear) {
    editor.Open();
    EXPECT_FALSE(editor.MoveMonth(-1));
    // Eleven steps lead from April to March, the last month; one more is refused in the same way
    // as the step before April.
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(editor.MoveMonth(1));
    EXPECT_EQ(editor.Caption(), "2027 年  3 月");
    EXPECT_FALSE(editor.MoveMonth(1));
    // Going back from March also crosses the new year, so the caption returns to 2026.
    for (int i = 0; i < 3; ++i) editor.MoveMonth(-1);
    EXPECT_EQ(editor.Caption(), "2026 年 12 月");
}

}  // namespace
}  // namespace kvr::test
