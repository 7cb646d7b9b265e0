// What the span division's grid shows for one grade tab: the subject rows
// from the vertical position, three span columns from the horizontal one,
// the sums, weeks and dates below, each row coloured by its total.
#pragma once

#include "app_rules/cell_grid_model.h"
#include "datasets/span_division.h"

namespace kvr {

inline constexpr int kDivisionGridColumns = 7;
inline constexpr int kDivisionGridRows = 15;
inline constexpr int kDivisionSubjectRows = 11;
inline constexpr int kDivisionSumRow = 12;
inline constexpr int kDivisionWeeksRow = 13;
inline constexpr int kDivisionDatesRow = 14;

// Sizes, pens and headings of the grid for a character width and line
// height.
void LayoutDivisionGrid(SelectGridModel& grid, int charWidth, int lineHeight, bool juniorHigh);
// The texts and colours of the cells for group (0-2) at positions v and h.
void FillDivisionGrid(SelectGridModel& grid, const SpanDivision& division, int group, int v, int h);
// The entry a column shows (0 the annual column); -1 for the other columns.
int DivisionEntryOfColumn(int column, int h);
// The subject row a grid row shows, or -1.
int DivisionRowOfGridRow(const SpanDivision& division, int group, int v, int gridRow);
// The current cell of the grid with the scroll positions it shows.
struct DivisionCursor {
    int column = 2;
    int row = 1;
    int v = 0;
    int h = 0;
};
enum class DivisionKey { kLeft, kRight, kUp, kDown };
// An arrow key: the cell moves between columns 2 and 5 and rows 1 and 14;
// past the third or fifth column the span columns scroll, up to the column
// after the last span, and past the first or last subject row the subject
// rows scroll. Without a current cell there (none yet, or a heading
// clicked) the key makes the annual column's first row current.
void MoveDivisionCursor(const SpanDivision& division, int group, DivisionKey key,
                        DivisionCursor& cursor);

// What editing a cell starts, by a double click or by Enter on the current
// cell.
enum class DivisionEditKind { kNothing, kAddSpan, kWeeks, kDates, kValue };
struct DivisionEdit {
    DivisionEditKind kind = DivisionEditKind::kNothing;
    int entry = -1;
    // The subject row of a value.
    int row = -1;
    // The keypad's largest number for weeks and values.
    int maximum = 0;
};
DivisionEdit DivisionEditOf(const SpanDivision& division, int group, const DivisionCursor& cell);

// The largest positions of the scroll bars.
int DivisionVerticalLimit(const SpanDivision& division, int group);
int DivisionHorizontalLimit(const SpanDivision& division);

}  // namespace kvr
