// The curriculum chart drawn on a recording canvas: month headings, the
// bars where the lessons put them in their units' colours with their
// labels, the term sums, and the bar and the popup text a click finds.
#include "calendar/curriculum_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "calendar/actual_results.h"
#include "calendar/result_weeks.h"
#include "calendar_fixture.h"
#include "data/school_year_days.h"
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
        units = {{{10, 255, 0, 0}, "ab", "first", "1   "},
                 {{5, 0, 0, 255}, "cd", "second", "2   "}};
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

TEST_F(Chart, ResultsKeepTheirUnitsLineAndSitInTheirWeeksColumn) {
    g_actualList.assign(1, PlaceholderResult());
    units = {{{3, 255, 0, 0}, "a", "A", "1   "},
             {{3, 0, 0, 255}, "b", "B", "2   "},
             {{3, 255, 255, 255}, "c", "C", "3   "},  // white: not drawn
             {{3, 0, 255, 0}, "d", "D", "4   "},
             {{3, 9, 9, 9}, "e", "E", "5   "}};
    const ResultKey a{"T000000001", "L000000001", "1A        "};
    SetResultHours(a, "1   ", 1, 2);
    SetResultHours(a, "2   ", 1, 1);
    SetResultHours(a, "2   ", 2, 1);
    SetResultHours(a, "1   ", 2, 1);
    SetResultHours(a, "3   ", 3, 1);
    SetResultHours(a, "4   ", 3, 1);
    SetResultHours(a, "9   ", 3, 1);  // no such unit
    for (const char* seq : {"1   ", "2   ", "4   ", "5   "}) SetResultHours(a, seq, 4, 1);
    const WeekColumns columns = BuildWeekColumns({});
    std::vector<std::string> placed;
    for (const ActualCell& cell : PlaceActualCells(columns, 0, 10, units, a, true))
        placed.push_back(std::to_string(cell.column) + ":" + std::to_string(cell.line) + "=" +
                         units[static_cast<std::size_t>(cell.unit)].abbrev);
    EXPECT_EQ(placed, (std::vector<std::string>{"0:0=a", "0:1=b", "1:0=a", "1:1=b", "2:0=d",
                                                "3:0=d", "3:1=a", "3:2=b"}));

    // Weeks 10, 11 and 13: continuous reaches back over week 12.
    const ResultKey b{"T000000001", "L000000001", "1B        "};
    for (int week : {10, 11, 13}) SetResultHours(b, "1   ", week, 1);
    for (bool continuous : {true, false}) {
        const std::vector<ActualCell> cells =
            PlaceActualCells(columns, 0, 20, units, b, continuous);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[2].column, 12);
        EXPECT_EQ(cells[2].from, continuous ? 11 : 12);
    }

    // A removed week shows nothing; the next week sits in its own column.
    const ResultKey c{"T000000001", "L000000001", "1C        "};
    SetResultHours(c, "1   ", 5, 1);
    SetResultHours(c, "2   ", 6, 1);
    const WeekColumns broken = BuildWeekColumns({{SchoolYearDay(4, 27), SchoolYearDay(5, 3)}});
    const std::vector<ActualCell> cells = PlaceActualCells(broken, 0, 10, units, c, true);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].unit, 1);
    EXPECT_EQ(cells[0].column, 4);
    EXPECT_EQ(broken.columns[4].labelDay, 5);  // 5 May

    // The results chart draws them under the plan, with the term sums held.
    rows.classes = {"1A        "};
    rows.teacher = "T000000001";
    rows.subject = "L000000001";
    const ChartLayout layout = LayOutChart(items, columns, 8, 16, 0, 0, 1000, 800, 16, 0, 0, true);
    EXPECT_EQ(layout.rowPitch, 96);
    EXPECT_EQ(layout.chartLeft, 17 * 8 + 1);
    RecordingCanvas canvas;
    DrawCurriculumChart(canvas, layout, columns, items, units, rows, "040107200901123001010331");
    int greenCells = 0;
    bool heldTerm1 = false;
    for (const RecordingCanvas::Op& op : canvas.ops) {
        if (op.kind == RecordingCanvas::Op::Kind::kFill && op.colour == MakeColour(0, 255, 0) &&
            op.rect.top == layout.RowTop(0) + 40)
            ++greenCells;
        if (op.kind == RecordingCanvas::Op::Kind::kText && op.text == "   12" &&
            op.rect.left == layout.termLeft + 10 * 8 && op.rect.top == layout.RowTop(0) + 16)
            heldTerm1 = true;
    }
    EXPECT_EQ(greenCells, 2);  // weeks 3 and 4 on the first line
    EXPECT_TRUE(heldTerm1);    // every hour of weeks 1-4, the unknown unit's too

    // A cell's label centred on its own coloured cell; one too long for it
    // cut to it from the cell's left. The first week's cell starts at 1
    // April's weekday (a Tuesday: one slice of 7 pixels in), so its labels
    // stand right of that, inside the chart's left frame line.
    items.unitLabel = 2;
    items.showHours = 0;
    units[0].name = "abc";
    units[1].name = "abcdefgh";
    RecordingCanvas labels;
    DrawCurriculumChart(labels, layout, columns, items, units, rows, "040107200901123001010331");
    // The label in the week column that starts at column (from the chart's left).
    const auto labelLeft = [&](const std::string& text, int top, int column) {
        for (const RecordingCanvas::Op& op : labels.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kText && op.text == text &&
                op.rect.top == top && op.rect.left >= layout.chartLeft + column &&
                op.rect.left < layout.chartLeft + column + 40)
                return op.rect.left - layout.chartLeft;
        return -1;
    };
    const int line0 = layout.RowTop(0) + 40 + 1;  // the first line
    struct LabelCase {
        const char* text;
        int line;
        int column;  // the week column's left, from the chart's left
        int left;
    };
    for (const LabelCase& c :
         {LabelCase{"abc", 0, 0, 8 + (33 - 24) / 2}, LabelCase{"abcd", 1, 0, 9},
          LabelCase{"abc", 0, 40, 41 + (40 - 24) / 2}, LabelCase{"abcde", 1, 40, 42}})
        EXPECT_EQ(labelLeft(c.text, line0 + 16 * c.line, c.column), c.left) << c.text;
}

// What differs between the two charts' pictures, and the labels and cells
// as a person reads them: a short label centred in its bar, the results
// chart's key to its labels, its term labels narrower, and on paper every
// painted cell in a smaller font than the bars.
TEST_F(Chart, LabelsCentreInTheirBarsAndTheResultsChartExplainsThem) {
    // Centred only when the whole label has room to spare; otherwise from
    // the bar's left, cut to the characters that fit, even when the cut
    // label would then have room.
    struct LabelCase {
        const char* label;
        int barRight;  // the bar from 100
        int left;
        const char* shown;
    };
    for (const LabelCase& c :
         {LabelCase{"abcde", 200, 130, "abcde"}, LabelCase{"abcde", 141, 101, "abcde"},
          LabelCase{"abcdefghij", 145, 101, "abcde"}, LabelCase{"ab一二", 140, 101, "ab一 "},
          // Exactly 4 pixels to spare is no room: the edge between the two.
          LabelCase{"abcde", 144, 101, "abcde"}, LabelCase{"abcde", 145, 102, "abcde"}}) {
        const BarLabel placed = PlaceBarLabel(c.label, 100, c.barRight, 8);
        EXPECT_EQ(placed.left, c.left) << c.label;
        EXPECT_EQ(placed.text, c.shown) << c.label;
    }
    const WeekColumns columns = BuildWeekColumns({});
    items.unitLabel = 1;
    items.showHours = 0;
    for (const bool results : {false, true}) {
        SCOPED_TRACE(results);
        ChartLayout layout = LayOutChart(items, columns, 8, 16, 0, 0, 1000, 800, 16, 0, 0, results);
        layout.cellFace = "ＭＳ ゴシック";
        layout.cellFontHeight = 12;
        RecordingCanvas canvas;
        DrawCurriculumChart(canvas, layout, columns, items, units, rows,
                            "040107200901123001010331");
        int fontHeight = 0;
        bool key = false;
        const CanvasRect* red = nullptr;
        for (const RecordingCanvas::Op& op : canvas.ops) {
            using Kind = RecordingCanvas::Op::Kind;
            if (op.kind == Kind::kSelectFont) fontHeight = op.points.left;
            if (op.kind == Kind::kRestoreFont) fontHeight = 0;
            if (op.kind == Kind::kFill && op.colour == MakeColour(255, 0, 0)) red = &op.rect;
            if (op.kind != Kind::kText) continue;
            // Cells in the smaller font, the bars' labels in the chart's own.
            const bool cell = op.text == "４月" || op.text == "学期" || op.text == "１" ||
                              op.text == "1A      " || op.text == kResultsLabelKey;
            if (cell) {
                EXPECT_EQ(fontHeight, 12) << op.text;
            }
            if (op.text == "ab") {
                EXPECT_EQ(fontHeight, 0);
                ASSERT_NE(red, nullptr);
                EXPECT_EQ(op.rect.left, PlaceBarLabel("ab", red->left, red->right, 8).left);
                EXPECT_GT(op.rect.left, red->left + 8);
            }
            // The results' row label on paper, its second line too.
            if (op.text == "実績") {
                EXPECT_EQ(fontHeight, 12);
            }
            if (op.text == kResultsLabelKey) {
                key = true;
                EXPECT_EQ(op.rect.left, 2 * 8 + 2);
                EXPECT_GT(op.rect.top, 2 * 16);
                EXPECT_LT(op.rect.top, layout.monthLine);
            }
            if (op.text != "１") continue;
            for (const RecordingCanvas::Op& frame : canvas.ops) {
                if (frame.kind == Kind::kFill && frame.rect.left == layout.termLeft &&
                    frame.rect.top == op.rect.top - 1) {
                    EXPECT_EQ(frame.rect.right - frame.rect.left, (results ? 6 : 7) * 8);
                }
            }
        }
        EXPECT_EQ(key, results);
    }
}

// The term block of each chart: a term a third of the row high (one line
// of the display's rows, two of the results'), labels 7 or 6 characters
// wide; the plan in a 5-character cell of its own, and beside it the
// results' lessons held in another, each sum one character left of its cell and a line down,
// under headings two lines high. The room kept for it reaches its right.
TEST_F(Chart, TheTermBlockStacksTheTermsAThirdOfTheRowHigh) {
    g_actualList.assign(1, PlaceholderResult());
    rows.teacher = "T000000001";
    rows.subject = "L000000001";
    SetResultHours({rows.teacher, rows.subject, "1A        "}, "1   ", 2, 7);
    const char* const dates = "040107200901123001010331";
    const std::array<int, 3> planned = PlannedByTerm(lessons.data(), dates);
    const WeekColumns columns = BuildWeekColumns({});
    struct Case {
        bool results;
        int pitch, labelWidth, headingHeight, blockWidth;
        const char* format;
        int textDx, textDy;  // from the plan cell's top left
    };
    for (const Case& c : {Case{false, 16, 7 * 8, 16, 12 * 8, "%4d", 2, 1},
                          Case{true, 32, 6 * 8, 32, 16 * 8 + 1, "%5d", -8, 16}}) {
        SCOPED_TRACE(c.results);
        const ChartLayout g =
            LayOutChart(items, columns, 8, 16, 0, 0, 1000, 800, 16, 0, 0, c.results);
        RecordingCanvas canvas;
        DrawCurriculumChart(canvas, g, columns, items, units, rows, dates);
        const auto filled = [&](int left, int top, int right, int bottom) {
            return std::any_of(canvas.ops.begin(), canvas.ops.end(), [&](const auto& op) {
                return op.kind == RecordingCanvas::Op::Kind::kFill && op.rect.left == left &&
                       op.rect.top == top && op.rect.right == right && op.rect.bottom == bottom;
            });
        };
        const auto written = [&](const std::string& text, int x, int y) {
            return std::any_of(canvas.ops.begin(), canvas.ops.end(), [&](const auto& op) {
                return op.kind == RecordingCanvas::Op::Kind::kText && op.text == text &&
                       op.rect.left == x && op.rect.top == y;
            });
        };
        const int plan = g.termLeft + c.labelWidth;
        for (int t = 0; t < 3; ++t) {
            SCOPED_TRACE(t);
            const int y = g.RowTop(0) + t * c.pitch;
            EXPECT_TRUE(filled(g.termLeft, y, plan, y + c.pitch));
            char text[16];
            std::snprintf(text, sizeof text, c.format, planned[static_cast<std::size_t>(t)]);
            EXPECT_TRUE(written(text, plan + c.textDx, y + c.textDy)) << text;
            EXPECT_TRUE(filled(plan, y, plan + 40, y + c.pitch));
            if (!c.results) continue;
            EXPECT_TRUE(filled(plan + 40, y, plan + 80, y + c.pitch));
            std::snprintf(text, sizeof text, c.format, t == 0 ? 7 : 0);
            EXPECT_TRUE(written(text, plan + 40 + c.textDx, y + c.textDy)) << text;
        }
        const int headTop = g.chartTop - c.headingHeight;
        EXPECT_TRUE(filled(g.termLeft, headTop, plan, g.chartTop));
        EXPECT_TRUE(filled(plan, headTop, plan + 40, g.chartTop));
        EXPECT_EQ(filled(plan + 40, headTop, plan + 81, g.chartTop), c.results);
        EXPECT_EQ(g.TermBlockWidth(), c.blockWidth);
        EXPECT_EQ(g.termLeft + g.TermBlockWidth(), plan + (c.results ? 81 : 40));
    }
}

TEST_F(Chart, APopupNamesTheUnitOfTheBarOrOfTheLessonsHeldUnderThePointer) {
    const WeekColumns columns = BuildWeekColumns({});
    units[0].name = "一次関数 の利用";
    const ChartLayout plan = LayOutChart(items, columns, 8, 16, 0, 0, 1000, 600, 16, 0, 0);
    const int bar = plan.chartTop + 20;
    struct Case {
        int x, y, showHours;
        const char* text;
    };
    for (const Case& c : {Case{100, bar, 1, "一次関数[10(10)]"}, Case{160, bar, 1, "second[5(15)]"},
                          Case{160, bar, 0, "second"}, Case{300, bar, 1, ""},
                          Case{100, plan.chartTop + 2, 1, ""}, Case{100, bar + 3 * 16, 1, ""}}) {
        items.showHours = c.showHours;
        EXPECT_EQ(ChartPopupTextAt(plan, columns, items, units, rows, c.x, c.y), c.text)
            << c.x << "," << c.y;
    }
    // A name of thirty bytes and its hours: 37 bytes, no half character.
    items.showHours = 1;
    units[0].name = "あいうえおかきくけこさしすせそ";
    EXPECT_EQ(ChartPopupTextAt(plan, columns, items, units, rows, 100, bar),
              "あいうえおかきくけこさしすせそ[10(10)");

    // The results chart: a cell of lessons held names its unit and hours.
    g_actualList.assign(1, PlaceholderResult());
    units[0].name = "first";
    const ResultKey key{"T000000001", "L000000001", "1A        "};
    SetResultHours(key, "2   ", 2, 3);
    rows.teacher = "T000000001";
    rows.subject = "L000000001";
    const ChartLayout results = LayOutChart(items, columns, 8, 16, 0, 0, 1000, 800, 16, 0, 0, true);
    const int week2 = results.chartLeft + results.columnWidth + 5;
    const int line0 = results.RowTop(0) + 3 * 16;
    for (const Case& c :
         {Case{week2, line0, 1, "second[3]"}, Case{week2, line0, 0, "second"},
          Case{week2, line0 + 16, 1, ""},  // its second line is empty
          Case{week2 - results.columnWidth, line0, 1, ""},
          Case{week2, results.RowTop(0) + 2 * 16 + 4, 1, ""},
          Case{results.chartLeft + 20, results.RowTop(0) + 20, 1, "first[10(10)]"}}) {
        items.showHours = c.showHours;
        EXPECT_EQ(ChartPopupTextAt(results, columns, items, units, rows, c.x, c.y), c.text)
            << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace kvr::test
