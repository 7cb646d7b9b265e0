// The classes a curriculum chart shows and prints, and the months it
// prints: set by the target class dialog's runs, kept between them, and
// the pages they give.
#include "calendar/chart_classes.h"

#include <gtest/gtest.h>

#include "calendar/chart_pages.h"
#include "calendar/week_columns.h"
#include "calendar_fixture.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class ChartClassesTest : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        UseSchoolYear(2014);
        choice.Reset(9);
    }
    ChartClassChoice choice;
};

TEST_F(ChartClassesTest, ShowingSetsWhatPrintsAndKeepsTheMonthsPrintingSetsThemToo) {
    EXPECT_EQ(choice.Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    TargetClassChoice run = choice.ForDialog();
    EXPECT_EQ(run.flags, std::vector<int>(9, 1));
    EXPECT_EQ(run.startMonth, 4);
    EXPECT_EQ(run.endMonth, 3);
    run.Toggle(1);
    run.Toggle(4);
    run.startMonth = 7;  // not shown without the month range: ignored
    choice.AcceptShown(run);
    EXPECT_EQ(choice.Shown(), (std::vector<int>{0, 2, 3, 5, 6, 7, 8}));
    EXPECT_EQ(choice.Printed(), choice.Shown());
    EXPECT_EQ(choice.FirstMonth(), 4);

    // The next run starts from the shown flags; printing takes its months.
    run = choice.ForDialog();
    EXPECT_EQ(run.FlagText(1), "  ");
    run.Toggle(1);
    run.startMonth = 7;
    run.endMonth = 9;
    choice.AcceptPrint(run);
    EXPECT_EQ(choice.Printed(), (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8}));
    EXPECT_EQ(choice.Shown(), choice.Printed());
    EXPECT_EQ(choice.FirstMonth(), 7);
    EXPECT_EQ(choice.LastMonth(), 9);
    EXPECT_EQ(choice.ForDialog().startMonth, 7);  // the dialog keeps its last months

    // A new subject shows every class again and keeps the months.
    choice.Reset(3);
    EXPECT_EQ(choice.Printed(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(choice.FirstMonth(), 7);
}

TEST_F(ChartClassesTest, HidingEveryClassLeavesNothingToPrint) {
    TargetClassChoice run = choice.ForDialog();
    for (int n = 0; n < 9; ++n) run.Toggle(n);
    choice.AcceptShown(run);
    EXPECT_TRUE(choice.Shown().empty());
    EXPECT_TRUE(choice.Printed().empty());
    // A shorter flag list (a dialog of fewer rows) hides none of the rest.
    TargetClassChoice shorter(2);
    shorter.flags = {0, 1};
    choice.AcceptShown(shorter);
    EXPECT_EQ(choice.Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ChartClassesTest, ThePrintedClassesAndMonthsMakeThePages) {
    // Seven of nine classes, July to September, five classes and two months a page.
    TargetClassChoice run = choice.ForDialog();
    run.Toggle(0);
    run.Toggle(8);
    run.startMonth = 7;
    run.endMonth = 9;
    choice.AcceptPrint(run);
    const WeekColumns columns = BuildWeekColumns({});
    const ChartPagePlan plan(columns, static_cast<int>(choice.Printed().size()), 5, 2,
                             choice.FirstMonth(), choice.LastMonth());
    ASSERT_EQ(plan.PageCount(), 4);
    EXPECT_EQ(plan.Page(2).firstRow, 5);
    EXPECT_EQ(plan.Page(2).rowCount, 2);
    for (int p : {3, 4}) {
        const ChartPage page = plan.Page(p);
        for (int k = 0; k < page.columnCount; ++k)
            EXPECT_EQ(columns.columns[static_cast<std::size_t>(page.firstColumn + k)].monthIndex,
                      5);  // September
    }
}

}  // namespace
}  // namespace kvr::test
