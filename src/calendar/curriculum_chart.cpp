/*
 * Lays out, paints and hit-tests the curriculum chart, for the plan alone or with the lessons held
 * beneath it. LayOutChart turns settings and window size into a ChartLayout, and the drawing and
 * the pointer lookups take their positions from that layout. ChartUnits supplies the units, whose
 * index in the vector identifies them throughout. The lookups recompute bars and cells instead of
 * remembering what was painted, so they must get the same layout, columns, units and rows as
 * DrawCurriculumChart, and a change to its geometry must be repeated in them.
 */
#include "calendar/curriculum_chart.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app_rules/school_calendar.h"
#include "base/fixed_field.h"
#include "base/painted_widgets.h"
#include "calendar/actual_results.h"
#include "calendar/result_weeks.h"
#include "calendar/unit_list.h"

namespace kvr {

namespace {

constexpr Colour kFace = MakeColour(212, 208, 200);

// The bottom line runs to right + 1, one further than the top line, so it passes under the right
// edge.
void Frame(Canvas& canvas, const CanvasRect& r) {
    canvas.Line(r.left, r.top, r.right, r.top, kBlack, LineStyle::kSolid);
    canvas.Line(r.left, r.bottom, r.right + 1, r.bottom, kBlack, LineStyle::kSolid);
    canvas.Line(r.left, r.top, r.left, r.bottom, kBlack, LineStyle::kSolid);
    canvas.Line(r.right, r.top, r.right, r.bottom, kBlack, LineStyle::kSolid);
}

// Text of the cells, in the layout's cell font when it has one. An empty
// cell writes nothing: the printer's driver is given no empty text.
void CellText(Canvas& canvas, const ChartLayout& g, int x, int y, std::string_view text) {
    if (text.empty()) return;
    // The cell font is selected just for this text, because headings and bar labels are written
    // directly on the canvas in the font that was set before.
    if (g.cellFontHeight != 0) canvas.SelectOwnFont(g.cellFace, g.cellFontHeight);
    canvas.Text(x, y, text, kBlack);
    if (g.cellFontHeight != 0) canvas.RestoreFont();
}

// A painted cell with its text.
void Cell(Canvas& canvas, const ChartLayout& g, const CanvasRect& r, std::string_view text) {
    canvas.FillRect(r, kFace);
    Frame(canvas, r);
    CellText(canvas, g, r.left + 2, r.top + 1, text);
}

// index is the unit's position in units and must be valid; the label numbers units from 1. The
// hours text needs the bars of the whole list, not just this unit's.
std::string Label(const CurriculumItemSettings& items, const std::vector<ChartUnit>& units,
                  int index) {
    const ChartUnit& unit = units[static_cast<std::size_t>(index)];
    std::string label = UnitBarLabel(items.unitLabel, index + 1, unit.abbrev.c_str(),
                                     ToField(unit.name, 30).c_str());
    if (items.showHours == 1) {
        std::vector<BarUnit> bars;
        for (const ChartUnit& u : units) bars.push_back(u.bar);
        label += FormatUnitHours(bars, index);
    }
    return label;
}

std::vector<BarUnit> Bars(const std::vector<ChartUnit>& units) {
    std::vector<BarUnit> bars;
    for (const ChartUnit& unit : units) bars.push_back(unit.bar);
    return bars;
}

}  // namespace

// Headings are stacked downwards from top, and a heading that is switched off takes no line. For
// the plan with top 0, L 16 and both headings on, monthLine is 48, weekLine 64, dayLine 80 and
// chartTop 96.
ChartLayout LayOutChart(const CurriculumItemSettings& items, const WeekColumns& columns,
                        int charWidth, int lineHeight, int left, int top, int width, int height,
                        int scrollBarWidth, int firstColumn, int firstRow, bool results) {
    ChartLayout layout;
    const int W = std::max(charWidth, 1), L = std::max(lineHeight, 1);
    layout.charWidth = W;
    layout.lineHeight = L;
    layout.left = left;
    layout.top = top;
    layout.columnWidth = std::max(items.weekLength, 1) * W;
    layout.results = results;
    // A plan row is three lines with the bar on the second. A results row is six, as three lines
    // of held lessons follow from 2.5 lines below its top.
    layout.rowPitch = (results ? 6 : 3) * L;
    layout.monthLine = top + (results ? 5 : 3) * L;
    int last = layout.monthLine;
    // weekLine and dayLine are set just when their heading shows; the drawing takes a negative
    // value as hidden.
    if (items.showWeekHeading == 1) last = layout.weekLine = last + L;
    if (items.showDayHeading == 1) last = layout.dayLine = last + L;
    layout.chartTop = last + L;
    // A strip of one character width and one and a half lines stays free at the bottom.
    const int bottom = top + height - (W + L * 3 / 2);
    // chartTop - L equals last, so both cases measure from the same line. With height 600, W 8 and
    // L 16 in the example above, bottom is 568 and (568 - 80 - 32) / 48 gives 9 rows.
    layout.visibleRows =
        std::max((bottom - (results ? layout.chartTop - L : last) - 2 * L) / layout.rowPitch, 0);
    layout.chartLeft = left + ((results ? kResultsLabelColumns : 0) + items.classLength + 1) * W +
                       (results ? 1 : 0);
    // Room kept right of the columns: the scroll bar, and either the term block or a single
    // character.
    const int reserve =
        scrollBarWidth +
        (items.showTermHours == 1 ? (results ? kResultsTermColumns : kPlanTermColumns) * W : W);
    const int count = static_cast<int>(columns.columns.size());
    // A window too narrow for one column gives 0 here, not a negative count.
    layout.visibleColumns =
        std::clamp((left + width - reserve - layout.chartLeft) / layout.columnWidth, 0,
                   std::min(count, WeekColumns::kMaxColumns));
    // Keeps firstColumn + visibleColumns within the column list, which the drawing and
    // PlaceActualCells index without a check. With 50 columns and 20 visible the first is at most
    // 30. firstRow has no upper limit here, so users of the rows compare with the class count
    // themselves.
    layout.firstColumn = std::clamp(firstColumn, 0, std::max(count - layout.visibleColumns, 0));
    layout.firstRow = std::max(firstRow, 0);
    // The term block follows the last visible column, so it moves left when fewer columns fit.
    layout.termLeft = layout.chartLeft + layout.visibleColumns * layout.columnWidth + 2;
    layout.keyTop = top + 2 * L;
    return layout;
}

// The labels start at L and the fields beside them two pixels higher, with a common bottom. With W
// 8 and L 16 the teacher label spans 16 to 112, its field 114 to 210, and all end at 40.
ChartChoiceRow ChartChoicePlaces(int charWidth, int lineHeight) {
    const int W = std::max(charWidth, 1), L = std::max(lineHeight, 1);
    const int bottom = L + L * 3 / 2;
    return {{2 * W, L, 14 * W, bottom},
            {14 * W + 2, L - 2, 26 * W + 2, bottom},
            {28 * W, L, 40 * W, bottom},
            {40 * W + 2, L - 2, 64 * W + 2, bottom}};
}

void DrawChartChoiceLabels(Canvas& canvas, const ChartChoiceRow& row) {
    for (const auto& [rect, text] :
         {std::pair{row.teacherLabel, " 先生 "}, std::pair{row.subjectLabel, " 科目 "}}) {
        CPaintedButton label;
        label.SetRect(rect.left, rect.top, rect.right - 1, rect.bottom - 1);
        label.SetText(text);
        label.Draw(canvas);
    }
}

// Must agree with the cells DrawCurriculumChart paints: 7 + 5 characters for the plan, 6 + 5 + 5
// for the results, whose last heading cell ends one pixel further right.
int ChartLayout::TermBlockWidth() const {
    return (results ? 16 : 12) * charWidth + (results ? 1 : 0);
}

// Width is counted in bytes, charWidth for each. With charWidth 8, a 10-byte label takes 80: in a
// bar from 0 to 100 it is centred at 10, while in one from 0 to 60 it is cut to 7 bytes and starts
// at 1.
BarLabel PlaceBarLabel(std::string_view label, int barLeft, int barRight, int charWidth) {
    const int W = std::max(charWidth, 1);
    const int width = static_cast<int>(label.size()) * W;
    if (width < barRight - barLeft - 4)
        return {barLeft + (barRight - barLeft - width) / 2, std::string(label)};
    return {barLeft + 1, ToField(label, std::max((barRight - barLeft) / W, 0))};
}

// Copies the units out of g_unitList in the order UnitRun gives them, so the result must be built
// again after the list changes. The node's text fields are copied by fixed length and keep their
// padding blanks.
std::vector<ChartUnit> ChartUnits(const char* teacher, const char* subject) {
    std::vector<ChartUnit> units;
    for (int n : UnitRun(teacher, subject)) {
        const UnitNode& node = g_unitList[static_cast<std::size_t>(n)];
        ChartUnit unit;
        unit.bar = {node.hours, node.red, node.green, node.blue};
        unit.abbrev.assign(node.abbrev, 2);
        unit.name.assign(node.name, 30);
        unit.seqNo.assign(node.seqNo, 4);
        units.push_back(unit);
    }
    return units;
}

// The order of painting matters: the white ground and its lines come first, then the bars and
// cells that cover them. rows.lessons must run parallel to rows.classes.
void DrawCurriculumChart(Canvas& canvas, const ChartLayout& g, const WeekColumns& columns,
                         const CurriculumItemSettings& items, const std::vector<ChartUnit>& units,
                         const ChartRows& rows, const char* termDates24) {
    const int W = g.charWidth, L = g.lineHeight, cw = g.columnWidth;
    const int right = g.chartLeft + g.visibleColumns * cw;
    // Rows scrolled past the last class are left empty; the grid is still drawn for all
    // visibleRows.
    const int shownRows =
        std::clamp(static_cast<int>(rows.classes.size()) - g.firstRow, 0, g.visibleRows);
    const int bottom = g.chartTop + g.visibleRows * g.rowPitch;
    // The term labels: 7 characters wide, 6 beside the results' two sums.
    const int planLeft = g.termLeft + (g.results ? 6 : 7) * W;
    // Month headings: one cell per run of a month's columns in the window.
    for (int k = 0; k < g.visibleColumns;) {
        const int index = columns.columns[static_cast<std::size_t>(g.firstColumn + k)].monthIndex;
        // A month cut by the window's edge gets a heading over its visible columns alone.
        int n = k;
        while (n < g.visibleColumns &&
               columns.columns[static_cast<std::size_t>(g.firstColumn + n)].monthIndex == index)
            ++n;
        Cell(canvas, g, {g.chartLeft + k * cw, g.monthLine, g.chartLeft + n * cw, g.monthLine + L},
             MonthHeading(index));
        k = n;
    }
    for (int k = 0; k < g.visibleColumns; ++k) {
        const WeekColumn& column = columns.columns[static_cast<std::size_t>(g.firstColumn + k)];
        const int x = g.chartLeft + k * cw;
        if (g.weekLine >= 0) {
            canvas.FillRect({x, g.weekLine, x + cw, g.weekLine + L}, kWhite);
            // Just the last digit of the week number is written, so week 23 shows as 3 and one
            // character always suffices.
            canvas.Text(x + (cw - W) / 2, g.weekLine + 1, std::to_string(column.weekNumber % 10),
                        kBlack);
        }
        if (g.dayLine >= 0) {
            canvas.FillRect({x, g.dayLine, x + cw, g.dayLine + L}, kWhite);
            const std::string monday = std::to_string(column.mondayDay);
            const std::string saturday = std::to_string(column.endDay);
            canvas.Text(x + 1, g.dayLine + 1, monday, kBlack);
            // Set against the right edge: in a column 40 wide with W 8, a two-digit day starts at
            // 23.
            canvas.Text(x + cw - static_cast<int>(saturday.size()) * W - 1, g.dayLine + 1, saturday,
                        kBlack);
        }
    }
    // The chart: white, a line at every row, solid lines between months.
    canvas.FillRect({g.chartLeft, g.chartTop, right, bottom}, kWhite);
    // One line more than there are rows, to close the last one.
    for (int r = 0; r <= g.visibleRows; ++r)
        canvas.Line(g.chartLeft, g.RowTop(r), right, g.RowTop(r), kBlack, LineStyle::kSolid);
    for (int k = 0; k <= g.visibleColumns; ++k) {
        const int x = g.chartLeft + k * cw;
        // The two edge tests must come first: they keep the comparison from reading the column
        // before the window or the one after it, which may lie outside the list.
        const bool monthEdge =
            k == 0 || k == g.visibleColumns ||
            columns.columns[static_cast<std::size_t>(g.firstColumn + k)].monthIndex !=
                columns.columns[static_cast<std::size_t>(g.firstColumn + k - 1)].monthIndex;
        canvas.Line(x, g.monthLine + L, x, bottom, kBlack,
                    monthEdge ? LineStyle::kSolid : LineStyle::kDotted);
    }
    const std::array<int, 6> slices = SplitColumnWidth(cw);
    const std::vector<BarUnit> bars = Bars(units);
    for (int r = 0; r < shownRows; ++r) {
        const int row = g.firstRow + r;
        const int top = g.RowTop(r);
        const std::string& name = rows.classes[static_cast<std::size_t>(row)];
        Cell(canvas, g, {g.left + W - 4, top, g.left + W + items.classLength * W, top + g.rowPitch},
             name.substr(0, static_cast<std::size_t>(std::max(items.classLength, 0))));
        if (g.results) {
            const int x = g.left + W + items.classLength * W;
            Cell(canvas, g, {x, top, x + kResultsLabelColumns * W, top + g.rowPitch}, "計画");
            CellText(canvas, g, x + 2, top + 3 * L + 1, "実績");
        }
        const int* lessons = rows.lessons[static_cast<std::size_t>(row)];
        // widths[b] and colours[b] belong to unit firstUnit + b, since units that end before the
        // first visible column have no entry.
        const UnitBarRow barRow =
            ComputeUnitBarRow(columns, lessons, bars, g.firstColumn, g.visibleColumns, slices);
        int x = g.chartLeft + 2;
        // When the window starts with the school year's first week, the bars begin at 1 April's
        // weekday: an offset of 3 skips the first three day slices. ChartUnitAt adds the same sum.
        if (FirstWeekOffset(columns, g.firstColumn) > 0)
            for (int s = 0; s < FirstWeekOffset(columns, g.firstColumn); ++s)
                x += slices[static_cast<std::size_t>(s)];
        const int barTop = top + L;
        for (std::size_t b = 0; b < barRow.widths.size() && x < right; ++b) {
            const BarUnit& unit = barRow.colours[b];
            // The last bar is clipped at the chart's right edge, and its label is placed within
            // the clipped part.
            const int end = std::min(x + barRow.widths[b], right);
            const Colour colour = MakeColour(unit.red, unit.green, unit.blue);
            if (end > x) canvas.FillRect({x, barTop, end, barTop + L}, colour);
            // A white unit gets no label, so its lessons look like empty time.
            if (colour != kWhite && end > x) {
                const std::string label =
                    Label(items, units, barRow.firstUnit + static_cast<int>(b));
                const BarLabel shown = PlaceBarLabel(label, x, end, W);
                // Text colour follows the mean brightness: 255, 0, 0 gives 85 and white text, 255,
                // 255, 0 gives 170 and black.
                const int mean = (unit.red + unit.green + unit.blue) / 3;
                canvas.Text(shown.left, barTop + 1, shown.text, mean <= 128 ? kWhite : kBlack);
            }
            x = end;
        }
        // Without a teacher the row keeps its results layout but no lessons held are looked up.
        if (g.results && rows.teacher != nullptr) {
            const ResultKey key{rows.teacher, rows.subject, name.c_str()};
            const int offset = FirstWeekOffset(columns, g.firstColumn);
            for (const ActualCell& cell : PlaceActualCells(columns, g.firstColumn, g.visibleColumns,
                                                           units, key, items.continuous == 1)) {
                int cellLeft = g.chartLeft + cell.from * cw + 1;
                if (cell.from == 0 && offset > 0)
                    for (int s = 0; s < offset; ++s)
                        cellLeft += slices[static_cast<std::size_t>(s)];
                const int cellTop = top + (2 * cell.line + 5) * L / 2;
                const BarUnit& unit = units[static_cast<std::size_t>(cell.unit)].bar;
                // The cell ends with its own column even when it starts in an earlier one.
                const int cellRight = g.chartLeft + (cell.column + 1) * cw + 1;
                canvas.FillRect({cellLeft, cellTop, cellRight, cellTop + L},
                                MakeColour(unit.red, unit.green, unit.blue));
                std::string label = UnitBarLabel(
                    items.unitLabel, cell.unit + 1,
                    units[static_cast<std::size_t>(cell.unit)].abbrev.c_str(),
                    ToField(units[static_cast<std::size_t>(cell.unit)].name, 30).c_str());
                if (items.showHours == 1) label += "[" + std::to_string(cell.hours) + "]";
                // The label stands on its week's own part of the cell (a cell
                // stretched back over empty weeks keeps it in its column),
                // which in the first week starts at 1 April's weekday: white
                // text beside the colour would vanish on the white chart.
                const int ownLeft =
                    cell.from == cell.column ? cellLeft : g.chartLeft + cell.column * cw + 1;
                const BarLabel shown = PlaceBarLabel(label, ownLeft, cellRight, W);
                // For whole numbers, below 129 is the same limit as the plan bars' 128 or less.
                const int mean = (unit.red + unit.green + unit.blue) / 3;
                canvas.Text(shown.left, cellTop + 1, shown.text, mean < 129 ? kWhite : kBlack);
            }
        }
        if (items.showTermHours == 1) {
            const std::array<int, 3> sums = PlannedByTerm(lessons, termDates24);
            static const char* const kTerms[3] = {"１", "２", "３"};
            // A term a third of the row high; the results set the plan and
            // the lessons held side by side in cells of their own.
            const int pitch = g.rowPitch / 3;
            // A term's cell is one line high in the plan and two in the results, as rowPitch is 3
            // or 6 lines.
            for (int t = 0; t < 3; ++t) {
                const int y = top + t * pitch;
                Cell(canvas, g, {g.termLeft, y, planLeft, y + pitch}, kTerms[t]);
                char text[16];
                if (!g.results) {
                    Cell(canvas, g, {planLeft, y, planLeft + 5 * W, y + pitch}, "");
                    std::snprintf(text, sizeof text, "%4d", sums[static_cast<std::size_t>(t)]);
                    canvas.Text(planLeft + 2, y + 1, text, kBlack);
                    continue;
                }
                // The sums of lessons held stay 0 when there is no teacher.
                std::array<int, 3> held{};
                if (rows.teacher != nullptr)
                    held = ResultsByTerm({rows.teacher, rows.subject, name.c_str()}, termDates24);
                for (int k = 0; k < 2; ++k) {
                    const int x = planLeft + k * 5 * W;
                    Cell(canvas, g, {x, y, x + 5 * W, y + pitch}, "");
                    std::snprintf(text, sizeof text, "%5d",
                                  (k == 0 ? sums : held)[static_cast<std::size_t>(t)]);
                    // The five-character number starts one character left of the cell, so up to
                    // four digits stand inside it, on the lower of its two lines.
                    CellText(canvas, g, x - W, y + L, text);
                }
            }
        }
    }
    if (items.showTermHours == 1) {
        // The results' headings two lines high, the display's one.
        const int headTop = g.chartTop - (g.results ? 2 : 1) * L;
        Cell(canvas, g, {g.termLeft, headTop, planLeft, g.chartTop}, "学期");
        Cell(canvas, g, {planLeft, headTop, planLeft + 5 * W, g.chartTop}, "計画");
        if (g.results)
            Cell(canvas, g, {planLeft + 5 * W, headTop, planLeft + 10 * W + 1, g.chartTop}, "実績");
    }
    // The key fills the space above the month line, from 2 to 4.5 lines below the chart's top.
    if (g.results)
        Cell(canvas, g, {g.left + 2 * W, g.keyTop, g.left + 24 * W, g.monthLine - L / 2},
             kResultsLabelKey);
}

// Works in steps: results are sorted into the visible columns, given one of three lines, stretched
// back over empty weeks if continuous is set, then copied out. Results outside the window are
// dropped, so lines and stretching depend on the visible columns.
std::vector<ActualCell> PlaceActualCells(const WeekColumns& columns, int firstColumn,
                                         int visibleColumns, const std::vector<ChartUnit>& units,
                                         const ResultKey& key, bool continuous) {
    // Per visible column its entries, in list order.
    std::vector<std::vector<ActualCell>> entries(
        static_cast<std::size_t>(std::max(visibleColumns, 0)));
    const int firstWeekday = DayOfWeek(4, 1);
    for (const ActualResultNode& node : g_actualList) {
        if (!IsResultOfClass(node, key) || node.hours < 1 || node.week < 1) continue;
        int unit = -1;
        // The first unit whose four seqNo characters all match is taken, blanks included; a result
        // that matches none is skipped.
        for (std::size_t u = 0; u < units.size() && unit < 0; ++u)
            if (units[u].seqNo == std::string_view(node.seqNo, 4)) unit = static_cast<int>(u);
        if (unit < 0) continue;
        const BarUnit& bar = units[static_cast<std::size_t>(unit)].bar;
        // White units get no cell, just as their plan bars get no label.
        if (bar.red == 255 && bar.green == 255 && bar.blue == 255) continue;
        // With 3 as 1 April's weekday, week 1 gives day 3 and week 2 day 10. The cap lets a last
        // week that runs past the final school day still find its column.
        const int saturday = std::min(node.week * 7 - 1 - firstWeekday, columns.lastSchoolDay);
        for (int k = 0; k < visibleColumns; ++k) {
            const WeekColumn& column = columns.columns[static_cast<std::size_t>(firstColumn + k)];
            if (saturday < column.firstDay || saturday > column.lastDay) continue;
            // The line stays -1 until one is assigned, and the cell starts out covering just its
            // own column.
            entries[static_cast<std::size_t>(k)].push_back({k, -1, unit, node.hours, k});
            break;
        }
    }
    std::vector<ActualCell> cells;
    // Holds pointers into entries, so no inner vector of entries may grow from here on.
    std::vector<std::array<const ActualCell*, 3>> lines(entries.size(),
                                                        {nullptr, nullptr, nullptr});
    for (std::size_t k = 0; k < entries.size(); ++k) {
        std::vector<ActualCell*> aside;
        for (ActualCell& entry : entries[k]) {
            int line = -1;
            if (k > 0)
                for (int l = 0; l < 3; ++l)
                    if (lines[k - 1][static_cast<std::size_t>(l)] != nullptr &&
                        lines[k - 1][static_cast<std::size_t>(l)]->unit == entry.unit &&
                        lines[k][static_cast<std::size_t>(l)] == nullptr)
                        line = l;
            if (line >= 0) {
                entry.line = line;
                lines[k][static_cast<std::size_t>(line)] = &entry;
            } else if (aside.size() < 3) {
                aside.push_back(&entry);
            }
        }
        // The waiting entries take the free lines from the top; one that finds none is left out of
        // the result.
        for (ActualCell* entry : aside) {
            for (int l = 0; l < 3; ++l) {
                if (lines[k][static_cast<std::size_t>(l)] != nullptr) continue;
                entry->line = l;
                lines[k][static_cast<std::size_t>(l)] = entry;
                break;
            }
        }
        for (int l = 0; l < 3; ++l) {
            // The cast is valid because the pointers lead to the non-const cells in entries.
            ActualCell* entry = const_cast<ActualCell*>(lines[k][static_cast<std::size_t>(l)]);
            if (entry == nullptr) continue;
            // The cell reaches back to the nearest earlier cell on its line if that is the same
            // unit. With one in column 2, columns 3 and 4 empty and the next in column 5, the
            // latter starts from 3. The first cell of a line never stretches.
            if (continuous && k >= 2 && lines[k - 1][static_cast<std::size_t>(l)] == nullptr) {
                int back = static_cast<int>(k) - 2;
                while (back >= 0 &&
                       lines[static_cast<std::size_t>(back)][static_cast<std::size_t>(l)] ==
                           nullptr)
                    --back;
                if (back >= 0 &&
                    lines[static_cast<std::size_t>(back)][static_cast<std::size_t>(l)]->unit ==
                        entry->unit)
                    entry->from = back + 1;
            }
        }
    }
    // Copies go out by column, then by line, as entries ends with this function.
    for (std::size_t k = 0; k < entries.size(); ++k)
        for (const ActualCell* entry : lines[k])
            if (entry != nullptr) cells.push_back(*entry);
    return cells;
}

int ChartUnitAt(const ChartLayout& g, const WeekColumns& columns,
                const std::vector<ChartUnit>& units, const ChartRows& rows, int x, int y) {
    if (y < g.chartTop || g.rowPitch <= 0) return -1;
    const int r = (y - g.chartTop) / g.rowPitch;
    const int row = g.firstRow + r;
    if (r >= g.visibleRows || row >= static_cast<int>(rows.classes.size())) return -1;
    const int top = g.RowTop(r);
    // The bar fills the second line of its row; above and below it there is no unit to find.
    if (y < top + g.lineHeight || y >= top + 2 * g.lineHeight) return -1;
    const std::array<int, 6> slices = SplitColumnWidth(g.columnWidth);
    const UnitBarRow barRow =
        ComputeUnitBarRow(columns, rows.lessons[static_cast<std::size_t>(row)], Bars(units),
                          g.firstColumn, g.visibleColumns, slices);
    // Starts and steps like the bars in DrawCurriculumChart, so a hit matches the painted unit.
    int left = g.chartLeft + 2;
    for (int s = 0; s < FirstWeekOffset(columns, g.firstColumn); ++s)
        left += slices[static_cast<std::size_t>(s)];
    for (std::size_t b = 0; b < barRow.widths.size(); ++b) {
        if (x >= left && x < left + barRow.widths[b]) return barRow.firstUnit + static_cast<int>(b);
        left += barRow.widths[b];
    }
    return -1;
}

namespace {

constexpr int kPopupBytes = 37;

// The label kind is fixed at 2 here, so the popup does not follow the unitLabel setting used on
// the chart.
std::string UnitName(const ChartUnit& unit) {
    return UnitBarLabel(2, 0, unit.abbrev.c_str(), ToField(unit.name, 30).c_str());
}

// The results cell under (x, y), if any.
const ActualCell* ResultCellAt(const ChartLayout& g, const WeekColumns& columns, bool continuous,
                               const std::vector<ChartUnit>& units, const ChartRows& rows, int x,
                               int y, std::vector<ActualCell>& cells) {
    if (!g.results || rows.teacher == nullptr || y < g.chartTop || x < g.chartLeft) return nullptr;
    const int r = (y - g.chartTop) / g.rowPitch;
    const int row = g.firstRow + r;
    if (r >= g.visibleRows || row >= static_cast<int>(rows.classes.size())) return nullptr;
    // The cells' three lines lie from 2.5 to 5.5 lines below the row's top.
    const int below = 2 * (y - g.RowTop(r)) - 5 * g.lineHeight;
    if (below < 0) return nullptr;
    const int line = below / (2 * g.lineHeight);
    const int column = (x - g.chartLeft) / g.columnWidth;
    if (line > 2 || column >= g.visibleColumns) return nullptr;
    const ResultKey key{rows.teacher, rows.subject,
                        rows.classes[static_cast<std::size_t>(row)].c_str()};
    cells = PlaceActualCells(columns, g.firstColumn, g.visibleColumns, units, key, continuous);
    // Matches the cell's own column, so the part stretched back over earlier weeks finds nothing.
    for (const ActualCell& cell : cells)
        if (cell.column == column && cell.line == line) return &cell;
    return nullptr;
}

}  // namespace

std::string ChartPopupTextAt(const ChartLayout& g, const WeekColumns& columns,
                             const CurriculumItemSettings& items,
                             const std::vector<ChartUnit>& units, const ChartRows& rows, int x,
                             int y) {
    std::string text;
    const int unit = ChartUnitAt(g, columns, units, rows, x, y);
    // Declared out here so that the cell found below stays valid while its text is built.
    std::vector<ActualCell> cells;
    // The plan bar is tried first and the results cell after it; over neither, the text stays
    // empty.
    if (unit >= 0) {
        text = UnitName(units[static_cast<std::size_t>(unit)]);
        if (items.showHours == 1) text += FormatUnitHours(Bars(units), unit);
    } else if (const ActualCell* cell =
                   ResultCellAt(g, columns, items.continuous == 1, units, rows, x, y, cells)) {
        text = UnitName(units[static_cast<std::size_t>(cell->unit)]);
        if (items.showHours == 1) text += "[" + std::to_string(cell->hours) + "]";
    }
    // A longer text is cut to the limit and loses its trailing blanks; a shorter one keeps the
    // blanks it has.
    if (static_cast<int>(text.size()) > kPopupBytes) {
        text = ToField(text, kPopupBytes);
        while (!text.empty() && text.back() == ' ') text.pop_back();
    }
    return text;
}

}  // namespace kvr
