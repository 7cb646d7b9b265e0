/*
 * Computes the widths and colours of one chart row's unit bars, and the texts that go with them,
 * without drawing. ComputeUnitBarRow walks the school days from the left edge of the window,
 * charges each day's lessons to the units in list order, and adds up day slices of the kind
 * SplitColumnWidth makes.
 */
#include "calendar/unit_bars.h"

#include <cstdio>
#include <string_view>

#include "calendar/week_columns.h"

namespace kvr {

// A width of 20 gives 4, 4, 3, 3, 3, 3: the remainder of 2 goes to the first two slices, so the
// sum stays exact.
std::array<int, 6> SplitColumnWidth(int width) {
    std::array<int, 6> slices{};
    for (int n = 0; n < 6; ++n) slices[static_cast<std::size_t>(n)] = width / 6 + (n < width % 6);
    return slices;
}

int FirstWeekOffset(const WeekColumns& columns, int firstColumn) {
    if (firstColumn != 0 || !columns.firstWeek || columns.columns.empty()) return 0;
    // Only while the first week is still the first column.
    if (columns.columns.front().firstDay != 0) return 0;
    // With 4 days in the first week the bars start 2 slices in.
    return 6 - columns.firstWeekDays;
}

UnitBarRow ComputeUnitBarRow(const WeekColumns& columns, const int* lessons,
                             const std::vector<BarUnit>& units, int firstColumn, int visibleColumns,
                             const std::array<int, 6>& slices) {
    UnitBarRow row;
    const int count = static_cast<int>(columns.columns.size());
    if (lessons == nullptr || firstColumn < 0 || firstColumn >= count) {
        row.firstUnit = static_cast<int>(units.size());
        return row;
    }
    const int startDay = columns.columns[static_cast<std::size_t>(firstColumn)].firstDay;
    int done = 0;
    // Lessons held before the window use up units first. With 6 done and units of 5 and 3 hours,
    // the first is used up, 1 lesson is left over, and the second enters the window with 2 hours
    // remaining.
    for (int d = 0; d < startDay; ++d) done += lessons[d];

    std::size_t unit = 0;
    int remaining = 0;
    for (; unit < units.size(); ++unit) {
        if (done - units[unit].hours < 0) {
            remaining = units[unit].hours - done;
            break;
        }
        done -= units[unit].hours;
    }
    row.firstUnit = static_cast<int>(unit);
    if (unit == units.size()) return row;

    int slice = FirstWeekOffset(columns, firstColumn);
    int day = startDay, carry = 0, drawn = 0;
    const int limit = 6 * visibleColumns;
    bool full = false;
    while (unit < units.size() && !full) {
        int width = 0;
        while (remaining > 0 && !full) {
            const int before = remaining;
            // carry counts the lessons of this day that earlier units took. On a day of 3 lessons,
            // a unit needing 1 leaves carry at 1 and the day unspent; the next unit, of 4 hours,
            // gets 4 + 1 - 3 = 2 remaining, and the day's slice is its own.
            remaining = remaining + carry - lessons[day];
            if (remaining < 0) {
                // The day has lessons to spare for the next unit.
                carry += before;
                remaining = 0;
                break;
            }
            const int used = day++;
            carry = 0;
            // Days of weekday 0 and removed days still use up their lessons, but add no width and
            // do not advance the slice.
            if (WeekdayOfSchoolDay(used) != 0 && !columns.removed[static_cast<std::size_t>(used)]) {
                width += slices[static_cast<std::size_t>(slice)];
                slice = (slice + 1) % 6;
                ++drawn;
            }
            if (used >= columns.lastSchoolDay || drawn >= limit) full = true;
        }
        // A unit whose last day went to its successor may have width 0. It is pushed all the same,
        // so entry n stays unit firstUnit + n.
        row.widths.push_back(width);
        row.colours.push_back(units[unit]);
        ++unit;
        if (unit < units.size()) remaining = units[unit].hours;
    }
    return row;
}

// For units of 2 and 3 hours, index 1 gives "[3(5)]". An index outside the list shows 0 hours.
std::string FormatUnitHours(const std::vector<BarUnit>& units, int index) {
    int cumulative = 0;
    for (int n = 0; n <= index && n < static_cast<int>(units.size()); ++n)
        cumulative += units[static_cast<std::size_t>(n)].hours;
    const int hours = index >= 0 && index < static_cast<int>(units.size())
                          ? units[static_cast<std::size_t>(index)].hours
                          : 0;
    return "[" + std::to_string(hours) + "(" + std::to_string(cumulative) + ")]";
}

// Both texts are fixed-width fields read by length, so they need no terminator but must hold 2 and
// 30 bytes. A name without a blank is taken whole.
std::string UnitBarLabel(int unitLabel, int number, const char* abbrev2, const char* name30) {
    if (unitLabel == 1) return std::string(abbrev2, 2);
    if (unitLabel == 2) {
        std::string_view name(name30, 30);
        return std::string(name.substr(0, name.find(' ')));
    }
    char text[16];
    std::snprintf(text, sizeof text, "%2d", number);
    return text;
}

}  // namespace kvr
