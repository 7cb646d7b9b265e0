/*
 * Draws one week of the class timetable as a small map, with a row per class, the days side by
 * side and a coloured cell per period. DrawProgressMapFrame stores the rectangle, clears it and
 * rules the lines; DrawProgressMap then paints cells from the class grid. Both it and a lone
 * DrawProgressCell place cells in the stored rectangle, so the frame must come first.
 */
#include "construction/progress_map.h"

#include <cstring>

#include "base/mark_colours.h"
#include "construction/board_state.h"
#include "data/grids.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace kvr {

CanvasRect g_progressMapRect;

namespace {

constexpr Colour kGrey = MakeColour(128, 128, 128);
constexpr Colour kGreen = MakeColour(0, 255, 0);

int DayOffset(int week) {
    return g_weekMode == 3 && week == 1 ? g_firstWeekDays : 0;
}

// Each day takes one column more than its periods, which leaves a gap between days. Division drops
// leftover pixels: 8 periods and 5 days give 45 columns, so a map 460 wide gets cells of 10.
int CellWidth(const CanvasRect& map, int week) {
    const int columns = (g_periodsPerDay + 1) * ProgressMapDays(week);
    return columns > 0 ? (map.right - map.left) / columns : 0;
}

// The extra row is split into half a cell above the first class and half below the last; it also
// keeps the divisor above zero when there are no classes.
int CellHeight(const CanvasRect& map) {
    return (map.bottom - map.top) / (g_classCount + 1);
}

bool SameGrade(int a, int b) {
    return std::memcmp(g_classes[a - 1].gradeCode, g_classes[b - 1].gradeCode,
                       sizeof(g_classes[0].gradeCode)) == 0;
}

}  // namespace

int ProgressMapDays(int week) {
    switch (g_weekMode) {
        case 2:
            return g_firstWeekDays;
        case 3:
            return week == 1 ? 5 : g_firstWeekDays;
        default:
            return g_daysPerCycle;
    }
}

CanvasRect ProgressCellRect(const CanvasRect& map, int week, int cls, int day, int period) {
    const int width = CellWidth(map, week);
    const int height = CellHeight(map);
    // Week 1 of mode 3 starts at the left edge again: with 5 first-week days, day 6 is shown as
    // day 1.
    const int shownDay = day - DayOffset(week);
    CanvasRect cell;
    cell.left =
        map.left + ((shownDay - 1) * (g_periodsPerDay + 1) + period - 1) * width + width / 2;
    cell.top = map.top + (cls - 1) * height + height / 2;
    cell.right = cell.left + width;
    cell.bottom = cell.top + height;
    return cell;
}

// The order of the tests matters: -1 and -9 or lower must be picked out before the range test,
// which leaves -2 to -8 red.
Colour ProgressCellColour(int state, Colour background) {
    if (state == kRepaintEmptyState) return background;
    if (state == -1) return kWhite;
    if (state <= -9) return kGreen;
    if (state <= -2 || state >= g_absoluteThreshold) return MarkColour(g_markColors, kMarkRed);
    if (state >= g_considerThreshold) return MarkColour(g_markColors, kMarkYellow);
    return MarkColour(g_markColors, kMarkBlue);
}

int DrawProgressMapFrame(Canvas& canvas, const CanvasRect& map, int week, Colour background) {
    g_progressMapRect = map;
    canvas.FillRect(map, background);
    // Sunken: shade above and left, light below and right.
    const int l = map.left - 4, t = map.top - 4, r = map.right + 4, b = map.bottom + 4;
    canvas.Line(l, t, r, t, kGrey, LineStyle::kSolid);
    canvas.Line(l, t, l, b, kGrey, LineStyle::kSolid);
    canvas.Line(l, b, r + 1, b, kWhite, LineStyle::kSolid);
    canvas.Line(r, t, r, b, kWhite, LineStyle::kSolid);
    canvas.Line(map.left, map.top, map.right, map.top, kBlack, LineStyle::kSolid);
    canvas.Line(map.left, map.top, map.left, map.bottom, kBlack, LineStyle::kSolid);
    canvas.Line(map.left, map.bottom, map.right + 1, map.bottom, kBlack, LineStyle::kSolid);
    canvas.Line(map.right, map.top, map.right, map.bottom, kBlack, LineStyle::kSolid);
    const int width = CellWidth(map, week);
    const int height = CellHeight(map);
    const int days = ProgressMapDays(week);
    for (int i = 1; i < days; ++i) {
        // The half-cell shift of the cells puts this line mid-gap: with 8 periods and width 10 it
        // falls at 90, between cells ending at 85 and starting at 95.
        const int x = map.left + i * (g_periodsPerDay + 1) * width;
        canvas.Line(x, map.top, x, map.bottom, kBlack, LineStyle::kSolid);
    }
    for (int cls = 1; cls < g_classCount; ++cls) {
        if (SameGrade(cls, cls + 1)) continue;
        const int y = map.top + cls * height + height / 2;
        canvas.Line(map.left, y, map.right, y, kBlack, LineStyle::kSolid);
    }
    return 0;
}

int DrawProgressCell(Canvas& canvas, int week, int cls, int day, int period, int state,
                     Colour background) {
    canvas.FillRect(ProgressCellRect(g_progressMapRect, week, cls, day, period),
                    ProgressCellColour(state, background));
    return 0;
}

int DrawProgressMap(Canvas& canvas, int week, Colour background) {
    if (g_classGrid == nullptr) return 0;
    const int offset = DayOffset(week);
    const int days = ProgressMapDays(week);
    for (int cls = 1; cls <= g_classCount; ++cls) {
        // Mode 3 gives week 1 five days even if the cycle ends sooner, so the cycle length bounds
        // the walk too.
        for (int day = offset + 1; day <= offset + days && day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                const int state = GetClassCellState(cls, day, period);
                // Skipped cells are not erased; they show whatever the frame's fill left there.
                if (state == 0 && GetClassCellPiece(cls, day, period) == 0) continue;
                DrawProgressCell(canvas, week, cls, day, period, state, background);
            }
        }
    }
    return 0;
}

}  // namespace kvr
