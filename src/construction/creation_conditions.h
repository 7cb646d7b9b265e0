// The creation-conditions screen's rules: the seventeen cells it edits (the
// fifteen priorities and the two thresholds), the clamp that keeps the
// thresholds a usable pair, the colour of a condition's name, the options
// taken over from its check boxes, and where its cells and tables lie.
#pragma once

#include <array>
#include <string>

#include "base/canvas.h"

namespace kvr {

inline constexpr int kConditionCells = 17;  // priorities 0-14, then the two thresholds
inline constexpr int kConsiderCell = 15;
inline constexpr int kAbsoluteCell = 16;
inline constexpr int kHighestPriority = 9;

struct ThresholdPair {
    int consider = 0;
    int absolute = 0;
    friend bool operator==(const ThresholdPair&, const ThresholdPair&) = default;
};

// The pair after value was typed into the consider or the absolute cell:
// whatever was stored before (a damaged file may hold any numbers), the
// result keeps 1 <= consider < absolute <= 9. The cell typed into keeps the
// value as far as the other allows; the other moves only when it must.
ThresholdPair ClampThresholds(int cell, int value, ThresholdPair stored);

// The value a cell shows now (from the settings).
int ConditionCellValue(int cell);
// Stores a value typed into a cell: a priority as typed, a threshold
// through the clamp; marks the rules changed and asks the boards for at
// least a refresh. Returns the value the cell now holds.
int EnterConditionCell(int cell, int value);

// The cells' values taken over as they stand when the screen closes: the
// priorities of the conditions the school has, then the two thresholds.
// Nothing is marked changed (typing a value did that).
void TakeOverConditionCells(const std::array<int, kConditionCells>& cells);

// The check boxes' states taken over when the screen closes; a changed
// option marks the rules changed and asks for at least a refresh.
void TakeOverConditionOptions(bool meetingsCount, bool lunchBreaksRun, bool homeroomCounts);

// The mark colour (kMarkYellow, kMarkBlue, kMarkRed) a condition's name is
// drawn in for its priority and the two thresholds shown.
int ConditionNameMark(int priority, int consider, int absolute);

// Where the screen's tables lie for the display font's character width,
// row height and text height.
struct ConditionsLayout {
    int cw = 8;
    int rh = 16;
    int th = 12;

    int RowTop(int row) const { return rh + rh / 2 + row * th; }
    // The painted cell of 0-16.
    CanvasRect CellRect(int cell) const;
    // The cell at the point, or -1.
    int HitTest(int x, int y) const;
    // The top of the check box i (0-2).
    int CheckBoxTop(int i) const { return RowTop(15) + 5 + i * (th + 4); }
    int CheckBoxLeft() const { return 2 * cw + 2; }
};

// Paints the grids, the headings and the names (the cells are the
// screen's); consider and absolute are the thresholds the cells show.
void PaintConditionTables(Canvas& canvas, const ConditionsLayout& layout, Colour face, int consider,
                          int absolute);
// Repaints the names alone, in the colours of the thresholds.
void PaintConditionNames(Canvas& canvas, const ConditionsLayout& layout, int consider,
                         int absolute);

// The names of the two thresholds as the thresholds table shows them.
std::string ThresholdLabel(int cell);

}  // namespace kvr
