// The unit bars of one chart row: each unit takes as many school days as
// the row's lessons need to give it its hours, and a day's slice of its
// week column goes to the unit that used the day's last lesson.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kvr {

struct WeekColumns;

struct BarUnit {
    int hours = 0;
    int red = 255, green = 255, blue = 255;
};

struct UnitBarRow {
    int firstUnit = 0;  // units used up before the window
    std::vector<int> widths;
    std::vector<BarUnit> colours;  // hours unused
};

// Six slices, Monday to Saturday, of a column width; the first ones one
// pixel wider where the width does not divide.
std::array<int, 6> SplitColumnWidth(int width);

// The slices a bar starts right of the column's left edge: the weekdays
// before 1 April when the window starts at the first column.
int FirstWeekOffset(const WeekColumns& columns, int firstColumn);

// lessons: the row's 366 day counts, nullptr for no class (no bars).
UnitBarRow ComputeUnitBarRow(const WeekColumns& columns, const int* lessons,
                             const std::vector<BarUnit>& units, int firstColumn, int visibleColumns,
                             const std::array<int, 6>& slices);

// "[hours(cumulative)]" of unit index of the units.
std::string FormatUnitHours(const std::vector<BarUnit>& units, int index);

// The bar label: 0 the 1-based number, 1 the abbreviation, 2 the name up
// to its first blank.
std::string UnitBarLabel(int unitLabel, int number, const char* abbrev2, const char* name30);

}  // namespace kvr
