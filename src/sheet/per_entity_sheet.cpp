#include "sheet/per_entity_sheet.h"

#include <algorithm>
#include <string>

#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "sheet/class_cell.h"
#include "sheet/export_lines.h"
#include "sheet/room_rows.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_table.h"
#include "sheet/student_rows.h"
#include "sheet/teacher_room_cell.h"

namespace kvr {

namespace {

int Trunc(double v) {
    return static_cast<int>(v);
}

double RuleOffset(const SheetLayoutRec& l) {
    return l.ml == 2 ? g_sheetCharWidth : l.ml == 1 ? g_sheetCharWidth * 0.5 : 0.0;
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

double CellX(const SheetLayoutRec& l, double x0, int j) {
    return x0 + (j * (l.mm + l.ml) + 2 * l.ml + 4) * g_sheetCharWidth;
}

double CellY(const SheetDrawContext& ctx, const SheetLayoutRec& l, double y0, int i) {
    return y0 + (i * l.ksu + 1) * SheetLineStep(ctx);
}

// Headings of a printed table stand lower by what the page renderer sets.
double HeadingOffset(const SheetLayoutRec& l) {
    return l.pat >= 100 ? g_printHeadingOffset : 0.0;
}

// The day names (letters when a cell is one character wide) across the
// heading line at y.
void DrawDayHeadings(Canvas& canvas, const SheetLayoutRec& l, double y, double x0) {
    const double cw = g_sheetCharWidth;
    for (int i = 0; i < l.xx; ++i) {
        if (l.mm == 1) {
            canvas.Text(Trunc(x0 + (i * (l.ml + 1) + 2 * l.ml + 4) * cw), Trunc(y),
                        std::string(1, SheetDayLetter(i + l.sx)), kBlack);
        } else {
            canvas.Text(Trunc(CellX(l, x0, i)), Trunc(y), std::string(l.mm, ' '), kBlack);
            canvas.Text(Trunc(x0 + (i * (l.mm + l.ml) + (l.mm - 2) / 2 + 2 * l.ml + 4) * cw),
                        Trunc(y), ColumnDayLabel(l, i), kBlack);
        }
    }
}

// The label of period row e (0-based) at y, over four blanks.
void DrawPeriodHeading(Canvas& canvas, const SheetLayoutRec& l, double y, double x0, int e) {
    const double cw = g_sheetCharWidth;
    canvas.Text(Trunc(x0 + l.ml * cw), Trunc(y), "    ", kBlack);
    canvas.Text(Trunc(x0 + (l.ml + 1) * cw), Trunc(y), SheetPeriodLabel(e + l.sy + 1), kBlack);
}

int DrawClassTableCells(const SheetDrawContext& ctx, int cls, int student, double y0, double x0,
                        const SheetLayoutRec& l, Canvas& canvas, int week, int exportOffset) {
    for (int i = 0; i < l.yy; ++i) {
        if (ctx.Exporting()) ClearExportLines();
        const int period = i + l.sy + 1;
        for (int j = 0; j < l.xx; ++j) {
            const int day = ColumnDay(l, j, week);
            DrawClassSheetCell(ctx, GetClassCellPiece(cls, day, period), Trunc(CellX(l, x0, j)),
                               Trunc(CellY(ctx, l, y0, i)), GetClassCellState(cls, day, period),
                               cls, l, canvas, day, period,
                               exportOffset + j * (l.mm + l.ml) + 2 * l.ml + 4, student);
        }
    }
    if (ctx.prinalto && !ctx.Exporting())
        DrawPrinaltoCellRules(ctx, canvas, l, cls, y0 - 2, x0, week);
    return 0;
}

}  // namespace

int DrawPerEntitySheetHeadings(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& l,
                               double y0, double x0, int /*week*/) {
    const double lineH = SheetLineStep(ctx);
    const double ty = y0 + HeadingOffset(l);
    DrawDayHeadings(canvas, l, ty, x0);
    for (int e = 0; e < l.yy; ++e)
        DrawPeriodHeading(canvas, l, ty + (l.ksu == 1 ? e + 1 : e * l.ksu + 2) * lineH, x0, e);
    return DrawPerEntitySheetRules(ctx, canvas, l, y0 - 2, x0);
}

int DrawPerEntitySheetRules(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& l,
                            double y0, double x0) {
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep(ctx);
    const double left = x0 + RuleOffset(l);
    const int L = Trunc(left);
    const int R = Trunc(left + ((l.ml + l.mm) * l.xx + l.ml + 4) * cw);
    const int T = Trunc(y0);
    const int B = Trunc(y0 + (l.ksu * l.yy + 1) * lineH);
    DrawRuleLine(canvas, L, T, R, T, kBlack, l.kei1);
    DrawRuleLine(canvas, L, B, R, B, kBlack, l.kei1);
    DrawRuleLine(canvas, L, T, L, B, kBlack, l.kei1);
    DrawRuleLine(canvas, R, T, R, B, kBlack, l.kei1);
    const int H = Trunc(y0 + lineH);
    DrawRuleLine(canvas, L, H, R, H, kBlack, l.kei2);
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int y = Trunc(y0 + (1 + i * l.ksu) * lineH);
        DrawRuleLine(canvas, L, y, R, y, kBlack, i + l.sy == g_lunchAfterPeriod ? l.kei4 : l.kei8);
    }
    const int P = Trunc(left + (l.ml + 4) * cw);
    DrawRuleLine(canvas, P, T, P, B, kBlack, l.kei3);
    for (int j = 1; j <= l.xx - 1; ++j) {
        const int x = Trunc(left + (l.ml + 4 + j * (l.ml + l.mm)) * cw);
        DrawRuleLine(canvas, x, T, x, B, kBlack, l.kei9);
    }
    return 0;
}

int DrawPerRoomSheetHeadings(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& l,
                             double y0, double x0, int room, int week) {
    const double lineH = SheetLineStep(ctx);
    const double ty = y0 + HeadingOffset(l);
    DrawDayHeadings(canvas, l, ty, x0);
    int line = 1;
    for (int e = 0; e < l.yy; ++e) {
        DrawPeriodHeading(canvas, l, ty + (line + (l.ksu == 1 ? 0 : 1)) * lineH, x0, e);
        line += l.ksu * RoomTableRowSubRows(l, room, e, week);
    }
    return DrawPerRoomSheetRules(ctx, canvas, l, y0 - 2, x0, room, week);
}

int DrawPerRoomSheetRules(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& l,
                          double y0, double x0, int room, int week) {
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep(ctx);
    const double left = x0 + RuleOffset(l);
    const int L = Trunc(left);
    const int R = Trunc(left + ((l.ml + l.mm) * l.xx + l.ml + 4) * cw);
    const int T = Trunc(y0);
    int lines = 1;
    for (int i = 0; i < l.yy; ++i) {
        lines += l.ksu * RoomTableRowSubRows(l, room, i, week);
        if (i == l.yy - 1) break;
        const int y = Trunc(y0 + lines * lineH);
        DrawRuleLine(canvas, L, y, R, y, kBlack,
                     i + 1 + l.sy == g_lunchAfterPeriod ? l.kei4 : l.kei8);
    }
    const int B = Trunc(y0 + lines * lineH);
    DrawRuleLine(canvas, L, T, R, T, kBlack, l.kei1);
    DrawRuleLine(canvas, L, B, R, B, kBlack, l.kei1);
    DrawRuleLine(canvas, L, T, L, B, kBlack, l.kei1);
    DrawRuleLine(canvas, R, T, R, B, kBlack, l.kei1);
    const int H = Trunc(y0 + lineH);
    DrawRuleLine(canvas, L, H, R, H, kBlack, l.kei2);
    const int P = Trunc(left + (l.ml + 4) * cw);
    DrawRuleLine(canvas, P, T, P, B, kBlack, l.kei3);
    for (int j = 1; j <= l.xx - 1; ++j) {
        const int x = Trunc(left + (l.ml + 4 + j * (l.ml + l.mm)) * cw);
        DrawRuleLine(canvas, x, T, x, B, kBlack, l.kei9);
    }
    return 0;
}

int DrawPrinaltoCellRules(const SheetDrawContext& ctx, Canvas& canvas, const SheetLayoutRec& l,
                          int entity, double y0, double x0, int week) {
    DrawPerEntitySheetRules(ctx, canvas, l, y0, x0);
    if (g_printEditStyle == nullptr || entity < 1) return 0;
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep(ctx);
    const double left = x0 + RuleOffset(l);
    const Colour erase = ctx.Printed() ? kWhite : g_btnFaceColour;
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int y = Trunc(y0 + (1 + i * l.ksu) * lineH);
        const int style = i + l.sy == g_lunchAfterPeriod ? l.kei4 : l.kei8;
        for (int j = 0; j < l.xx; ++j) {
            const int day = ColumnDay(l, j, week);
            const int code = (g_printEditStyle[GridIndex(entity, day, i + l.sy + 1) - 1] >> 4) & 15;
            if (code == 0) continue;
            const int x1 = Trunc(left + (l.ml + 4 + j * (l.ml + l.mm)) * cw);
            const int x2 = Trunc(left + (l.ml + 4 + (j + 1) * (l.ml + l.mm)) * cw);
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
    const double lineH = SheetLineStep(ctx);
    int line = 1;
    for (int i = 0; i < l.yy; ++i) {
        if (ctx.Exporting()) ClearExportLines();
        const int period = i + l.sy + 1;
        // A printed room's period takes a row slot per piece meeting there.
        const int slots =
            kind == 2 && RoomRowsGrow(ctx, 3) ? RoomTableRowSubRows(l, entity, i, week) : 1;
        for (int k = 0; k < slots; ++k) {
            for (int j = 0; j < l.xx; ++j) {
                const int day = ColumnDay(l, j, week);
                DrawTeacherRoomSheetCell(ctx, entity, day, period, Trunc(y0 + line * lineH),
                                         Trunc(CellX(l, x0, j)), kind, l, canvas, slots, k,
                                         exportOffset + j * (l.mm + l.ml) + 2 * l.ml + 4);
            }
            line += l.ksu;
        }
    }
    if (ctx.prinalto && !ctx.Exporting())
        DrawPrinaltoCellRules(ctx, canvas, l, entity, y0 - 2, x0, week);
    return 0;
}

void WriteExportDayHeadings(const SheetLayoutRec& l, int offset) {
    for (int i = 0; i < l.xx; ++i) {
        if (l.mm == 1) {
            PutExportText(0, offset + 2 * l.ml + i * (l.ml + 1) + 1,
                          std::string(1, SheetDayLetter(i + l.sx)));
            continue;
        }
        if (g_filingType == 0 && l.ml != 0)
            PutExportText(0, offset + 2 * l.ml + i * (l.ml + l.mm), ",");
        PutExportText(0, offset + 2 * l.ml + (l.mm - 2) / 2 + i * (l.ml + l.mm) + 1,
                      ColumnDayLabel(l, i));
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
