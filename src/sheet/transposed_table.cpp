/*
 * Draws or exports a timetable with its time slots down the side and its classes, teachers, rooms
 * or students across the top. The drawing path builds one SheetGeometry and uses it for the row
 * headings and each column, which keeps them aligned; the export path goes slot by slot instead,
 * because its text is written line by line. Both first limit the starting slot l.sx, pick their
 * columns with WalkEntities and hand the cells to the shared cell painters. Both return the last
 * shown entity, or l.sy when there is none.
 */
#include "sheet/transposed_table.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/dbcs.h"
#include "base/fixed_field.h"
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
#include "sheet/sheet_geometry.h"
#include "sheet/sheet_table.h"
#include "sheet/student_rows.h"
#include "sheet/teacher_room_cell.h"

namespace kvr {

namespace {

int TruncTransposed(double v) {
    return static_cast<int>(v);
}

// Limits the first slot so that the view does not run past the last one, changing the caller's
// layout. With 6 days of 7 periods there are 42 slots, so xx 35 allows sx up to 7; xx 50 would
// give -8, which becomes 0. A printed sheet keeps its sx.
void KeepFirstSlot(const SheetDrawContext& ctx, SheetLayoutRec& l, int days) {
    if (ctx.Printed()) return;
    l.sx = std::min(l.sx, g_periodsPerDay * days - l.xx);
    if (l.sx < 0) l.sx = 0;
}

std::string PeriodText(const SheetLayoutRec& l, int period) {
    if (period < 1 || period > g_periodsPerDay) return "  ";
    // A one-column cell has space for the last digit only, so period 10 shows as 0.
    return l.mm == 1 ? std::string(1, static_cast<char>('0' + period % 10))
                     : SheetPeriodLabel(period);
}

// The shown entities of the transposed walk: from table position sy on,
// the counter starting at sy.
std::vector<int> WalkEntities(const SheetDrawContext& ctx, const SheetLayoutRec& l, int kind,
                              bool all) {
    std::vector<int> shown;
    const int count = SheetEntityCount(kind);
    // The counter advances for shown entities only, so hidden ones use up no column. With sy 10
    // and yy 5 the walk starts at entity 11 and stops after five shown ones, however far along the
    // table they lie.
    int counter = l.sy;
    for (int e = l.sy + 1; e <= count; ++e) {
        if (!all && !IsEntityShown(ctx, l, e)) continue;
        ++counter;
        if (counter > l.sy + l.yy) break;
        shown.push_back(e);
    }
    return shown;
}

// A student column shows the cells of the student's class.
struct ShownColumn {
    // Whose cells are drawn: for a student column the class, which is 0 when it was not found.
    int entity;
    // The student's table row, or -1 when the column is no student or the row does not exist.
    int student;
};

ShownColumn ColumnOf(int kind, int entity) {
    if (kind != 4) return {entity, -1};
    const int row = StudentSheetRow(entity);
    return {StudentSheetClass(row), row};
}

std::string ColumnName(const SheetLayoutRec& l, int kind, int entity) {
    const ShownColumn column = ColumnOf(kind, entity);
    // A student column is headed by the student's own name although its cells come from the class.
    return kind == 4 ? StudentSheetName(l, column.student) : SheetEntityName(l, kind, entity);
}

void PaintCell(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas, int x, int y,
               int entity, int kind, int day, int period, int charPos, int student) {
    // Kinds 1 and 4 both draw class cells. Kinds 2 and 3 are passed on as 1 and 2, the numbering
    // the teacher and room cells use.
    if (kind == 1 || kind == 4) {
        // A student without a known class arrives with entity 0 and gets no cells.
        if (entity < 1 || entity > g_classCount) return;
        // The last column's period comes negated; the cell is at its value.
        const int at = std::abs(period);
        DrawClassSheetCell(ctx, GetClassCellPiece(entity, day, at), x, y,
                           GetClassCellState(entity, day, at), entity, l, canvas, day, period,
                           charPos, student);
    } else
        DrawTeacherRoomSheetCell(ctx, entity, day, period, y, x, kind - 1, l, canvas, 0, 0,
                                 charPos);
}

}  // namespace

int DrawTransposedRowHeading(const SheetLayoutRec& l, Canvas& canvas, int y, int x, int day,
                             int period, int colour, int week, int firstOfDay) {
    const double cw = g_sheetCharWidth;
    (void)colour;
    // The heading holds two columns for the day and two for the period, each after a gap of ml.
    // With ml 2 the day stands at column 2, the period at 6 and the first cell at 10.
    canvas.Text(TruncTransposed(x + (2 * l.ml + 2) * cw), y, PeriodText(l, period), kBlack);
    const int days = SheetWeekDays(week);
    // Days of the second week are numbered on from the first: with 6 days in the first week, day 7
    // is day 1 here.
    const int dayInWeek = week == 1 ? day - g_firstWeekDays : day;
    if (firstOfDay == 1 && dayInWeek >= 1 && dayInWeek <= days) {
        canvas.Text(TruncTransposed(x + l.ml * cw), y, SheetDayLabel(dayInWeek), kBlack);
    } else {
        // Rows that do not open a day blank the day's place, except that with mm 1 period 2 draws
        // nothing there.
        const std::string blanks = l.mm == 1 ? (period == 2 ? "" : " ") : "  ";
        if (!blanks.empty()) canvas.Text(TruncTransposed(x + l.ml * cw), y, blanks, kBlack);
    }
    return 0;
}

int DrawTransposedSheetColumn(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                              double top, double x, int entity, int kind, int week,
                              int studentIndex) {
    // Must come before the geometry is built from the layout, or the rows would belong to the slot
    // before the correction.
    KeepFirstSlot(ctx, l, SheetWeekDays(week));
    const SheetGeometry g(ctx, l, top, 0, week);
    return DrawTransposedColumnOn(ctx, l, canvas, g, top, x, entity, kind, studentIndex);
}

int DrawTransposedColumnOn(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                           const SheetGeometry& g, double top, double x, int entity, int kind,
                           int studentIndex) {
    // Entity 0 is an empty column. For a student it means only that the class is unknown, so the
    // heading is still drawn.
    if (entity == 0 && kind != 4) return 0;
    // A negative entity marks the last column. The mark is handed on to the cells as a negated
    // period, and the entity is made positive before its range is checked.
    const bool last = entity < 0;
    entity = std::abs(entity);
    if (kind == 4 ? studentIndex < 0 || studentIndex >= g_studentCount
                  : entity > SheetEntityCount(kind))
        return 1;
    DrawTransposedColumnHeading(ctx, l, canvas, top, x, entity, kind, studentIndex);
    const bool roomRows = RoomRowsGrow(ctx, kind);
    for (int r = 0; r < g.RowCount(); ++r) {
        const int slot = g.Slots()[static_cast<std::size_t>(r)];
        const int day = SlotDay(slot, g.Week()), period = SlotPeriod(slot);
        const int signedPeriod = last ? -period : period;
        if (!roomRows) {
            PaintCell(ctx, l, canvas, TruncTransposed(x), g.TextY(g.RowStart(r)), entity, kind, day,
                      signedPeriod, 0, studentIndex);
            continue;
        }
        // Every room's slot row is as high as the fullest room's; a room
        // fills as many sub-rows as it has pieces there.
        const int n = g.RowHeight(r);
        // At least one sub-row is drawn, so that an empty slot still shows its own texts. If the
        // fullest room has three pieces and this one two, sub-rows 0 and 1 are drawn and the third
        // is left alone.
        const int own = std::max(1, GetRoomCellCount(entity, day, period));
        for (int k = 0; k < n && k < own; ++k)
            DrawTeacherRoomSheetCell(ctx, entity, day, signedPeriod, g.TextY(g.RowStart(r) + k),
                                     TruncTransposed(x), 2, l, canvas, n, k, 0);
    }
    return 0;
}

void DrawTransposedColumnHeading(const SheetDrawContext& ctx, const SheetLayoutRec& l,
                                 Canvas& canvas, double top, double x, int entity, int kind,
                                 int studentIndex) {
    const double lineH = SheetLineStep(ctx);
    const std::string name =
        kind == 4 ? StudentSheetName(l, studentIndex) : SheetEntityName(l, kind, entity);
    // With hou 1 the name runs across, cut to the cell width when mc is wider than mm, and a
    // teacher's extras go on the line below.
    if (l.hou == 1) {
        canvas.Text(TruncTransposed(x), TruncTransposed(top),
                    l.mm < l.mc ? ToField(name, l.mm) : name, kBlack);
        const std::string extras = kind == 2 ? TeacherHeadingExtras(ctx, l, entity) : std::string();
        if (!extras.empty())
            canvas.Text(TruncTransposed(x), TruncTransposed(top + lineH), ToField(extras, l.mm),
                        kBlack);
    } else {
        // Otherwise the name runs downwards, one character to a line and at most mc / 2 lines: mc
        // 8 gives four.
        std::size_t pos = 0;
        for (int i = 0; i < l.mc / 2 && pos < name.size(); ++i) {
            // A double-byte character is taken whole, since half of one would be unreadable. A
            // lead byte at the very end counts as a single byte, so the step never leaves the
            // name.
            const std::size_t n =
                l.mm == 1 ? 1 : (IsDbcsLeadByte(name[pos]) && pos + 1 < name.size() ? 2 : 1);
            canvas.Text(TruncTransposed(x), TruncTransposed(top + i * lineH), name.substr(pos, n),
                        kBlack);
            pos += n;
        }
    }
}

void DrawTransposedSheetHeadings(const SheetDrawContext& ctx, const SheetLayoutRec& l,
                                 Canvas& canvas, double top, double left, int week) {
    DrawTransposedHeadingsOn(l, canvas, SheetGeometry(ctx, l, top, left, week), left);
}

void DrawTransposedHeadingsOn(const SheetLayoutRec& l, Canvas& canvas, const SheetGeometry& g,
                              double left) {
    // A heading stands at its row's text line, where its cells stand.
    int previousDay = -1;
    // As previousDay starts at -1, the first row gets its day label even when the view begins in
    // the middle of a day.
    for (int r = 0; r < g.RowCount(); ++r) {
        const int slot = g.Slots()[static_cast<std::size_t>(r)];
        const int day = SlotDay(slot, g.Week()), period = SlotPeriod(slot);
        DrawTransposedRowHeading(l, canvas, g.TextY(g.RowStart(r)), TruncTransposed(left), day,
                                 period, 7, g.Week(), day != previousDay ? 1 : 0);
        previousDay = day;
    }
}

int DrawTransposedSheetTable(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                             double top, double left, int kind, int week) {
    const double cw = g_sheetCharWidth;
    KeepFirstSlot(ctx, l, g_daysPerCycle);
    // Both limits apply on the screen, so the smaller of the cycle's and the week's decides.
    KeepFirstSlot(ctx, l, SheetWeekDays(week));
    const SheetGeometry g(ctx, l, top, left, week);
    DrawTransposedHeadingsOn(l, canvas, g, left);
    // The cells start after the row headings, which take 3 * ml + 4 columns.
    double x = TruncTransposed(left + (3 * l.ml + 4) * cw);
    const std::vector<int> shown = WalkEntities(ctx, l, kind, false);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // True only for the column that fills the last of the yy places: with yy 5 and three shown
        // entities no column is marked. Student columns are passed without the mark.
        const bool lastColumn = static_cast<int>(i) + 1 + l.sy == l.sy + l.yy;
        const ShownColumn column = ColumnOf(kind, shown[i]);
        if (kind == 4)
            DrawTransposedColumnOn(ctx, l, canvas, g, top, x, column.entity, kind, column.student);
        else
            DrawTransposedColumnOn(ctx, l, canvas, g, top, x, lastColumn ? -shown[i] : shown[i],
                                   kind, -1);
        // The step is truncated before it is added, so the columns are equally wide: 9 characters
        // of 7.5 units give 67 for each one.
        x += TruncTransposed((l.mm + l.ml) * cw);
    }
    return shown.empty() ? l.sy : shown.back();
}

int WriteTransposedSheetExport(const SheetDrawContext& ctx, SheetLayoutRec& l, int kind, int week) {
    KeepFirstSlot(ctx, l, g_daysPerCycle);
    ClearExportLines();
    // For a pat below 100 the walk takes entities without asking whether they are shown; the limit
    // of yy columns still holds.
    const std::vector<int> shown = WalkEntities(ctx, l, kind, l.pat < 100);
    const int n = static_cast<int>(shown.size());
    // Uses the same columns as the drawn table: mm 8 and ml 2 put the cells at 10, 20 and 30.
    auto position = [&](int i) { return (l.mm + l.ml) * i + 3 * l.ml + 4; };
    auto comma = [&](int line, int pos) {
        // The comma goes into the gap before the cell, so it needs an ml above 0.
        if (g_filingType == 0 && l.ml > 0) PutExportText(line, pos - 1, ",");
    };
    bool extrasLine = false;
    // Only the positioned text has heading lines; the tagged format repeats the name in each
    // piece.
    if (ctx.ExportFormat() == 1) {
        for (int i = 0; i < n; ++i) {
            const int pos = position(i);
            const std::string name = ColumnName(l, kind, shown[static_cast<std::size_t>(i)]);
            if (l.hou == 1) {
                comma(0, pos);
                PutExportText(0, pos, ToField(name, l.mm));
                const std::string extras =
                    kind == 2 ? TeacherHeadingExtras(ctx, l, shown[static_cast<std::size_t>(i)])
                              : "";
                if (!extras.empty()) {
                    comma(1, pos);
                    PutExportText(1, pos, ToField(extras, l.mm));
                    extrasLine = true;
                }
            } else {
                std::size_t p = 0;
                // Downward names stop after four lines, the number that is ended and written
                // below.
                for (int line = 0; line < std::min(4, l.mc / 2) && p < name.size(); ++line) {
                    const std::size_t size =
                        l.mm == 1 ? 1 : (IsDbcsLeadByte(name[p]) && p + 1 < name.size() ? 2 : 1);
                    comma(line, pos);
                    PutExportText(line, pos, name.substr(p, size));
                    p += size;
                }
            }
        }
        // The position after the last column is the common end of the lines.
        const int end = position(n);
        for (int line = 0; line < 4; ++line) EndExportLine(line, end);
        if (l.hou == 1) {
            WriteExportLine(0);
            // The second line is written only if at least one teacher had extras to put there.
            if (extrasLine) WriteExportLine(1);
        } else {
            for (int line = 0; line < std::min(4, l.mc / 2); ++line) WriteExportLine(line);
        }
    }
    int previousDay = -1;
    for (int j = l.sx; j < l.sx + l.xx; ++j) {
        const int day = SlotDay(j, week), period = SlotPeriod(j);
        // Skipping comes before previousDay is updated, so the day label moves to the first period
        // shown: with period 1 hidden, it stands beside period 2.
        if (IsHiddenSlot(ctx, l, day, period)) continue;
        ClearExportLines();
        const int dayInWeek = week == 1 ? day - g_firstWeekDays : day;
        if (ctx.ExportFormat() == 2) {
            WriteExportText("<rowdata>\n");
        } else {
            if (day != previousDay && dayInWeek >= 1 && dayInWeek <= SheetWeekDays(week))
                PutExportText(0, 0, SheetDayLabel(dayInWeek));
            PutExportText(0, 2 * l.ml + 2, PeriodText(l, period));
        }
        previousDay = day;
        for (int i = 0; i < n; ++i) {
            const ShownColumn column = ColumnOf(kind, shown[static_cast<std::size_t>(i)]);
            const int entity = column.entity;
            const bool lastColumn = i == n - 1;
            if (ctx.ExportFormat() == 2) {
                WriteExportText("<piece>\n");
                const std::string name = ColumnName(l, kind, shown[static_cast<std::size_t>(i)]);
                WriteExportText(
                    "<title>" +
                    name.substr(0, static_cast<std::size_t>(std::max(0, std::min(l.mm, l.mc)))) +
                    "</title>\n");
                WriteExportText("<day>" + SheetDayLabel(dayInWeek) + "</day>\n");
                WriteExportText("<period>" + SheetPeriodLabel(period) + "</period>\n");
                // PaintCell may return without setting a line, for instance for a student of
                // unknown class; uncleared lines would then repeat the previous piece.
                for (int k = 0; k < 3; ++k) SetExportLine(k, "");
                // The canvas only fills the parameter; in an export the cell's text goes to the
                // export lines.
                RecordingCanvas none;
                PaintCell(ctx, l, none, 0, 0, entity, kind, day, period, 0, column.student);
                for (int k = 0; k < std::clamp(l.ksu, 1, 3); ++k) {
                    AppendExportLine(k, "\n");
                    WriteExportLine(k);
                }
                WriteExportText("</piece>\n");
            } else {
                // The cells of one slot share the line buffers, each at its own position, so the
                // lines are written only after the last column. Here the mark goes to the last
                // entity listed, whether or not the yy places are full.
                RecordingCanvas none;
                PaintCell(ctx, l, none, 0, 0, entity, kind, day, lastColumn ? -period : period,
                          position(i), column.student);
            }
        }
        if (ctx.ExportFormat() == 2) {
            WriteExportText("</rowdata>\n");
        } else {
            const int end = position(n);
            for (int line = 0; line < 3; ++line) EndExportLine(line, end);
            // Only the lines the layout uses are written, one to three for each slot.
            for (int k = 0; k < std::clamp(l.ksu, 1, 3); ++k) WriteExportLine(k);
        }
    }
    return shown.empty() ? l.sy : shown.back();
}

}  // namespace kvr
