/*
 * Works out how many columns and rows of cells fit an area and writes the result into the layout.
 * FitSheetLayout handles sheets with time across and one-entity tables, and passes other
 * orientations to FitTransposedSheetLayout. Both take the heading off the area first, divide the
 * rest by the cell size, and then pull sx back into range.
 */
#include "sheet/sheet_fit.h"

#include <algorithm>

#include "base/paint_globals.h"
#include "data/settings.h"

namespace kvr {

namespace {

// trunc(a / b) that fits nothing instead of dividing by nothing.
int FittingCount(double area, double step) {
    if (step <= 0 || area <= 0) return 0;
    return static_cast<int>(area / step);
}

void ClampFirstColumn(SheetLayoutRec& l, int columns) {
    // With 30 columns and 10 shown, an sx of 25 becomes 20; the next line catches a negative sx.
    if (l.sx + l.xx > columns) l.sx = columns - l.xx;
    if (l.sx < 0) l.sx = 0;
}

}  // namespace

int SheetWeekDays(int week) {
    if (week == 2 || g_weekMode == 0) return g_daysPerCycle;
    return week == 0 ? g_firstWeekDays : 5;
}

double SheetLineStep(const SheetDrawContext& ctx) {
    return ctx.Printed() ? g_sheetLineHeight : g_sheetLineHeight + 1.0;
}

int SheetTitleLines(const PageSetupRec& page) {
    return page.til == 2 ? 0 : 3;
}

int TeacherExtrasWidth(int mcf) {
    int e = 0;
    if (mcf & 1) e = 2;
    if ((mcf & 12) == 4) e += 8;
    if ((mcf & 12) == 12) e += 3;
    // Only bit 0 together with a second extra gives 5 or 10 here. For mcf 5 the sum runs 2, 10, 11
    // and ends at 13.
    if (e == 5 || e == 10) e += 1;
    if (mcf & 16) e = e == 0 ? 2 : e + 3;
    if (e != 0) e += 2;
    return e;
}

int FitSheetLayout(const SheetDrawContext& ctx, SheetLayoutRec& l, double width, double height,
                   int week) {
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep(ctx);
    const int days = SheetWeekDays(week);
    const int periods = g_periodsPerDay;
    if (l.pat % 100 < 20) {
        if (l.ty != 1) return FitTransposedSheetLayout(ctx, l, width, height, week);
        const int e = TeacherExtrasWidth(l.mcf);
        // On one-line rows the extras add to the name's width; on taller rows the wider of the two
        // decides.
        l.mch = l.ksu == 1 ? l.mc + e : std::max(l.mc, e);
        // Despite its name this is the width left in device units, not a count.
        const int columns = static_cast<int>(width - (l.ml + l.mch) * cw);
        l.xx = std::min(FittingCount(columns, (l.mm + l.ml) * cw), periods * days);
        l.yy = FittingCount(height - lineH, l.ksu * lineH);
        ClampFirstColumn(l, periods * days);
    } else {
        l.mch = 4;
        const int columns = static_cast<int>(width - (l.ml + 4) * cw);
        l.xx = std::min(FittingCount(columns, (l.mm + l.ml) * cw), days);
        l.yy = std::min(FittingCount(height - 2 * lineH, l.ksu * lineH), periods);
        ClampFirstColumn(l, days);
    }
    return 0;
}

int FitTransposedSheetLayout(const SheetDrawContext& ctx, SheetLayoutRec& l, double width,
                             double height, int week) {
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep(ctx);
    const int slots = g_periodsPerDay * SheetWeekDays(week);
    // Here mch counts heading lines, not characters, and is multiplied by the line height below.
    if (l.hou == 1)
        l.mch = l.mcf != 0 ? 2 : 1;
    else
        l.mch = l.mc / 2;
    // The headings take 2 * (ml + 2) characters and one more gap of ml is kept, which makes 3 * ml
    // + 4.
    const int columns = static_cast<int>(width - (3 * l.ml + 4) * cw);
    l.yy = FittingCount(columns, (l.mm + l.ml) * cw);
    l.xx = std::min(FittingCount(height - l.mch * lineH, l.ksu * lineH), slots);
    ClampFirstColumn(l, slots);
    return 0;
}

}  // namespace kvr
