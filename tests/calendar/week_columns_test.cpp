// The chart's week columns of a school year, the weeks long breaks take
// out, and the bars the lesson counts give the units.
#include "calendar/week_columns.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calendar/unit_bars.h"
#include "calendar_fixture.h"
#include "data/event_file.h"
#include "data/school_year_days.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class Weeks : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        UseSchoolYear(2014);  // 1 April a Tuesday
    }
    void TearDown() override {
        UseSchoolYear(2014);
        ModelTest::TearDown();
    }
    static int ColumnOf(const WeekColumns& columns, int month, int day) {
        for (std::size_t n = 0; n < columns.columns.size(); ++n)
            if (columns.columns[n].labelMonth == month && columns.columns[n].labelDay == day)
                return static_cast<int>(n);
        return -1;
    }
};

TEST_F(Weeks, TheColumnsOfSchoolYear2014) {
    const WeekColumns columns = BuildWeekColumns({});
    ASSERT_EQ(columns.columns.size(), 53u);
    const WeekColumn& first = columns.columns.front();
    EXPECT_EQ(first.labelMonth, 4);
    EXPECT_EQ(first.labelDay, 1);
    EXPECT_EQ(first.mondayDay, 31);
    EXPECT_EQ(first.endDay, 5);
    EXPECT_EQ(first.monthIndex, 0);
    EXPECT_TRUE(columns.firstWeek);
    EXPECT_EQ(columns.firstWeekDays, 5);
    EXPECT_EQ(FirstWeekOffset(columns, 0), 1);
    EXPECT_EQ(FirstWeekOffset(columns, 1), 0);

    // 28 July to 2 August belongs to August, its first week.
    const int july28 = ColumnOf(columns, 7, 28);
    ASSERT_GE(july28, 0);
    EXPECT_EQ(columns.columns[static_cast<std::size_t>(july28)].monthIndex, 4);
    EXPECT_EQ(columns.columns[static_cast<std::size_t>(july28)].weekNumber, 1);
    EXPECT_EQ(columns.columns[static_cast<std::size_t>(july28)].endDay, 2);

    const WeekColumn& last = columns.columns.back();
    EXPECT_EQ(last.labelMonth, 3);
    EXPECT_EQ(last.labelDay, 30);
    EXPECT_EQ(last.endDay, 4);
    EXPECT_EQ(last.monthIndex, 11);
    EXPECT_EQ(last.lastDay, 364);
    EXPECT_TRUE(columns.lastWeek);
    int total = 0;
    for (int count : columns.monthColumns) total += count;
    EXPECT_EQ(total, 53);
    EXPECT_EQ(columns.ColumnsOf(0), 4);  // April: to 26 April
}

TEST_F(Weeks, YearsStartingOnMondayOrSundayAndTheLeapYear) {
    UseSchoolYear(2019);  // 1 April a Monday
    WeekColumns columns = BuildWeekColumns({});
    EXPECT_FALSE(columns.firstWeek);
    EXPECT_EQ(columns.columns.front().mondayDay, 1);
    EXPECT_EQ(FirstWeekOffset(columns, 0), 0);
    UseSchoolYear(2018);  // 1 April a Sunday
    columns = BuildWeekColumns({});
    EXPECT_EQ(columns.columns.front().labelDay, 2);
    EXPECT_EQ(columns.columns.front().firstDay, 1);
    UseSchoolYear(2015);  // February 2016 has 29 days
    EXPECT_EQ(BuildWeekColumns({}).lastSchoolDay, 365);
}

TEST_F(Weeks, ALongBreakTakesOutTheWeeksWhoseOwnDaysItHolds) {
    struct Case {
        int m1, d1, m2, d2;
        std::vector<std::pair<int, int>> removed;  // labels
        std::vector<std::pair<int, int>> kept;
    };
    const Case cases[] = {
        {12, 24, 1, 7, {{12, 29}}, {{12, 22}, {1, 5}}},
        // The first week only: the last week lies in the next April.
        {4, 1, 4, 7, {{4, 1}}, {{3, 30}, {4, 7}}},
        {7, 21, 8, 31, {{7, 21}, {7, 28}, {8, 4}, {8, 11}, {8, 18}, {8, 25}}, {{7, 14}, {9, 1}}},
    };
    for (const Case& c : cases) {
        const WeekColumns columns =
            BuildWeekColumns({{SchoolYearDay(c.m1, c.d1), SchoolYearDay(c.m2, c.d2)}});
        EXPECT_EQ(columns.columns.size(), 53u - c.removed.size()) << c.m1 << "/" << c.d1;
        for (auto [m, d] : c.removed) EXPECT_EQ(ColumnOf(columns, m, d), -1) << m << "/" << d;
        for (auto [m, d] : c.kept) EXPECT_GE(ColumnOf(columns, m, d), 0) << m << "/" << d;
    }
    const WeekColumns christmas = BuildWeekColumns({{SchoolYearDay(12, 24), SchoolYearDay(1, 7)}});
    EXPECT_TRUE(christmas.removed[static_cast<std::size_t>(SchoolYearDay(12, 29))]);
    EXPECT_TRUE(christmas.removed[static_cast<std::size_t>(SchoolYearDay(1, 3))]);
    EXPECT_FALSE(christmas.removed[static_cast<std::size_t>(SchoolYearDay(1, 5))]);
    EXPECT_EQ(christmas.ColumnsOf(9), 4);  // January keeps four of five
    // August keeps its week numbers: the week of 1 September is September's 1st.
    const WeekColumns summer = BuildWeekColumns({{SchoolYearDay(7, 21), SchoolYearDay(8, 31)}});
    EXPECT_EQ(summer.ColumnsOf(4), 0);
    const int september = ColumnOf(summer, 9, 1);
    EXPECT_EQ(summer.columns[static_cast<std::size_t>(september)].weekNumber, 1);
}

// The junior-high sample's summer holidays are its one long break that
// takes weeks out: 21 July to 31 August, six weeks and all of August.
TEST_F(Weeks, TheJuniorHighSamplesSummerHolidaysLeaveOutTheirWeeks) {
    ASSERT_EQ(ReadEventFile(std::string(KVR_SAMPLES_DIR) + "/junior-high", "KVREVTB0"), 0);
    const WeekColumns columns = BuildWeekColumns(LongBreaks());
    EXPECT_EQ(columns.columns.size(), 47u);
    EXPECT_EQ(columns.ColumnsOf(4), 0);
    EXPECT_GE(ColumnOf(columns, 7, 14), 0);
    EXPECT_EQ(ColumnOf(columns, 7, 21), -1);
    EXPECT_GE(ColumnOf(columns, 9, 1), 0);
}

TEST_F(Weeks, BarsTakeTheDaysTheLessonsGiveThem) {
    const WeekColumns columns = BuildWeekColumns({});
    std::array<int, 366> lessons{};
    lessons[0] = lessons[1] = lessons[2] = lessons[3] = 2;
    const auto slices = SplitColumnWidth(12);
    // 5 hours over 2, 2, 2: the third day's slice goes to the next unit.
    UnitBarRow row =
        ComputeUnitBarRow(columns, lessons.data(), {{5, 1, 2, 3}, {3, 4, 5, 6}}, 0, 10, slices);
    EXPECT_EQ(row.firstUnit, 0);
    EXPECT_EQ(row.widths, (std::vector<int>{4, 4}));
    ASSERT_EQ(row.colours.size(), 2u);
    EXPECT_EQ(row.colours[1].red, 4);
    // Everything used up before the window: no bars.
    row = ComputeUnitBarRow(columns, lessons.data(), {{5}, {3}}, 2, 10, slices);
    EXPECT_EQ(row.firstUnit, 2);
    EXPECT_TRUE(row.widths.empty());
    row = ComputeUnitBarRow(columns, nullptr, {{5}}, 0, 10, slices);
    EXPECT_TRUE(row.widths.empty());
}

TEST_F(Weeks, RemovedDaysAndSundaysAddNoWidth) {
    const WeekColumns columns = BuildWeekColumns({{SchoolYearDay(12, 24), SchoolYearDay(1, 7)}});
    std::array<int, 366> lessons{};
    for (int d = 0; d <= 364; ++d)
        lessons[static_cast<std::size_t>(d)] = WeekdayOfSchoolDay(d) != 0;
    lessons[static_cast<std::size_t>(SchoolYearDay(12, 28))] = 0;
    const int first = [&] {
        for (std::size_t n = 0; n < columns.columns.size(); ++n)
            if (columns.columns[n].labelMonth == 12 && columns.columns[n].labelDay == 22)
                return static_cast<int>(n);
        return -1;
    }();
    ASSERT_GE(first, 0);
    int before = 0;
    for (int d = 0; d < SchoolYearDay(12, 22); ++d) before += lessons[static_cast<std::size_t>(d)];
    // A unit of everything before, then 12 hours: 22-27 December and the
    // removed week; the next unit starts on 5 January.
    const UnitBarRow row = ComputeUnitBarRow(columns, lessons.data(), {{before}, {12}, {1}}, first,
                                             4, SplitColumnWidth(6));
    EXPECT_EQ(row.firstUnit, 1);
    EXPECT_EQ(row.widths, (std::vector<int>{6, 1}));
}

TEST_F(Weeks, ABarStopsAtTheWindowAndTheSchoolYear) {
    const WeekColumns columns = BuildWeekColumns({});
    std::array<int, 366> lessons{};
    const UnitBarRow row =
        ComputeUnitBarRow(columns, lessons.data(), {{999}, {1}}, 50, 60, SplitColumnWidth(6));
    ASSERT_EQ(row.widths.size(), 1u);
    // Three columns are left: 14 school days from 16 March, 31 March the last.
    EXPECT_EQ(row.widths[0], 14);
}

TEST(UnitBarTexts, SlicesLabelsAndHours) {
    EXPECT_EQ(SplitColumnWidth(14), (std::array<int, 6>{3, 3, 2, 2, 2, 2}));
    const std::vector<BarUnit> units{{3}, {4}, {2}};
    EXPECT_EQ(FormatUnitHours(units, 1), "[4(7)]");
    EXPECT_EQ(FormatUnitHours(units, 2), "[2(9)]");
    const char name[31] = "単元 name                     ";
    EXPECT_EQ(UnitBarLabel(0, 3, "ab", name), " 3");
    EXPECT_EQ(UnitBarLabel(1, 3, "ab", name), "ab");
    EXPECT_EQ(UnitBarLabel(2, 3, "ab", name), "単元");
}

TEST_F(Weeks, MonthHeadingsRunAprilToMarch) {
    EXPECT_STREQ(MonthHeading(0), "４月");
    EXPECT_STREQ(MonthHeading(8), "12月");
    EXPECT_STREQ(MonthHeading(11), "３月");
}

}  // namespace
}  // namespace kvr::test
