#include "sheet/per_entity_sheet.h"

#include <algorithm>
#include <string>

#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "sheet/class_cell.h"
#include "sheet/entity_table_geometry.h"
#include "sheet/export_lines.h"
#include "sheet/room_rows.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_table.h"
#include "sheet/student_rows.h"
#include "sheet/teacher_room_cell.h"

namespace kvr {

namespace {

int TruncTowardZero(double v) {
    return static_cast<int>(v);
}

// The day shown in day column i (0-based).
int ColumnDay(const SheetLayoutRec& l, int i, int week) {
    return i + l.sx + 1 + (week == 1 ? g_firstWeekDays : 0);
}

// The label of day column i: the second week heads its days with the
// week's own names, as the all-entities sheets do.
std::string ColumnDayLabel(const SheetLayoutRec& l, int i) {
    return SheetDayLabel(i + l.sx + 1);
}

// Headings of a printed table stand lower by what the page renderer sets,
// in the free height of a grid line. On screen a line is the font's height
// and one unit: the text keeps two units below the rule above it, so the
// headings rise by the font's blank top rows (at most those two units),
// and the rule under them passes below the glyphs, not through them.
double HeadingOffset(const SheetDrawContext& ctx, const SheetLayoutRec& l, const Canvas& canvas) {
    if (l.pat >= 100) return g_printHeadingOffset;
    if (ctx.Printed()) return 0.0;
    return -std::clamp(canvas.Metrics().internalLeading, 0, 2);
}

// The day names (letters when a cell is one character wide) across the
// heading line at y.
void DrawDayHeadings(Canvas& canvas, const SheetLayoutRec& l, const EntityTableGeometry& g,
                     double y, double x0) {
    const double cw = g_sheetCharWidth;
    for (int i = 0; i < l.xx; ++i) {
        if (l.mm == 1) {
            canvas.Text(g.CellX(x0, i), TruncTowardZero(y),
                        std::string(1, SheetDayLetter(i + l.sx)), kBlack);
        } else {
            canvas.Text(g.CellX(x0, i), TruncTowardZero(y), std::string(l.mm, ' '), kBlack);
            canvas.Text(TruncTowardZero(x0 + EntityDayLabelColumn(l, i) * cw), TruncTowardZero(y),
                        ColumnDayLabel(l, i), kBlack);
        }
    }
}

// The label of period row e (0-based) at y, over four blanks.
void DrawPeriodHeading(Canvas& canvas, const SheetLayoutRec& l, double y, double x0, int e) {
    const double cw = g_sheetCharWidth;
    canvas.Text(TruncTowardZero(x0 + l.ml * cw), TruncTowardZero(y), "    ", kBlack);
    canvas.Text(TruncTowardZero(x0 + (l.ml + 1) * cw), TruncTowardZero(y),
                SheetPeriodLabel(e + l.sy + 1), kBlack);
}

// The frame, the line under the headings, the lines between periods
// (after the lunch period its own) and between days.
void DrawTableRules(Canvas& canvas, const SheetLayoutRec& l, const EntityTableGeometry& g,
                    double y0, double x0) {
    const int L = g.RuleLeft(x0), R = g.RuleX(x0, l.xx);
    const int T = TruncTowardZero(y0), B = g.Y(y0, g.RowLine(l.yy));
    DrawRuleLine(canvas, L, T, R, T, kBlack, l.kei1);
    DrawRuleLine(canvas, L, B, R, B, kBlack, l.kei1);
    DrawRuleLine(canvas, L, T, L, B, kBlack, l.kei1);
    DrawRuleLine(canvas, R, T, R, B, kBlack, l.kei1);
    const int H = g.Y(y0, 1);
    DrawRuleLine(canvas, L, H, R, H, kBlack, l.kei2);
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int y = g.Y(y0, g.RowLine(i));
        DrawRuleLine(canvas, L, y, R, y, kBlack, i + l.sy == g_lunchAfterPeriod ? l.kei4 : l.kei8);
    }
    const int P = g.RuleX(x0, 0);
    DrawRuleLine(canvas, P, T, P, B, kBlack, l.kei3);
    for (int j = 1; j <= l.xx - 1; ++j) {
        const int x = g.RuleX(x0, j);
        DrawRuleLine(canvas, x, T, x, B, kBlack, l.kei9);
    }
}

// Day and period headings of a table, each period's label on its row's
// first line (its second with more than one line a cell), then its rules.
int DrawTableHeadings(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& l,
                      const EntityTableGeometry& g, double y0, double x0) {
    const double ty = y0 + HeadingOffset(ctx, l, canvas);
    DrawDayHeadings(canvas, l, g, ty, x0);
    for (int e = 0; e < l.yy; ++e)
        DrawPeriodHeading(canvas, l, g.Y(ty, g.RowLine(e) + (l.ksu == 1 ? 0 : 1)), x0, e);
    DrawTableRules(canvas, l, g, y0 - 2, x0);
    return 0;
}

int DrawClassTableCells(const SheetDrawContext& ctx, int cls, int student, double y0, double x0,
                        const SheetLayoutRec& l, Canvas& canvas, int week, int exportOffset) {
    const EntityTableGeometry g(ctx, l);
    for (int i = 0; i < l.yy; ++i) {
        if (ctx.Exporting()) ClearExportLines();
        const int period = i + l.sy + 1;
        for (int j = 0; j < l.xx; ++j) {
            const int day = ColumnDay(l, j, week);
            DrawClassSheetCell(ctx, GetClassCellPiece(cls, day, period), g.CellX(x0, j),
                               g.Y(y0, g.RowLine(i)), GetClassCellState(cls, day, period), cls, l,
                               canvas, day, period, exportOffset + EntityCellColumn(l, j), student);
        }
    }
    if (ctx.prinalto && !ctx.Exporting())
        DrawPrinaltoCellRules(ctx, canvas, l, cls, y0 - 2, x0, week);
    return 0;
}

}  // namespace

int DrawPerEntitySheetHeadings(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& l,
                               double y0, double x0, int /*week*/) {
    return DrawTableHeadings(ctx, canvas, l, EntityTableGeometry(ctx, l), y0, x0);
}

// The rules stand where the headings of the table at y0 put them, two
// units above the cells' text, so that rules drawn again over the cells
// fall on the same lines and never through the heading glyphs.
int DrawPerEntitySheetRules(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& l,
                            double y0, double x0) {
    DrawTableRules(canvas, l, EntityTableGeometry(ctx, l), y0 - 2, x0);
    return 0;
}

int DrawPerRoomSheetHeadings(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& l,
                             double y0, double x0, int room, int week) {
    return DrawTableHeadings(ctx, canvas, l, EntityTableGeometry(ctx, l, room, week), y0, x0);
}

int DrawPerRoomSheetRules(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& l,
                          double y0, double x0, int room, int week) {
    DrawTableRules(canvas, l, EntityTableGeometry(ctx, l, room, week), y0 - 2, x0);
    return 0;
}

int DrawPrinaltoCellRules(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& l,
                          int entity, double y0, double x0, int week) {
    const EntityTableGeometry g(ctx, l);
    DrawTableRules(canvas, l, g, y0, x0);
    if (g_printEditStyle == nullptr || entity < 1) return 0;
    const Colour erase = ctx.Printed() ? kWhite : g_btnFaceColour;
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int y = g.Y(y0, g.RowLine(i));
        const int style = i + l.sy == g_lunchAfterPeriod ? l.kei4 : l.kei8;
        for (int j = 0; j < l.xx; ++j) {
            const int day = ColumnDay(l, j, week);
            const int code = (g_printEditStyle[GridIndex(entity, day, i + l.sy + 1) - 1] >> 4) & 15;
            if (code == 0) continue;
            const int x1 = g.RuleX(x0, j), x2 = g.RuleX(x0, j + 1);
            DrawRuleLine(canvas, x1, y, x2, y, erase, style);
            if (code >= 2 && code <= 5) DrawRuleLine(canvas, x1, y, x2, y, kBlack, code - 1);
        }
    }
    return 0;
}

int DrawPerClassSheetCells(const SheetDrawContext& ctx, int cls, double y0, double x0,
                           const SheetLayoutRec& l, Canvas& canvas, int week, int exportOffset) {
    return DrawClassTableCells(ctx, cls, -1, y0, x0, l, canvas, week, exportOffset);
}

int DrawPerStudentSheetCells(const SheetDrawContext& ctx, int student, double y0, double x0,
                             const SheetLayoutRec& l, Canvas& canvas, int week, int exportOffset) {
    const int cls = StudentSheetClass(student);
    if (cls < 1 || cls > g_classCount) return 1;
    return DrawClassTableCells(ctx, cls, student, y0, x0, l, canvas, week, exportOffset);
}

int DrawPerTeacherRoomSheetCells(const SheetDrawContext& ctx, int entity, double y0, double x0,
                                 int kind, const SheetLayoutRec& l, Canvas& canvas, int week,
                                 int exportOffset) {
    // A printed room's period takes a row slot per piece meeting there.
    const EntityTableGeometry g(ctx, l, kind == 2 && RoomRowsGrow(ctx, 3) ? entity : 0, week);
    for (int i = 0; i < l.yy; ++i) {
        if (ctx.Exporting()) ClearExportLines();
        const int period = i + l.sy + 1;
        const int slots = g.RowSubRowCount(i);
        const int first = g.RowFirstSubRow(i);
        for (int k = 0; k < g.RowSubRows(i); ++k) {
            for (int j = 0; j < l.xx; ++j) {
                const int day = ColumnDay(l, j, week);
                DrawTeacherRoomSheetCell(
                    ctx, entity, day, period, g.Y(y0, g.RowLine(i) + k * l.ksu), g.CellX(x0, j),
                    kind, l, canvas, slots, first + k, exportOffset + EntityCellColumn(l, j));
            }
        }
    }
    if (ctx.prinalto && !ctx.Exporting())
        DrawPrinaltoCellRules(ctx, canvas, l, entity, y0 - 2, x0, week);
    return 0;
}

void WriteExportDayHeadings(const SheetLayoutRec& l, int offset) {
    // The filed heading line has its labels three characters left of where
    // the drawn table has them, and a comma before each day in a CSV.
    for (int i = 0; i < l.xx; ++i) {
        if (l.mm == 1) {
            PutExportText(0, offset + EntityDayLabelColumn(l, i) - 3,
                          std::string(1, SheetDayLetter(i + l.sx)));
            continue;
        }
        if (g_filingType == 0 && l.ml != 0)
            PutExportText(0, offset + EntityCellColumn(l, i) - 4, ",");
        PutExportText(0, offset + EntityDayLabelColumn(l, i) - 3, ColumnDayLabel(l, i));
    }
}

int DrawBoardCellIfVisible(const SheetDrawContext& ctx, int cls, int day, int period, int state,
                           Canvas& canvas, const SheetLayoutRec& l, double top, double left) {
    if (state == 99 || cls < 1 || cls > g_classCount) return 0;
    const int row = cls - l.sy - 1;
    const int slot = (day - 1) * g_periodsPerDay + period - 1;
    if (row < 0 || row >= l.yy || slot < l.sx || slot >= l.sx + l.xx) return 0;
    // The walk's place of the cell, gaps included.
    const CanvasRect rect = SheetCellRect(ctx, l, top, left, row, slot - l.sx);
    DrawClassSheetCell(ctx, GetClassCellPiece(cls, day, period), rect.left, rect.top, state, cls, l,
                       canvas, day, period, 0, -1);
    return 1;
}

}  // namespace kvr
