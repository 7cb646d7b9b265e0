/*
 * Lays out, hit-tests and paints a grid with days across and periods down. The hit test and the
 * painter both take their positions from Cell, so a point resolves to the cell drawn there. The
 * day and period counts are read from the global settings on each call, so a change there alters
 * the size, the hits and the picture together. The marks themselves come from AttrCellMark.
 */
#include "master/attribute_grid_drawing.h"

#include <string>

#include "data/default_names.h"
#include "data/settings.h"
#include "master/attribute_rules.h"

namespace kvr {

namespace {

constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);

Colour ColourOf(MarkColour colour) {
    switch (colour) {
        case MarkColour::kRed:
            return kRed;
        case MarkColour::kBlue:
            return kBlue;
        default:
            return kBlack;
    }
}

// Counts bytes, not characters: a character stored in two bytes takes two widths.
int TextWidth(const std::string& text, int charWidth) {
    return static_cast<int>(text.size()) * charWidth;
}

}  // namespace

int AttrGridLayout::Width() const {
    return (g_daysPerCycle + 1) * CellWidth() + rowHeight * 4;
}

int AttrGridLayout::Height() const {
    return (rowHeight + 1) * (g_periodsPerDay + 1) + rowHeight * 7;
}

// Days and periods count from 1, and each step is one pixel longer than the cell to leave room for
// a rule. With the default sizes day 1 starts at x 34, its rule lies at 58 and day 2 starts at 59.
CanvasRect AttrGridLayout::Cell(int day, int period) const {
    const int left = Left() + (day - 1) * (CellWidth() + 1);
    const int top = Top() + (period - 1) * (rowHeight + 1);
    return {left, top, left + CellWidth(), top + rowHeight};
}

bool AttrCellAt(const AttrGridLayout& layout, int x, int y, int* day, int* period) {
    // Must come before the division, which truncates toward zero: one pixel left of the grid, -1 /
    // 25 is 0 and would pass as day 1.
    if (x < layout.Left() || y < layout.Top()) return false;
    const int d = (x - layout.Left()) / (layout.CellWidth() + 1) + 1;
    const int p = (y - layout.Top()) / (layout.rowHeight + 1) + 1;
    if (d > g_daysPerCycle || p > g_periodsPerDay) return false;
    const CanvasRect cell = layout.Cell(d, p);
    if (x >= cell.right || y >= cell.bottom) return false;  // on a rule
    *day = d;
    *period = p;
    return true;
}

void DrawAttrGrid(Canvas& canvas, const AttrGridLayout& layout, int kind, int entity) {
    const int days = g_daysPerCycle;
    const int periods = g_periodsPerDay;
    const int cw = layout.CellWidth();
    const int rh = layout.rowHeight;
    for (int d = 1; d <= days; ++d) {
        const CanvasRect cell = layout.Cell(d, 1);
        const std::string label = AttrDayLabel(d);
        canvas.Text(cell.left + (cw - TextWidth(label, layout.charWidth)) / 2, cell.top - rh - 1,
                    label, kBlack);
    }
    for (int p = 1; p <= periods; ++p) {
        const CanvasRect cell = layout.Cell(1, p);
        // Only periods 1 to 9 look up a label; later ones get an empty heading.
        const std::string label = p < 10 ? g_periodLabels[p] : std::string();
        canvas.Text(cell.left - layout.charWidth * 3, cell.top, label, kBlack);
    }
    const int right = layout.Cell(days, 1).right;
    const int bottom = layout.Cell(1, periods).bottom;
    // One rectangle covers the cells and the gaps between them, so it has to be painted before the
    // rules and marks.
    canvas.FillRect({layout.Left(), layout.Top(), right, bottom}, kWhite);
    for (int d = 0; d <= days; ++d) {
        const int x = d == 0 ? layout.Left() - 1 : layout.Cell(d, 1).right;
        const bool week = g_weekMode > 0 && d == g_firstWeekDays;
        canvas.Line(x, layout.Top() - 1, x, bottom + 1, week ? kBlue : kBlack, LineStyle::kSolid);
    }
    for (int p = 0; p <= periods; ++p) {
        const int y = p == 0 ? layout.Top() - 1 : layout.Cell(1, p).bottom;
        // Without p > 0, a lunch setting of 0 would turn the top rule red.
        const bool lunch = p > 0 && p == g_lunchAfterPeriod;
        canvas.Line(layout.Left() - 1, y, right + 1, y, lunch ? kRed : kBlack, LineStyle::kSolid);
    }
    for (int d = 1; d <= days; ++d) {
        for (int p = 1; p <= periods; ++p) {
            const AttrMark mark = AttrCellMark(kind, entity, d, p);
            if (mark.text.empty()) continue;
            const CanvasRect cell = layout.Cell(d, p);
            const int w = TextWidth(mark.text, layout.charWidth);
            canvas.Text(cell.left + (cw - w) / 2, cell.top, mark.text, ColourOf(mark.colour));
        }
    }
}

}  // namespace kvr
