/*
 * Turns cell numbers into settings and screen positions: 0 to 14 pick a condition's priority, 15
 * and 16 the two thresholds. A typed value is clamped and written straight to the global settings,
 * while the take-over functions copy the screen's state when it closes. Painting reads the
 * priorities from those settings but takes the thresholds as arguments. ConditionsLayout derives
 * cells and grid lines from the same font measures, so drawing and hit testing agree.
 */
#include "construction/creation_conditions.h"

#include <algorithm>

#include "base/mark_colours.h"
#include "base/painted_widgets.h"
#include "data/default_names.h"
#include "data/rebuild_requests.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace kvr {

namespace {

constexpr Colour kRowLine = MakeColour(128, 128, 128);
constexpr int kConditionRows = 15;

void Frame(Canvas& canvas, int left, int top, int right, int bottom) {
    canvas.Line(left, top, right, top, kBlack, LineStyle::kSolid);
    canvas.Line(right, top, right, bottom, kBlack, LineStyle::kSolid);
    canvas.Line(right, bottom, left, bottom, kBlack, LineStyle::kSolid);
    canvas.Line(left, bottom, left, top, kBlack, LineStyle::kSolid);
}

// The right and bottom edges given are one past the button's own.
void Heading(Canvas& canvas, int left, int right, int top, int bottom, std::string_view text,
             Colour face) {
    CPaintedButton cell;
    cell.SetRect(left, top, right - 1, bottom - 1);
    cell.SetColour(BUTTON_COLOUR_BACK, face);
    cell.SetColour(BUTTON_COLOUR_TEXT, kBlack);
    cell.SetText(text);
    cell.Draw(canvas);
}

}  // namespace

// The stored partner is brought into range first, then the typed value is fitted against it. Any
// other cell number returns the stored pair unchanged.
ThresholdPair ClampThresholds(int cell, int value, ThresholdPair stored) {
    ThresholdPair pair = stored;
    if (cell == kConsiderCell) {
        // The absolute threshold leaves room for a consider threshold of 1.
        pair.absolute = std::clamp(stored.absolute, 2, kHighestPriority);
        // With 0 and 12 stored, typing 9 first brings absolute down to 9, then consider to 8.
        pair.consider = std::clamp(value, 1, pair.absolute - 1);
    } else if (cell == kAbsoluteCell) {
        // Capped at 8 so that absolute still has a value above it: with consider at 5, typing 3
        // for absolute gives 6.
        pair.consider = std::clamp(stored.consider, 1, kHighestPriority - 1);
        pair.absolute = std::clamp(value, pair.consider + 1, kHighestPriority);
    }
    return pair;
}

int ConditionCellValue(int cell) {
    if (cell == kConsiderCell) return g_considerThreshold;
    if (cell == kAbsoluteCell) return g_absoluteThreshold;
    // Cells count from 0, the priority table from 1.
    if (cell >= 0 && cell < kConditionLimit) return g_conditionPriority[cell + 1];
    return 0;
}

// A cell outside 0 to 16 returns 0 and marks nothing as changed.
int EnterConditionCell(int cell, int value) {
    if (cell < 0 || cell >= kConditionCells) return 0;
    if (cell == kConsiderCell || cell == kAbsoluteCell) {
        const ThresholdPair pair =
            ClampThresholds(cell, value, {g_considerThreshold, g_absoluteThreshold});
        g_considerThreshold = pair.consider;
        g_absoluteThreshold = pair.absolute;
    } else {
        // Priorities are limited to 0 to 9, so 12 is stored as 9.
        g_conditionPriority[cell + 1] = std::clamp(value, 0, kHighestPriority);
    }
    g_rulesModified = 1;
    RaiseRebuildNeeded(1);
    // Read back so the caller gets the clamped value, which may differ from the one typed.
    return ConditionCellValue(cell);
}

// Values are copied without clamping, so the caller must pass thresholds that already form a
// usable pair. Priorities past the condition count keep their old values.
void TakeOverConditionCells(const std::array<int, kConditionCells>& cells) {
    for (int k = 0; k < g_conditionCount && k < kConditionLimit; ++k)
        g_conditionPriority[k + 1] = cells[k];
    g_considerThreshold = cells[kConsiderCell];
    g_absoluteThreshold = cells[kAbsoluteCell];
}

void TakeOverConditionOptions(bool meetingsCount, bool lunchBreaksRun, bool homeroomCounts) {
    int* const options[] = {&g_optMeetingsCount, &g_optLunchBreaksRun, &g_optHomeroomCounts};
    const bool checked[] = {meetingsCount, lunchBreaksRun, homeroomCounts};
    for (int i = 0; i < 3; ++i) {
        const int value = checked[i] ? 1 : 0;
        // An unchanged option must not mark the rules or request a rebuild.
        if (*options[i] == value) continue;
        *options[i] = value;
        g_rulesModified = 1;
        RaiseRebuildNeeded(1);
    }
}

// Absolute is tested first because a priority that reaches it normally reaches consider too. With
// thresholds 4 and 7, priority 7 is red, 4 yellow and 3 blue.
int ConditionNameMark(int priority, int consider, int absolute) {
    if (priority >= absolute) return kMarkRed;
    if (priority >= consider) return kMarkYellow;
    return kMarkBlue;
}

// The threshold cells use rows 0 and 1 of the right-hand table. With the default measures, cell 16
// spans 514 to 560 across and 36 to 48 down.
CanvasRect ConditionsLayout::CellRect(int cell) const {
    if (cell >= kConsiderCell && cell <= kAbsoluteCell) {
        const int top = RowTop(cell - kConsiderCell);
        return {64 * cw + 2, top, 70 * cw, top + th};
    }
    const int top = RowTop(cell);
    return {44 * cw + 2, top, 50 * cw, top + th};
}

int ConditionsLayout::HitTest(int x, int y) const {
    for (int cell = 0; cell < kConditionCells; ++cell) {
        const CanvasRect r = CellRect(cell);
        // Right and bottom are exclusive, so a point on the edge between two rows belongs to the
        // lower one only.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return cell;
    }
    return -1;
}

std::string ThresholdLabel(int cell) {
    return cell == kConsiderCell ? "考慮条件" : "絶対条件";
}

void PaintConditionNames(Canvas& canvas, const ConditionsLayout& layout, int consider,
                         int absolute) {
    // The table has fifteen rows; a larger count would paint below it, and a negative one paints
    // nothing.
    const int rows = std::clamp(g_conditionCount, 0, kConditionRows);
    for (int k = 0; k < rows; ++k) {
        const int mark = ConditionNameMark(g_conditionPriority[k + 1], consider, absolute);
        const int top = layout.RowTop(k);
        // The ground first: a name repainted in a new colour leaves no trace.
        canvas.FillRect({2 * layout.cw + 1, top + 1, 44 * layout.cw + 1, top + layout.th}, kWhite);
        // Names are indexed from 0, unlike the priorities read above from k + 1.
        canvas.Text(2 * layout.cw + 2, top + 1, g_conditionNames[k],
                    MarkColour(g_markColors, mark));
    }
}

void PaintConditionTables(Canvas& canvas, const ConditionsLayout& layout, Colour face, int consider,
                          int absolute) {
    const int cw = layout.cw, rh = layout.rh, th = layout.th;
    // With a row height of 16 the headings run from 4 to 24, where row 0 begins.
    const int headTop = rh / 4, headBottom = rh + 2 * (rh / 4);
    Heading(canvas, 2 * cw, 44 * cw, headTop, headBottom, "条   件", face);
    Heading(canvas, 44 * cw + 1, 50 * cw + 1, headTop, headBottom, "優先度", face);
    Heading(canvas, 54 * cw + 1, 70 * cw + 1, headTop, headBottom, "有効条件", face);

    const int top = layout.RowTop(0);
    const int bottom = layout.RowTop(kConditionRows);
    // The white ground goes down before the lines, which it would otherwise cover.
    canvas.FillRect({2 * cw, top, 50 * cw + 1, bottom}, kWhite);
    for (int k = 1; k < kConditionRows; ++k)
        canvas.Line(2 * cw, layout.RowTop(k), 50 * cw + 1, layout.RowTop(k), kRowLine,
                    LineStyle::kSolid);
    Frame(canvas, 2 * cw, top, 50 * cw + 1, bottom);
    canvas.Line(44 * cw + 1, top, 44 * cw + 1, bottom, kBlack, LineStyle::kSolid);

    const int thresholdsBottom = layout.RowTop(2);
    canvas.FillRect({54 * cw + 1, top, 70 * cw + 1, thresholdsBottom}, kWhite);
    canvas.Line(54 * cw + 1, top + th, 70 * cw + 1, top + th, kRowLine, LineStyle::kSolid);
    Frame(canvas, 54 * cw + 1, top, 70 * cw + 1, thresholdsBottom);
    canvas.Line(64 * cw + 1, top, 64 * cw + 1, thresholdsBottom, kBlack, LineStyle::kSolid);
    canvas.Text(54 * cw + 3, top + 1, ThresholdLabel(kConsiderCell),
                MarkColour(g_markColors, kMarkYellow));
    canvas.Text(54 * cw + 3, top + th + 1, ThresholdLabel(kAbsoluteCell),
                MarkColour(g_markColors, kMarkRed));

    // Names come last, since the table's white fill would erase them.
    PaintConditionNames(canvas, layout, consider, absolute);
}

}  // namespace kvr
