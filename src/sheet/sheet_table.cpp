/*
 * Draws the row-per-entity timetable sheet on a canvas, or builds the same rows as lines of export
 * text. DrawSheetTable settles the first column, has the headings drawn, then walks the shown
 * entities and passes those in the vertical window to DrawSheetCells. That in turn writes the name
 * and hands each visible slot to a class or a teacher and room cell drawer. Export text gathers in
 * shared export lines, which must be written out before the next row clears them. Layouts whose ty
 * is not 1 go to the transposed counterparts, except that exported column headings stay here.
 */
#include "sheet/sheet_table.h"

#include <algorithm>
#include <cstdio>

#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "labels/cell_labels.h"
#include "sheet/class_cell.h"
#include "sheet/export_lines.h"
#include "sheet/room_rows.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_geometry.h"
#include "sheet/student_rows.h"
#include "sheet/teacher_room_cell.h"
#include "sheet/transposed_table.h"

namespace kvr {

namespace {

// Pulls the first slot sx back so that a window of xx slots ends within the week. With 40 slots
// and xx 12, an sx of 35 becomes 28; when xx exceeds the week, sx becomes 0. The change stays in
// the caller's layout, so later steps read the same start. Printed sheets keep the sx they came
// with.
void KeepFirstColumn(const SheetDrawContext& ctx, SheetLayoutRec& l, int week) {
    if (ctx.Printed()) return;
    const int slots = g_periodsPerDay * SheetWeekDays(week);
    l.sx = std::min(l.sx, slots - l.xx);
    if (l.sx < 0) l.sx = 0;
}

// Entities are numbered from 1 while the arrays start at 0. A number out of range, a table that is
// not loaded or a kind without codes gives nullptr, which callers must test.
const char* EntityCode(int kind, int entity) {
    if (entity < 1 || entity > SheetEntityCount(kind)) return nullptr;
    switch (kind) {
        case 1:
            return g_classes != nullptr ? g_classes[entity - 1].code : nullptr;
        case 2:
            return g_teachers != nullptr ? g_teachers[entity - 1].code : nullptr;
        case 3:
            return g_rooms != nullptr ? g_rooms[entity - 1].code : nullptr;
        default:
            return nullptr;
    }
}

int AbbreviationFlag(const SheetLayoutRec& l, int kind) {
    switch (kind) {
        case 1:
            return l.flgc;
        case 2:
            return l.flgt;
        case 3:
            return l.flgr;
        default:
            return l.flgs;
    }
}

// Drops the fraction toward zero, so 12.9 becomes 12 and -0.5 becomes 0.
int TruncTable(double v) {
    return static_cast<int>(v);
}

}  // namespace

std::string SheetEntityName(const SheetLayoutRec& l, int kind, int entity) {
    const char* code = EntityCode(kind, entity);
    if (code == nullptr) return {};
    return ToField(NameOfCode(code, AbbreviationFlag(l, kind) == 1), std::max(0, l.mc));
}

// Builds a parenthesis from the mcf bits: 1 subject area, 4 homeroom class, 16 weekly load. Bit 8
// counts only along with 4 and picks the abbreviation, in a field of 3 instead of 8. Each part
// ends in one spare character, and the last of these becomes the closing parenthesis. With mcf 17,
// area MA and load 18 the result is (MA,18).
std::string TeacherHeadingExtras(const SheetDrawContext& ctx, const SheetLayoutRec& l,
                                 int teacher) {
    if (l.mcf == 0 || g_teachers == nullptr || teacher < 1 || teacher > g_teacherCount) return {};
    const TeacherRec& t = g_teachers[teacher - 1];
    // The comma separates the columns in exports of filing type 0, so the extras use a slash
    // there.
    const char separator = ctx.Exporting() && g_filingType == 0 ? '/' : ',';
    std::string extras = "(";
    bool any = false;
    if (l.mcf & 1) {
        extras += ToField(NameOfCode(t.subjectAreaCode, false), 2) + separator;
        any = true;
    }
    const int homeroom = GetTeacherHomeroomClass(teacher);
    if ((l.mcf & 12) == 4 || (l.mcf & 12) == 12) {
        const bool abbreviation = (l.mcf & 12) == 12;
        const std::string name =
            homeroom > 0 ? NameOfCode(g_classes[homeroom - 1].code, abbreviation) : "";
        extras += ToField(name, abbreviation ? 3 : 8) + separator;
        any = true;
    }
    if (l.mcf & 16) {
        char hours[16];
        // The blank after the hours is where the closing parenthesis goes.
        std::snprintf(hours, sizeof hours, "%2d ", static_cast<int>(t.weeklyLoad));
        extras += hours;
        any = true;
    }
    // Bits that select no part, such as 8 alone, leave just the opening parenthesis, which must
    // not be shown.
    if (!any) return {};
    extras.back() = ')';
    return extras;
}

// The first row lies below two heading lines. The row height is truncated once and then
// multiplied: with ksu 2 and a line step of 10.4 it is 20, so row 3 starts 60 below row 0, not 62.
// Columns keep their fractions until the end, as the running x in DrawSheetCells does. The ml gap
// between columns stays outside the rectangle.
CanvasRect SheetCellRect(const SheetDrawContext& ctx, const SheetLayoutRec& l, double top,
                         double left, int row, int column) {
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep(ctx);
    const double x = left + (l.mch + 2 * l.ml) * cw + column * ((l.mm + l.ml) * cw);
    const int y = TruncTable(top + 2 * lineH) + row * TruncTable(l.ksu * lineH);
    return {TruncTable(x), y, TruncTable(x + l.mm * cw), y + TruncTable(l.ksu * lineH)};
}

int DrawSheetColumnHeading(const SheetDrawContext& ctx, const SheetLayoutRec& l, Canvas& canvas,
                           int y, int x, int day, int period, int colour, int week, int charPos,
                           int firstOfDay) {
    if (l.ty != 1 && !ctx.Exporting())
        return DrawTransposedRowHeading(l, canvas, y, x, day, period, colour, week, firstOfDay);
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep(ctx);
    // The sign of colour selects opaque drawing and its absolute value the colour. Codes other
    // than 2, 5 and 6 stay black, among them the 7 that DrawSheetHeadings passes.
    const bool inverse = colour < 0;
    const int code = inverse ? -colour : colour;
    Colour textColour = kBlack;
    switch (code) {
        case 2:
            textColour = MakeColour(255, 0, 0);
            break;
        case 5:
            textColour = MakeColour(0, 0, 255);
            break;
        case 6:
            textColour = MakeColour(255, 255, 0);
            break;
        default:
            break;
    }
    // Exports place text by line and character position and ignore the pixel coordinates. The
    // comma goes into the gap before the column, so it needs ml to be non-zero.
    auto put = [&](int px, int py, int line, const std::string& text, Colour c) {
        if (ctx.Exporting()) {
            if (g_filingType == 0 && l.ml != 0) PutExportText(line, charPos - 1, ",");
            PutExportText(line, charPos, text);
        } else if (inverse) {
            canvas.OpaqueText(px, py, text, g_btnFaceColour, c);
        } else {
            canvas.Text(px, py, text, c);
        }
    };
    std::string periodText = "  ";
    // A column one character wide has room for the last digit only, so period 12 shows as 2. A
    // period out of range leaves two blanks.
    if (period >= 1 && period <= g_periodsPerDay)
        periodText = l.mm == 1 ? std::string(1, static_cast<char>('0' + period % 10))
                               : SheetPeriodLabel(period);
    put(x, TruncTable(y + lineH), 1, periodText, textColour);

    const int days = SheetWeekDays(week);
    // Second-week days are numbered on from the first week: with 5 first-week days, day 7 is day 2
    // of its week.
    const int dayInWeek = week == 1 ? day - g_firstWeekDays : day;
    if (firstOfDay == 1 && dayInWeek >= 1 && dayInWeek <= days) {
        // Counts the day's visible periods so that a printed label can be centred over them. With
        // mm 2, ml 1 and 6 periods the day is 18 characters wide, and the label starts 8
        // characters in, one left of the middle.
        int shown = 0;
        for (int p = 1; p <= g_periodsPerDay; ++p)
            if (GetSchoolCellAttr(day, p) != -11 || (l.prn & 1) == 0) ++shown;
        int dx = x;
        if (ctx.Printed()) {
            const int h = ((l.mm + l.ml) * shown) / 2;
            dx = x + TruncTable(h * cw - cw);
        }
        const std::string label = SheetDayLabel(dayInWeek);
        if (ctx.Exporting()) {
            if (g_filingType == 0 && l.ml != 0) PutExportText(0, charPos - 1, ",");
            PutExportText(0, charPos, label);
        } else {
            canvas.Text(dx, y, label, kBlack);
        }
    } else {
        // In one-character columns period 2 writes nothing on the day line, so a day label wider
        // than its own column is not overwritten there.
        const std::string blanks = l.mm == 1 ? (period == 2 ? "" : " ") : "  ";
        if (!blanks.empty()) {
            if (ctx.Exporting()) {
                if (g_filingType == 0 && l.ml != 0) PutExportText(0, charPos - 1, ",");
                PutExportText(0, charPos, blanks);
            } else {
                canvas.Text(x, y, blanks, kBlack);
            }
        }
    }
    return 0;
}

// Opens a piece element that DrawSheetCells closes after the cell's lines. The export lines are
// emptied here so that no text from the cell before gets into this one.
void WriteXmlPieceHead(const SheetLayoutRec& l, const std::string& name, int day, int period,
                       int week) {
    WriteExportText("<piece>\n");
    WriteExportText("<title>" + name.substr(0, std::max(0, l.mc)) + "</title>\n");
    WriteExportText("<day>" + SheetDayLabel(week == 1 ? day - g_firstWeekDays : day) + "</day>\n");
    WriteExportText("<period>" + SheetPeriodLabel(period) + "</period>\n");
    for (int k = 0; k < 3; ++k) SetExportLine(k, "");
    SetExportLine(3, "");
}

// Draws one sub-row of an entity: name, extras, then the visible slots. For kind 4, entity is the
// student's class and studentIndex the student; other kinds pass -1.
int DrawSheetCells(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas, double y,
                   double x, int entity, int kind, int week, int subRowCount, int subRow,
                   int studentIndex) {
    if (l.ty != 1)
        return DrawTransposedSheetColumn(ctx, l, canvas, y, x, entity, kind, week, studentIndex);
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep(ctx);
    if (kind >= 1 && kind <= 3 && entity < 1) return 1;
    // A student row is checked by its index alone here, since its class number may be missing and
    // the name must still appear.
    if (kind == 4 ? studentIndex < 0 || studentIndex >= g_studentCount
                  : entity > SheetEntityCount(kind))
        return 1;
    const std::string name =
        kind == 4 ? StudentSheetName(l, studentIndex) : SheetEntityName(l, kind, entity);
    const std::string extras = kind == 2 ? TeacherHeadingExtras(ctx, l, entity) : std::string();
    const bool exporting = ctx.Exporting();
    if (exporting) ClearExportLines();
    std::string field = ToField(name, std::max(0, l.mch));
    // Further sub-rows of a grown room row carry no name. The XML form is left out too, because
    // its title tags hold the name.
    if (subRow == 0) {
        if (!ctx.Exporting()) {
            canvas.Text(TruncTable(x + l.ml * cw), TruncTable(y), field, kBlack);
            if (!extras.empty()) {
                if (l.ksu == 1)
                    canvas.Text(TruncTable(x + (l.mc + l.ml) * cw), TruncTable(y), extras, kBlack);
                else
                    canvas.Text(TruncTable(x + l.ml * cw), TruncTable(y + lineH), extras, kBlack);
            }
        } else if (ctx.ExportFormat() == 1) {
            PutExportText(0, 0, field);
            if (!extras.empty()) {
                if (l.ksu == 1)
                    PutExportText(0, l.mc, extras);
                else
                    PutExportText(1, 0, extras);
            }
        }
    }
    // Repeated for callers that draw a single row; after DrawSheetTable it changes nothing.
    KeepFirstColumn(ctx, l, week);
    // A student whose class is not found keeps its name and shows no cells.
    if (entity < 1 || (kind == 4 && entity > g_classCount)) return 1;
    double cx = x + (l.mch + 2 * l.ml) * cw;
    // Extras on the name's own line push the exported cells right: mc 8 and extras of 7 give 15.
    const int nameWidth =
        l.ksu == 1 && !extras.empty() ? l.mc + static_cast<int>(extras.size()) : l.mch;
    if (ctx.ExportFormat() == 2) WriteExportText("<rowdata>\n");
    int c = 0;
    for (int j = l.sx; j < l.sx + l.xx; ++j) {
        const int day = SlotDay(j, week);
        const int period = SlotPeriod(j);
        if (IsHiddenSlot(ctx, l, day, period)) continue;
        // The window's last slot is marked for the cell drawers by a negative period, such as -8
        // for period 8.
        const int signedPeriod = j == l.sx + l.xx - 1 ? -period : period;
        // With mm 4, ml 1 and a name width of 10, the third visible column starts at 21. XML cells
        // start at 0, each having its own lines.
        const int charPos = ctx.ExportFormat() == 2 ? 0 : (l.mm + l.ml) * c + nameWidth + l.ml;
        if (ctx.ExportFormat() == 2) WriteXmlPieceHead(l, name, day, period, week);
        if (kind == 1 || kind == 4) {
            DrawClassSheetCell(ctx, GetClassCellPiece(entity, day, period), TruncTable(cx),
                               TruncTable(y), GetClassCellState(entity, day, period), entity, l,
                               canvas, day, signedPeriod, charPos, studentIndex);
        } else if (kind == 2 || subRow < std::max(1, GetRoomCellCount(entity, day, period))) {
            // Reached by a room only while the slot still has a piece for this sub-row. An empty
            // slot counts as one, so its cell is drawn in sub-row 0.
            DrawTeacherRoomSheetCell(ctx, entity, day, signedPeriod, TruncTable(y), TruncTable(cx),
                                     kind - 1, l, canvas, subRowCount, subRow, charPos);
        }
        if (ctx.ExportFormat() == 2) {
            for (int k = 0; k < std::clamp(l.ksu, 1, 3); ++k) {
                AppendExportLine(k, "\n");
                WriteExportLine(k);
            }
            WriteExportText("</piece>\n");
        }
        // Hidden slots were skipped above, so they leave no gap on the canvas or in the character
        // positions.
        cx += (l.mm + l.ml) * cw;
        ++c;
    }
    if (ctx.ExportFormat() == 2) WriteExportText("</rowdata>\n");
    if (ctx.ExportFormat() == 1) {
        const int end = (l.mm + l.ml) * c + nameWidth + l.ml;
        for (int k = 0; k < 3; ++k) EndExportLine(k, end);
        for (int k = 0; k < std::clamp(l.ksu, 1, 3); ++k) WriteExportLine(k);
    }
    return 0;
}

int DrawSheetHeadings(const SheetDrawContext& ctx, const SheetLayoutRec& l, Canvas& canvas,
                      double top, double left, int week) {
    const double cw = g_sheetCharWidth;
    double x = TruncTable(left + (2 * l.ml + l.mch) * cw);
    // No day is -1, so the first visible column gets a day label even when the window starts in
    // the middle of a day.
    int c = 0, previousDay = -1;
    for (int j = l.sx; j < l.sx + l.xx; ++j) {
        const int day = SlotDay(j, week);
        const int period = SlotPeriod(j);
        if (IsHiddenSlot(ctx, l, day, period)) continue;
        const int charPos = (l.mm + l.ml) * c + l.ml + l.mch;
        DrawSheetColumnHeading(ctx, l, canvas, TruncTable(top), TruncTable(x), day, period, 7, week,
                               charPos, day != previousDay ? 1 : 0);
        previousDay = day;
        x += TruncTable((l.mm + l.ml) * cw);
        ++c;
    }
    return c;
}

void DrawPrintedRoomRows(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                         const SheetGeometry& g, double left, int week) {
    const double cw = g_sheetCharWidth;
    for (int i = 0; i < g.RowCount(); ++i) {
        const int room = g.Entities()[static_cast<std::size_t>(i)];
        const int n = g.RowSubRowCount(i);
        for (int k = 0; k < g.RowHeight(i); ++k) {
            // A room with 5 sub-rows of which 3 stood on the page before goes on here with
            // sub-rows 3 and 4.
            const int subRow = g.RowFirstSubRow(i) + k;
            const int y = g.TextY(g.RowStart(i) + k);
            DrawSheetCells(ctx, l, canvas, y, left, room, 3, week, n, subRow, -1);
            // A room going on from the page before is named again.
            if (k == 0 && subRow > 0)
                canvas.Text(TruncTable(left + l.ml * cw), y,
                            ToField(SheetEntityName(l, 3, room), std::max(0, l.mch)), kBlack);
        }
    }
}

int DrawSheetTable(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas, double top,
                   double left, int kind, int week) {
    if (l.ty != 1) return DrawTransposedSheetTable(ctx, l, canvas, top, left, kind, week);
    KeepFirstColumn(ctx, l, week);
    if (ctx.Exporting()) ClearExportLines();
    const int c = DrawSheetHeadings(ctx, l, canvas, top, left, week);
    // The headings must be written out now, as DrawSheetCells clears the export lines at the start
    // of each row.
    if (ctx.ExportFormat() == 1) {
        const int end = (l.mm + l.ml) * c + 2 * l.ml + l.mch;
        EndExportLine(0, end);
        EndExportLine(1, end);
        WriteExportLine(0);
        WriteExportLine(1);
    }
    const SheetGeometry g(ctx, l, top, left, week);
    if (RoomRowsGrow(ctx, kind)) {
        DrawPrintedRoomRows(ctx, l, canvas, g, left, week);
        return l.sy + g.RowCount();
    }
    // The counter runs over shown entities only, skipping the first sy and drawing up to yy. With
    // sy 10 and yy 5, 40 shown entities draw the 11th to the 15th and return 16, while 12 draw two
    // and return 12. A return above sy + yy thus tells that more rows follow.
    int counter = 0, row = 0;
    const int count = SheetEntityCount(kind);
    for (int entity = 1; entity <= count; ++entity) {
        if (!IsEntityShown(ctx, l, entity)) continue;
        ++counter;
        if (counter > l.sy + l.yy) break;
        if (counter <= l.sy) continue;
        const int y = g.TextY(row++);
        if (kind == 4) {
            // Here entity is a row number of the student sheet, which is turned into the student's
            // index and then the class.
            const int student = StudentSheetRow(entity);
            DrawSheetCells(ctx, l, canvas, y, left, StudentSheetClass(student), kind, week, 1, 0,
                           student);
        } else {
            DrawSheetCells(ctx, l, canvas, y, left, entity, kind, week, 1, 0, -1);
        }
    }
    return counter;
}

}  // namespace kvr
