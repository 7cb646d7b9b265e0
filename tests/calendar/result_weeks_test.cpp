// The week picked for the results, what the results table shows of a class
// in it, the results and plan per term, and the pages of the printed term
// results and curriculum charts.
#include "calendar/result_weeks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "calendar/actual_results.h"
#include "calendar/chart_pages.h"
#include "calendar/curriculum_chart.h"
#include "calendar/curriculum_format.h"
#include "calendar/result_input.h"
#include "calendar/term_results_sheet.h"
#include "calendar/week_columns.h"
#include "calendar_fixture.h"
#include "data/school_year_days.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

const ResultKey kClass{"T000000001", "L000000001", "1A        "};

class ResultWeeks : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_actualList.assign(1, PlaceholderResult());
        UseSchoolYear(2014);
    }
    void TearDown() override {
        UseSchoolYear(2014);
        ModelTest::TearDown();
    }
};

TEST_F(ResultWeeks, PickedWeeksAreCutToTheSchoolYear) {
    struct Case {
        int year, month, row;
        const char* label;
    };
    const Case cases[] = {
        {2013, 5, 1, "5月第1週（4/28～5/4) "},  {2015, 4, 1, "4月第1週（4/1～4/4) "},
        {2014, 3, 5, "3月第5週（3/29～3/31) "}, {2014, 12, 5, "12月第5週（12/28～1/3) "},
        {2014, 6, 3, "6月第3週（6/15～6/21) "},
    };
    for (const Case& c : cases) {
        UseSchoolYear(c.year);
        EXPECT_EQ(ResultWeekLabel(PickResultWeek(c.month, c.row, 9)), c.label);
    }
    UseSchoolYear(2014);
    const ResultWeek first = FirstResultWeek();
    EXPECT_EQ(ResultWeekLabel(first), "4月第1週（4/1～4/5) ");
    EXPECT_EQ(first.FirstDay(), 0);
    EXPECT_EQ(PickResultWeek(3, 5, 53).LastDay(), 364);
}

TEST_F(ResultWeeks, TheRowOfAClassSetsHeldAgainstPlanned) {
    std::array<int, 366> lessons{};
    for (int d = 0; d < 366; ++d) lessons[static_cast<std::size_t>(d)] = 1;
    // Week 2: 6 to 12 April, days 5-11.
    const ResultWeek week = PickResultWeek(4, 2, 2);
    SetResultHours(kClass, "1   ", 1, 3);
    SetResultHours(kClass, "1   ", 2, 2);
    SetResultHours(kClass, "2   ", 2, 1);
    SetResultHours(kClass, "2   ", 3, 5);  // later: not up to week 2
    const WeekResultRow row = ComputeWeekResultRow(lessons.data(), kClass, week);
    EXPECT_EQ(row.planned, 7);
    EXPECT_EQ(row.actual, 3);
    EXPECT_EQ(row.plannedTotal, 12);  // from 1 April
    EXPECT_EQ(row.actualTotal, 6);
    EXPECT_EQ(row.difference, -6);
}

TEST_F(ResultWeeks, TermsCountAWeekInTwoForTheLaterAndBetweenThemForNone) {
    // 1 April 2014 a Tuesday: week 1 to 5 April.
    EXPECT_EQ(WeekOfDate("0401"), 1);
    EXPECT_EQ(WeekOfDate("0405"), 1);
    EXPECT_EQ(WeekOfDate("0406"), 2);
    // Term 2 ends Tuesday 30 December, term 3 starts Thursday 1 January:
    // one week in both. Term 1 ends 20 July, term 2 starts 1 September.
    const char dates[] = "040107200901123001010331";
    const int shared = WeekOfDate("1230");
    ASSERT_EQ(shared, WeekOfDate("0101"));
    SetResultHours(kClass, "1   ", 1, 2);
    SetResultHours(kClass, "1   ", shared, 3);
    SetResultHours(kClass, "1   ", WeekOfDate("0810"), 4);  // between terms
    SetResultHours({"T000000001", "L000000001", "1B        "}, "1   ", 1, 9);
    EXPECT_EQ(ResultsByTerm(kClass, dates), (std::array<int, 3>{2, 0, 3}));
    std::array<int, 366> lessons{};
    lessons[0] = 1;
    lessons[static_cast<std::size_t>(SchoolYearDay(7, 20))] = 2;
    lessons[static_cast<std::size_t>(SchoolYearDay(7, 21))] = 4;
    lessons[static_cast<std::size_t>(SchoolYearDay(12, 30))] = 8;
    lessons[static_cast<std::size_t>(SchoolYearDay(3, 31))] = 16;
    EXPECT_EQ(PlannedByTerm(lessons.data(), dates), (std::array<int, 3>{3, 8, 16}));
}

TEST_F(ResultWeeks, TermResultPagesHoldAtLeastOneRow) {
    EXPECT_EQ(PageCountOf(25, 20), 2);
    EXPECT_EQ(PageCountOf(20, 20), 1);
    EXPECT_EQ(PageCountOf(0, 20), 0);
    EXPECT_EQ(PageCountOf(3, 0), 3);
    EXPECT_EQ(TermRowsPerPage(100, 600, 50), 1);  // a page smaller than its margins
    EXPECT_EQ(TermRowsPerPage(7016, 600, 0), 1);
    EXPECT_EQ(TermRowsPerPage(7016, 600, 100), 61);
}

TEST_F(ResultWeeks, ChartPagesAreMonthBandsByClassBands) {
    const WeekColumns columns = BuildWeekColumns({});
    EXPECT_EQ(MonthOrdinal(columns, 4), 0);
    EXPECT_EQ(MonthOrdinal(columns, 6), 2);
    EXPECT_EQ(MonthsBetween(columns, 4, 5), 2);
    EXPECT_EQ(MonthsBetween(columns, 5, 4), -1);
    EXPECT_EQ(MonthsBetween(columns, 4, 3), 12);
    // July to September, 2 months and 5 classes a page, 7 classes.
    const ChartPagePlan plan(columns, 7, 5, 2, 7, 9);
    ASSERT_EQ(plan.PageCount(), 4);
    const int september = columns.ColumnsBefore(5);
    for (int p : {3, 4}) {
        const ChartPage page = plan.Page(p);
        EXPECT_EQ(page.firstColumn, september) << p;
        EXPECT_EQ(page.columnCount, columns.ColumnsOf(5)) << p;
    }
    EXPECT_EQ(plan.Page(1).firstColumn, columns.ColumnsBefore(3));
    EXPECT_EQ(plan.Page(1).columnCount, columns.ColumnsOf(3) + columns.ColumnsOf(4));
    EXPECT_EQ(plan.Page(1).rowCount, 5);
    EXPECT_EQ(plan.Page(2).firstRow, 5);
    EXPECT_EQ(plan.Page(2).rowCount, 2);
    EXPECT_EQ(plan.Page(5).columnCount, 0);
    // A long break that empties August: the months with columns count.
    const WeekColumns summer = BuildWeekColumns({{SchoolYearDay(7, 21), SchoolYearDay(8, 31)}});
    EXPECT_EQ(MonthsBetween(summer, 7, 9), 2);
    // No month or class per page is taken as one.
    EXPECT_EQ(ChartPagePlan(columns, 2, 0, 0, 4, 5).PageCount(), 4);
}

// A printed page of either chart holds no more months than fit its print
// width beside the class names, the results' row labels and the term block.
TEST_F(ResultWeeks, TheResultsChartsPagesKeepRoomForTheTermBlock) {
    CurriculumItemSettings items;
    struct Case {
        int monthsPerPage, columnsPerPage, weekLength, showTermHours;
        bool results;
        int months;
    };
    for (const Case& c :
         {Case{3, 84, 5, 1, false, 2}, Case{3, 97, 5, 1, false, 3}, Case{3, 96, 5, 1, false, 2},
          Case{3, 84, 5, 0, false, 2}, Case{3, 85, 5, 0, false, 3}, Case{3, 84, 5, 1, true, 2},
          Case{3, 84, 5, 0, true, 2}, Case{3, 134, 5, 1, true, 3}, Case{4, 134, 5, 1, true, 4},
          Case{4, 133, 5, 1, true, 3}, Case{3, 84, 10, 1, true, 1}, Case{3, 20, 5, 1, true, 1}}) {
        items.weekLength = c.weekLength;
        items.showTermHours = c.showTermHours;
        EXPECT_EQ(PrintedMonthsPerPage(c.monthsPerPage, c.columnsPerPage, items, c.results),
                  c.months)
            << c.columnsPerPage << " " << c.results;
    }
    // The default format (84 characters, 3 months) on every month band of
    // the year, for both charts: the term block ends inside the 84
    // characters.
    items = CurriculumItemSettings{};
    const WeekColumns columns = BuildWeekColumns({});
    for (const bool results : {false, true}) {
        const ChartPagePlan plan(columns, 1, 5, PrintedMonthsPerPage(3, 84, items, results), 4, 3);
        EXPECT_EQ(plan.PageCount(), 6) << results;
        for (int p = 1; p <= plan.PageCount(); ++p) {
            const ChartPage page = plan.Page(p);
            ChartLayout layout = LayOutChart(items, columns, 10, 20, 0, 0, 1 << 20, 2000, 0,
                                             page.firstColumn, 0, results);
            layout.visibleColumns = page.columnCount;
            const int right = layout.chartLeft + page.columnCount * layout.columnWidth + 2 +
                              layout.TermBlockWidth();
            EXPECT_LE(right, 84 * 10) << p << " " << results;
        }
    }
}

TEST_F(ResultWeeks, TermResultsSetHeldAgainstThePlanHandedOver) {
    TermResultsHandOver handOver;
    std::memcpy(handOver.teacher.data(), "T000000001", 10);
    std::memcpy(handOver.subject.data(), "L000000001", 10);
    handOver.classes = {"1A        ", "1B        "};
    handOver.planned.assign(2, std::array<int, 366>{});
    handOver.planned[0][0] = 3;
    handOver.planned[1][static_cast<std::size_t>(SchoolYearDay(10, 1))] = 2;
    const char dates[] = "040107200901123001010331";
    SetResultHours(kClass, "1   ", 1, 5);
    // A class without results: 0 held, minus the plan.
    EXPECT_EQ(TermResultValues(handOver, 1, dates), (std::array<int, 8>{0, 0, 0, -2, 0, 0, 0, -2}));
    EXPECT_EQ(TermResultValues(handOver, 0, dates), (std::array<int, 8>{5, 2, 0, 0, 0, 0, 5, 2}));

    RecordingCanvas canvas;
    DrawTermResultsSheet(canvas, handOver, dates, {}, 1, 12, true);
    std::vector<std::string> texts;
    int lines = 0;
    for (const RecordingCanvas::Op& op : canvas.ops) {
        if (op.kind == RecordingCanvas::Op::Kind::kText) texts.push_back(op.text);
        if (op.kind == RecordingCanvas::Op::Kind::kLine) ++lines;
    }
    EXPECT_EQ(lines, 15 + 10);
    ASSERT_EQ(texts.size(), 4u + 8u + 1u + 9u);  // headings, one row from the second class
    EXPECT_EQ(texts[0], "   １学期  ");
    EXPECT_EQ(texts[13], "1B        ");
    EXPECT_EQ(texts[17], "   -2");
}

}  // namespace
}  // namespace kvr::test
