// The curriculum chart drawn on a recording canvas: month headings, the
// bars where the lessons put them in their units' colours with their
// labels, the term sums, and the bar a click finds.
#include "calendar/curriculum_chart.h"

#include <gtest/gtest.h>

#include <array>

#include "calendar_fixture.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class Chart : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        UseSchoolYear(2014);  // 1 April a Tuesday
        for (int d = 0; d < 366; ++d)
            lessons[static_cast<std::size_t>(d)] = WeekdayOfSchoolDay(d) != 0;
        rows.classes = {"1A        "};
        rows.lessons = {lessons.data()};
        units = {{{10, 255, 0, 0}, "ab", "first"}, {{5, 0, 0, 255}, "cd", "second"}};
    }
    std::array<int, 366> lessons{};
    ChartRows rows;
    std::vector<ChartUnit> units;
    CurriculumItemSettings items;
};

TEST_F(Chart, BarsFollowTheLessonsInTheirColours) {
    const WeekColumns columns = BuildWeekColumns({});
    const ChartLayout layout = LayOutChart(items, columns, 8, 16, 0, 0, 1000, 600, 16, 0, 0);
    EXPECT_EQ(layout.chartLeft, 72);
    EXPECT_EQ(layout.columnWidth, 40);
    EXPECT_EQ(layout.visibleColumns, (1000 - 16 - 13 * 8 - 72) / 40);
    RecordingCanvas canvas;
    DrawCurriculumChart(canvas, layout, columns, items, units, rows, "040107200901123001010331");
    std::vector<CanvasRect> red, blue;
    std::vector<std::string> texts;
    for (const RecordingCanvas::Op& op : canvas.ops) {
        if (op.kind == RecordingCanvas::Op::Kind::kFill && op.colour == MakeColour(255, 0, 0))
            red.push_back(op.rect);
        if (op.kind == RecordingCanvas::Op::Kind::kFill && op.colour == MakeColour(0, 0, 255))
            blue.push_back(op.rect);
        if (op.kind == RecordingCanvas::Op::Kind::kText) texts.push_back(op.text);
    }
    // One Monday slice of the first week lies before 1 April.
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].left, 81);
    EXPECT_EQ(red[0].right, 148);
    EXPECT_EQ(red[0].top, layout.chartTop + 16);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0].left, 148);
    EXPECT_EQ(blue[0].right, 182);
    const auto has = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has("４月"));
    EXPECT_TRUE(has("ab[10(10"));  // cut to the bar's eight characters
    EXPECT_TRUE(has("cd[5"));
    EXPECT_TRUE(has("学期"));
    EXPECT_TRUE(has("1A      "));
    EXPECT_TRUE(has("  95"));  // term 1: 1 April to 20 July, six days a week

    const int y = layout.chartTop + 20;
    EXPECT_EQ(ChartUnitAt(layout, columns, units, rows, 100, y), 0);
    EXPECT_EQ(ChartUnitAt(layout, columns, units, rows, 160, y), 1);
    EXPECT_EQ(ChartUnitAt(layout, columns, units, rows, 300, y), -1);
    EXPECT_EQ(ChartUnitAt(layout, columns, units, rows, 100, layout.chartTop + 2), -1);
}

TEST_F(Chart, TheWindowStopsAtTheLastColumnAndHeadingsCanBeLeftOut) {
    const WeekColumns columns = BuildWeekColumns({});
    items.showWeekHeading = 0;
    items.showDayHeading = 0;
    items.showTermHours = 0;
    const ChartLayout layout = LayOutChart(items, columns, 8, 16, 0, 0, 1000, 600, 16, 99, 0);
    EXPECT_EQ(layout.firstColumn, 53 - layout.visibleColumns);
    EXPECT_EQ(layout.weekLine, -1);
    EXPECT_EQ(layout.chartTop, 3 * 16 + 16);
}

}  // namespace
}  // namespace kvr::test
