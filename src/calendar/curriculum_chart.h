// The curriculum chart of one teacher and subject: month, week and day
// headings over the week columns, a row per class with the units as bars in
// their colours and their labels, and the plan's term sums at the right;
// drawn the same on the screen and on paper.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/canvas.h"
#include "calendar/actual_results.h"
#include "calendar/curriculum_format.h"
#include "calendar/unit_bars.h"
#include "calendar/week_columns.h"

namespace kvr {

struct ChartUnit {
    BarUnit bar;
    std::string abbrev;  // 2 bytes
    std::string name;    // 30 bytes
    std::string seqNo;   // 4 bytes, the key of its results
};

struct ChartRows {
    std::vector<std::string> classes;  // shown classes, 10 bytes each
    std::vector<const int*> lessons;   // their 366 day counts, nullptr for none
    // The results chart's pair: the lessons held come from their keys.
    const char* teacher = nullptr;
    const char* subject = nullptr;
};

// The results chart's row labels ("計画", "実績") and the room its term
// block keeps right of the chart, in characters; the plan chart's term
// block ("学期", "計画") keeps less.
inline constexpr int kResultsLabelColumns = 8;
inline constexpr int kResultsTermColumns = 17;
inline constexpr int kPlanTermColumns = 13;

struct ChartLayout {
    int charWidth = 8, lineHeight = 16;
    int left = 0, top = 0;  // of the area
    int columnWidth = 40;
    int chartLeft = 0;
    int monthLine = 0;  // top of the month heading
    int weekLine = -1;  // -1 when not shown
    int dayLine = -1;
    int chartTop = 0;
    int rowPitch = 48;
    int visibleRows = 0;
    int firstColumn = 0;
    int visibleColumns = 0;
    int firstRow = 0;
    int termLeft = 0;      // the term block, when shown
    int keyTop = 0;        // the results' explanation of the bar labels
    bool results = false;  // plan and lessons held: rows six lines high
    // The painted cells' own font on paper (a smaller one than the chart's);
    // none on the screen.
    std::string cellFace;
    int cellFontHeight = 0;

    int RowTop(int r) const { return chartTop + r * rowPitch; }
    // The term block's width from termLeft: labels and plan, and the
    // results' lessons held.
    int TermBlockWidth() const;
};

// The layout in an area width × height, the window's columns clamped so
// that it does not pass the last column.
ChartLayout LayOutChart(const CurriculumItemSettings& items, const WeekColumns& columns,
                        int charWidth, int lineHeight, int left, int top, int width, int height,
                        int scrollBarWidth, int firstColumn, int firstRow, bool results = false);

// The choice row of the screen above the chart: the painted labels
// " 先生 " and " 科目 " (raised cells a line and a half high) and the
// combo boxes beside them (left, top and width; the box sizes its height).
struct ChartChoiceRow {
    CanvasRect teacherLabel, teacher, subjectLabel, subject;
};
ChartChoiceRow ChartChoicePlaces(int charWidth, int lineHeight);
void DrawChartChoiceLabels(Canvas& canvas, const ChartChoiceRow& row);

// A bar's label as drawn: centred when it fits the bar with room to spare,
// else from the bar's left edge cut to the whole characters that fit.
struct BarLabel {
    int left = 0;
    std::string text;
};
BarLabel PlaceBarLabel(std::string_view label, int barLeft, int barRight, int charWidth);
// The results chart's explanation of its bar labels.
inline constexpr char kResultsLabelKey[] = "単元名[時間数(累計)]";

// The units of the pair in run order.
std::vector<ChartUnit> ChartUnits(const char* teacher, const char* subject);

void DrawCurriculumChart(Canvas& canvas, const ChartLayout& layout, const WeekColumns& columns,
                         const CurriculumItemSettings& items, const std::vector<ChartUnit>& units,
                         const ChartRows& rows, const char* termDates24);

// A week's results of one class in the window: up to three cells a column,
// a unit keeping its line from week to week.
struct ActualCell {
    int column = 0;  // visible column
    int line = 0;    // 0-2
    int unit = 0;    // index in the chart's units
    int hours = 0;
    int from = 0;  // the visible column the cell reaches back to (continuous)
};
// The results of the class are drawn in the column of their week's
// Saturday, none in a removed week.
std::vector<ActualCell> PlaceActualCells(const WeekColumns& columns, int firstColumn,
                                         int visibleColumns, const std::vector<ChartUnit>& units,
                                         const ResultKey& key, bool continuous);

// The bar under (x, y): its unit index, -1 for none.
int ChartUnitAt(const ChartLayout& layout, const WeekColumns& columns,
                const std::vector<ChartUnit>& units, const ChartRows& rows, int x, int y);

// What the unit-name popup says for a click at (x, y): the name of the unit
// whose plan bar, or whose lessons held in a results cell, lie there, to its
// first blank, followed by the hours when the chart shows them (a bar's
// "[hours(cumulative)]", a cell's "[hours]"); at most 37 bytes; empty when
// nothing lies there.
std::string ChartPopupTextAt(const ChartLayout& layout, const WeekColumns& columns,
                             const CurriculumItemSettings& items,
                             const std::vector<ChartUnit>& units, const ChartRows& rows, int x,
                             int y);

}  // namespace kvr
