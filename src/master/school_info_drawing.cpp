/*
 * Lays out, paints and hit-tests one picture from a single set of column and row positions.
 * Painting and hit-testing both take their coordinates from the layout, so a point hits what was
 * painted there. The week mode, the days per cycle and the periods per day are read from the
 * settings on each call, so sizes and hits change as soon as those do.
 */
#include "master/school_info_drawing.h"

#include <array>
#include <string>

#include "data/default_names.h"
#include "data/settings.h"
#include "master/attribute_rules.h"

namespace kvr {

namespace {

bool ShowsPairing() {
    return g_weekMode == 2;
}

// Takes the smaller of two settings, so the pairing area can have fewer rows than the grid beside
// it.
int Slots() {
    return g_periodsPerDay < g_periodsLimit ? g_periodsPerDay : g_periodsLimit;
}

}  // namespace

AttrGridLayout SchoolInfoLayout::Grid() const {
    AttrGridLayout grid;
    grid.charWidth = charWidth;
    grid.rowHeight = rowHeight;
    grid.originX = 0;
    // The counts fill five rows and the sixth stays free of them: with a rowHeight of 16 they
    // start at 16 and the grid's origin is 112.
    grid.originY = CountsTop() + rowHeight * 6;
    return grid;
}

int SchoolInfoLayout::SaturdayLeft() const {
    const AttrGridLayout grid = Grid();
    return grid.Cell(g_daysPerCycle, 1).right + charWidth * 3;
}

int SchoolInfoLayout::Width() const {
    // The left edge a fourth group would have, so the right end of the three drawn: 16 + 3 * 176 =
    // 544 at a charWidth of 8.
    const int counts = GroupLeft(3);
    const int grid = ShowsPairing() ? PairingRight() : Grid().Cell(g_daysPerCycle, 1).right;
    return (counts > grid ? counts : grid) + charWidth * 2;
}

int SchoolInfoLayout::Height() const {
    return Grid().Cell(1, g_periodsPerDay).bottom + rowHeight * 2;
}

SchoolInfoHit HitSchoolInfo(const SchoolInfoLayout& layout, int x, int y, int* day, int* period,
                            int* slot) {
    const AttrGridLayout grid = layout.Grid();
    if (AttrCellAt(grid, x, y, day, period)) return SchoolInfoHit::kCell;
    // Without the test of y, a point just above the grid would truncate to 0 in the division and
    // pass for slot 1.
    if (!ShowsPairing() || y < grid.Top()) return SchoolInfoHit::kNone;
    const int p = (y - grid.Top()) / (grid.rowHeight + 1) + 1;
    // The pixel row at a cell's bottom carries the ruled line and hits nothing.
    if (p > Slots() || y >= grid.Cell(1, p).bottom) return SchoolInfoHit::kNone;
    *slot = p;
    if (x >= layout.DayLeft() && x < layout.PeriodLeft() - 1) return SchoolInfoHit::kSlotByDay;
    if (x >= layout.PeriodLeft() && x < layout.PairingRight()) return SchoolInfoHit::kSlotByPeriod;
    return SchoolInfoHit::kNone;
}

void DrawSchoolInfo(Canvas& canvas, const SchoolInfoLayout& layout,
                    const SchoolCountTable& counts) {
    for (int g = 0; g < 3; ++g) {
        for (int r = 0; r < 5; ++r) {
            const SchoolCount& count = counts[g][r];
            const int y = layout.CountsTop() + r * layout.rowHeight;
            canvas.Text(layout.GroupLeft(g), y, count.label, kBlack);
            canvas.Text(layout.ValueLeft(g), y, count.value, kBlack);
        }
    }
    const AttrGridLayout grid = layout.Grid();
    DrawAttrGrid(canvas, grid, ATTR_GRID_SCHOOL, 0);
    if (!ShowsPairing()) return;
    const int headingY = grid.Top() - layout.rowHeight - 1;
    canvas.Text(layout.SaturdayLeft() + layout.charWidth, headingY, "土", kBlack);
    canvas.Text(layout.DayLeft(), headingY, "    曜日    ", kBlack);
    canvas.Text(layout.PeriodLeft(), headingY, " 時限 ", kBlack);
    const int bottom = grid.Cell(1, Slots()).bottom;
    // The fill comes before the lines and texts, which it would otherwise cover.
    canvas.FillRect({layout.DayLeft(), grid.Top(), layout.PairingRight(), bottom}, kWhite);
    for (int x : {layout.DayLeft() - 1, layout.PeriodLeft() - 1, layout.PairingRight()})
        canvas.Line(x, grid.Top() - 1, x, bottom + 1, kBlack, LineStyle::kSolid);
    for (int p = 0; p <= Slots(); ++p) {
        const int y = p == 0 ? grid.Top() - 1 : grid.Cell(1, p).bottom;
        canvas.Line(layout.DayLeft() - 1, y, layout.PairingRight() + 1, y, kBlack,
                    LineStyle::kSolid);
    }
    for (int p = 1; p <= Slots(); ++p) {
        const int y = grid.Cell(1, p).top;
        canvas.Text(layout.SaturdayLeft() + layout.charWidth, y, g_periodLabels[p], kBlack);
        canvas.Text(layout.ArrowLeft(), y, "→", kBlack);
        const std::array<std::string, 3> texts = PairingSlotTexts(p);
        // Such a slot keeps its period label and arrow, with both columns left white.
        if (texts[0].empty()) continue;
        canvas.Text(layout.DayLeft() + layout.charWidth, y, texts[0] + " " + texts[1], kBlack);
        canvas.Text(layout.PeriodLeft() + layout.charWidth * 2, y, texts[2], kBlack);
    }
}

}  // namespace kvr
