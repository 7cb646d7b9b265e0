/*
 * Draws a sheet of classes, teachers or rooms in which a cell is painted only where the loaded
 * comparison grid holds another piece than the current timetable. DrawCompareSheetTable puts out
 * the headings and gives each shown entity a row, or hands over to the transposed table, where
 * entities are columns and slots are rows. Both ways ask CompareCellDiffers before painting
 * through PaintDifference. In an export the rows become text lines, which must be cleared, filled,
 * ended and written in that order.
 */
#include "sheet/compare_table.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/work_areas.h"
#include "sheet/compare_cells.h"
#include "sheet/export_lines.h"
#include "sheet/room_rows.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_geometry.h"
#include "sheet/sheet_table.h"
#include "sheet/transposed_table.h"

namespace kvr {

namespace {

int TruncCompare(double v) {
    return static_cast<int>(v);
}

// On screen (pattern below 100) every entity is compared.
bool IsCompareRowShown(const SheetDrawContext& ctx, const SheetLayoutRec& l, int entity) {
    return l.pat < 100 || IsEntityShown(ctx, l, entity);
}

// Any kind but 1 and 2 reads as a room, so unknown kinds must be ruled out first;
// CompareCellDiffers does so through CompareGrid's null.
int CurrentPiece(int kind, int entity, int day, int period) {
    switch (kind) {
        case 1:
            return GetClassCellPiece(entity, day, period);
        case 2:
            return GetTeacherCellPiece(entity, day, period);
        default:
            return GetRoomCellPiece(entity, day, period);
    }
}

const int* CompareGrid(int kind) {
    switch (kind) {
        case 1:
            return g_compareClassGrid;
        case 2:
            return g_compareTeacherGrid;
        case 3:
            return g_compareRoomGrid;
        default:
            return nullptr;
    }
}

// Callers check the cell with CompareCellDiffers first: the kind, the entity's range and the
// loaded grid are not tested again here.
void PaintDifference(const SheetDrawContext& ctx, const SheetLayoutRec& l, Canvas& canvas, int kind,
                     int entity, int day, int period, int signedPeriod, int x, int y, int charPos,
                     int roomLine = 0) {
    if (kind == 1) {
        // GridIndex counts from 1, the array from 0.
        const int compared = CompareGrid(1)[GridIndex(entity, day, period) - 1];
        DrawComparedCell(ctx, GetClassCellPiece(entity, day, period), compared, x, y,
                         GetClassCellState(entity, day, period), entity, l, canvas, day,
                         signedPeriod, charPos);
    } else {
        DrawComparedTeacherRoomCell(ctx, entity, day, signedPeriod, y, x, kind - 1, l, canvas,
                                    charPos, roomLine);
    }
}

}  // namespace

bool CompareCellDiffers(int kind, int entity, int day, int period) {
    const int* grid = CompareGrid(kind);
    if (g_compareLoaded != 1 || grid == nullptr) return false;
    // The range is settled before either timetable is read, as the entity goes straight into the
    // grid index.
    if (entity < 1 || entity > SheetEntityCount(kind)) return false;
    return CurrentPiece(kind, entity, day, period) != grid[GridIndex(entity, day, period) - 1];
}

// Two measures run side by side: cx places painted cells, charPos counts characters for the text
// lines. Both move on past an agreeing cell, so a differing one stays in its slot's column.
int DrawCompareSheetCells(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas, double y,
                          double x, int entity, int kind, int week, int subRowCount, int subRow) {
    (void)subRowCount;
    if (kind < 1 || kind > 3) return 0;
    if (entity < 1 || entity > SheetEntityCount(kind)) return 1;
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep(ctx);
    const std::string extras = kind == 2 ? TeacherHeadingExtras(ctx, l, entity) : std::string();
    const std::string name = ToField(SheetEntityName(l, kind, entity), std::max(0, l.mch));
    // Filed or exported, the row is its three text lines: the name at their
    // start, every cell at its character column, whatever the format.
    const bool exporting = ctx.Exporting();
    if (exporting) ClearExportLines();
    if (subRow == 0 && exporting) {
        PutExportText(0, 0, name);
        if (!extras.empty()) PutExportText(l.ksu == 1 ? 0 : 1, l.ksu == 1 ? l.mc : 0, extras);
    } else if (subRow == 0) {
        canvas.Text(TruncCompare(x + l.ml * cw), TruncCompare(y), name, kBlack);
        if (!extras.empty()) {
            if (l.ksu == 1)
                canvas.Text(TruncCompare(x + (l.mc + l.ml) * cw), TruncCompare(y), extras, kBlack);
            else
                canvas.Text(TruncCompare(x + l.ml * cw), TruncCompare(y + lineH), extras, kBlack);
        }
    }
    // With one line to a row the extras stand beside the name from column mc, so the cells begin
    // after them: mc 12 and extras of 5 characters give 17.
    const int nameWidth =
        l.ksu == 1 && !extras.empty() ? l.mc + static_cast<int>(extras.size()) : l.mch;
    double cx = TruncCompare(x + (l.mch + 2 * l.ml) * cw);
    int c = 0;
    for (int j = l.sx; j < l.sx + l.xx; ++j) {
        const int day = SlotDay(j, week), period = SlotPeriod(j);
        // A hidden slot advances neither cx nor c, so the later columns close up.
        if (IsHiddenSlot(ctx, l, day, period)) continue;
        // With nameWidth 10, ml 1 and mm 6 the first two cells start at characters 11 and 18, and
        // their commas stand at 10 and 17.
        const int charPos = (l.mm + l.ml) * c + nameWidth + l.ml;
        // A cell that agrees is an empty field of its own in a CSV filing.
        if (exporting && g_filingType == 0 && l.ml != 0)
            for (int k = 0; k < std::clamp(l.ksu, 1, 3); ++k) PutExportText(k, charPos - 1, ",");
        if (CompareCellDiffers(kind, entity, day, period)) {
            const int signedPeriod = j == l.sx + l.xx - 1 ? -period : period;
            PaintDifference(ctx, l, canvas, kind, entity, day, period, signedPeriod,
                            TruncCompare(cx), TruncCompare(y), charPos);
        }
        // The step is cut before it is added, which keeps the columns evenly spaced: 7 characters
        // of 7.5 advance 52 each time.
        cx += TruncCompare((l.ml + l.mm) * cw);
        ++c;
    }
    if (exporting) {
        const int end = (l.mm + l.ml) * c + nameWidth + l.ml;
        // Ending a line cuts its blank padding to the row's width; unended, it would be written
        // with all 2048 characters and no line feed.
        for (int k = 0; k < 3; ++k) EndExportLine(k, end);
        for (int k = 0; k < std::clamp(l.ksu, 1, 3); ++k) WriteExportLine(k);
    }
    return 0;
}

int DrawCompareSheetTable(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                          double top, double left, int kind, int week) {
    if (l.ty != 1) return DrawCompareTransposedSheetTable(ctx, l, canvas, top, left, kind, week);
    const bool exporting = ctx.Exporting();
    if (exporting) ClearExportLines();
    const int columns = DrawSheetHeadings(ctx, l, canvas, top, left, week);
    if (exporting) {
        // The length of the heading lines is known only now, from the number of columns
        // DrawSheetHeadings returned.
        const int end = (l.mm + l.ml) * columns + 2 * l.ml + l.mch;
        for (int k = 0; k < 2; ++k) {
            EndExportLine(k, end);
            WriteExportLine(k);
        }
    }
    const SheetGeometry g(ctx, l, top, left, week);
    if (RoomRowsGrow(ctx, kind)) {
        // A printed room shows the current timetable alone.
        DrawPrintedRoomRows(ctx, l, canvas, g, left, week);
        return l.sy + g.RowCount();
    }
    // counter includes the sy shown entities scrolled past. With sy 10 and yy 5, the 11th to 15th
    // fill rows 0 to 4 and a 16th ends the loop, so 16 is returned; without a 16th the result is
    // the number shown.
    int counter = 0, row = 0;
    const int count = kind >= 1 && kind <= 3 ? SheetEntityCount(kind) : 0;
    for (int entity = 1; entity <= count; ++entity) {
        if (!IsCompareRowShown(ctx, l, entity)) continue;
        ++counter;
        if (counter > l.sy + l.yy) break;
        if (counter <= l.sy) continue;
        DrawCompareSheetCells(ctx, l, canvas, g.TextY(row++), left, entity, kind, week, 1, 0);
    }
    return counter;
}

namespace {

// The sign of entity is a flag: -7 draws entity 7 as the last column, and its cells get a negative
// period. Entity 0 draws nothing.
int DrawCompareColumnOn(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                        const SheetGeometry& g, double top, double x, int entity, int kind) {
    if (entity == 0) return 0;
    const bool last = entity < 0;
    entity = std::abs(entity);
    if (kind < 1 || kind > 3 || entity > SheetEntityCount(kind)) return 1;
    DrawTransposedColumnHeading(ctx, l, canvas, top, x, entity, kind, -1);
    // A grown slot row paints a differing room's pieces one a sub-row, the
    // current and the compared timetable's n-th piece together.
    const bool roomRows = RoomRowsGrow(ctx, kind);
    for (int r = 0; r < g.RowCount(); ++r) {
        const int slot = g.Slots()[static_cast<std::size_t>(r)];
        const int day = SlotDay(slot, g.Week()), period = SlotPeriod(slot);
        if (!CompareCellDiffers(kind, entity, day, period)) continue;
        // A row that has not grown takes one pass; a grown one takes RowHeight passes, k choosing
        // both the sub-row and the piece.
        const int lines = roomRows ? g.RowHeight(r) : 1;
        for (int k = 0; k < lines; ++k)
            PaintDifference(ctx, l, canvas, kind, entity, day, period, last ? -period : period,
                            TruncCompare(x), g.TextY(g.RowStart(r) + k), 0, k);
    }
    return 0;
}

}  // namespace

int DrawCompareTransposedSheetColumn(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                                     double top, double x, int entity, int kind, int week) {
    // A single column builds its own geometry; the table builds one and shares it among its
    // columns.
    return DrawCompareColumnOn(ctx, l, canvas, SheetGeometry(ctx, l, top, 0, week), top, x, entity,
                               kind);
}

int DrawCompareTransposedSheetTable(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                                    double top, double left, int kind, int week) {
    const double cw = g_sheetCharWidth;
    const SheetGeometry g(ctx, l, top, left, week);
    DrawTransposedHeadingsOn(l, canvas, g, left);
    double x = TruncCompare(left + (3 * l.ml + 4) * cw);
    const int count = kind >= 1 && kind <= 3 ? SheetEntityCount(kind) : 0;
    // Here sy is an entity index, not a count of shown rows as in DrawCompareSheetTable. With sy
    // 10, yy 5 and entity 12 not shown, the columns are 11, 13, 14, 15 and 16; the last is passed
    // as -16 and 16 is returned. With nothing drawn the result is sy.
    int counter = l.sy, reached = l.sy;
    for (int e = l.sy + 1; e <= count; ++e) {
        if (!IsCompareRowShown(ctx, l, e)) continue;
        ++counter;
        if (counter > l.sy + l.yy) break;
        DrawCompareColumnOn(ctx, l, canvas, g, top, x, counter == l.sy + l.yy ? -e : e, kind);
        reached = e;
        x += TruncCompare((l.mm + l.ml) * cw);
    }
    return reached;
}

}  // namespace kvr
