/*
 * Exports one entity's timetable as text by running the ordinary cell-drawing routines against a
 * throwaway canvas and keeping what they place in the shared export lines. The layout is first
 * copied and forced into its print form, so the caller's own layout is untouched. Each period then
 * clears the lines, fills them cell by cell and writes them out; that order matters, because
 * headings and periods all reuse the same few lines. XML differs in writing the lines after each
 * single cell instead of after a whole row of days.
 */
#include "sheet/per_entity_export.h"

#include <algorithm>

#include "base/canvas.h"
#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "data/grids.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/cell_labels.h"
#include "sheet/class_cell.h"
#include "sheet/entity_table_geometry.h"
#include "sheet/export_lines.h"
#include "sheet/per_entity_sheet.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_table.h"
#include "sheet/student_rows.h"
#include "sheet/teacher_room_cell.h"

namespace kvr {

namespace {

// The table's left edge in the lines.
constexpr int kLeft = 2;

// Doubles as the range check: nullptr means there is no such table. Classes, teachers and rooms
// count from 1, while a student's entity indexes g_students directly and counts only if a class is
// found for it.
const char* TableEntityCode(int kind, int entity) {
    switch (kind) {
        case 1:
            return entity >= 1 && entity <= g_classCount ? g_classes[entity - 1].code : nullptr;
        case 2:
            return entity >= 1 && entity <= g_teacherCount ? g_teachers[entity - 1].code : nullptr;
        case 3:
            return entity >= 1 && entity <= g_roomCount ? g_rooms[entity - 1].code : nullptr;
        case 4:
            return StudentSheetClass(entity) >= 1 ? g_students[entity].code : nullptr;
        default:
            return nullptr;
    }
}

// Columns the teacher's bracket takes in a text filing's heading.
int BracketWidth(int mcf) {
    // Bits 4 and 8 are read as one field: 4 alone adds 9, both add 4, 8 alone adds nothing. With
    // mcf 21 (16+4+1) the width is 1+3+9+3 = 16.
    int width = 1;
    if (mcf & 1) width += 3;
    if ((mcf & 12) == 4) width += 9;
    if ((mcf & 12) == 12) width += 4;
    if (mcf & 16) width += 3;
    return width;
}

// Only week 1 is shifted; weeks 0 and 2 count from day 1. With six days in the first week, column
// 0 of week 1 is day 7.
int ShownDay(int i, int week) {
    return i + 1 + (week == 1 ? g_firstWeekDays : 0);
}

void WriteCell(const SheetDrawContext& ctx, const SheetLayoutRec& l, int kind, int entity, int day,
               int period, int charPos) {
    // The canvas is dropped on return; what lasts is the text put into the export lines from
    // charPos on.
    RecordingCanvas none;
    if (kind == 2 || kind == 3) {
        // The cell routine numbers teachers 1 and rooms 2, hence kind - 1.
        DrawTeacherRoomSheetCell(ctx, entity, day, period, 0, 0, kind - 1, l, none, 0, 0, charPos);
        return;
    }
    // A student is read from the grid of its class; the last argument then names the student, or
    // is -1 for a plain class table.
    const int cls = kind == 4 ? StudentSheetClass(entity) : entity;
    DrawClassSheetCell(ctx, GetClassCellPiece(cls, day, period), 0, 0,
                       GetClassCellState(cls, day, period), cls, l, none, day, period, charPos,
                       kind == 4 ? entity : -1);
}

void WriteCsvHeading(const SheetDrawContext& ctx, const SheetLayoutRec& l, int kind, int entity,
                     int days) {
    const int width = EntityColumnEdge(l, days);
    const std::string name = ToField(NameOfCode(TableEntityCode(kind, entity), false), l.mc);
    ClearExportLines();
    if (kind == 2) {
        const std::string bracket = TeacherHeadingExtras(ctx, l, entity);
        // Only a text filing moves the bracket to a second line. With bracket width 4, ml 4 and mc
        // 20 the sum is 29, so a table of 29 columns or fewer splits the heading.
        const bool ownLine =
            g_filingType == 1 && !bracket.empty() && BracketWidth(l.mcf) + l.ml + l.mc + 1 >= width;
        const std::string first = ownLine ? name : name + bracket;
        PutExportText(0, kLeft, first);
        EndExportLine(0, kLeft + static_cast<int>(first.size()));
        WriteExportLine(0);
        if (ownLine) {
            PutExportText(1, kLeft, bracket);
            EndExportLine(1, kLeft + static_cast<int>(bracket.size()));
            WriteExportLine(1);
        }
    } else {
        // Centres the mc-wide field, not the visible name: width 60 and mc 20 start it at 2+30-10
        // = 22.
        const int start = kLeft + width / 2 - l.mc / 2;
        PutExportText(0, start, name);
        EndExportLine(0, start + static_cast<int>(name.size()));
        WriteExportLine(0);
    }
    ClearExportLines();
    WriteExportDayHeadings(l, kLeft);
    EndExportLine(0, kLeft + EntityDayLabelColumn(l, days));
    WriteExportLine(0);
}

}  // namespace

std::string PerEntityHeading(const SheetDrawContext& ctx, const SheetLayoutRec& l, int kind,
                             int entity) {
    const char* code = TableEntityCode(kind, entity);
    if (code == nullptr) return {};
    std::string heading = ToField(NameOfCode(code, false), std::max(0, l.mc));
    if (kind == 2) heading += TeacherHeadingExtras(ctx, l, entity);
    return heading;
}

int WritePerEntityTableExport(const SheetDrawContext& ctx, const SheetLayoutRec& layout, int kind,
                              int entity, int week) {
    // Also returns 1 when the context is not exporting; both tests come before any output.
    if (!ctx.Exporting() || TableEntityCode(kind, entity) == nullptr) return 1;
    // The table as the print template lays it out: every shown day, every
    // period, no tooltips.
    SheetLayoutRec l = layout;
    // Values from 100 up mark a print template; 3 becomes 103, while 103 stays.
    if (l.pat < 100) l.pat += 100;
    l.mch = 4;
    l.sx = l.sy = 0;
    l.xx = SheetWeekDays(week);
    l.yy = g_periodsPerDay;
    const int days = l.xx;
    // Only three export lines are handled per row, so ksu 0 writes one and 5 writes three.
    const int ksu = std::clamp(l.ksu, 1, 3);
    if (ctx.ExportFormat() == 1) WriteCsvHeading(ctx, l, kind, entity, days);
    const std::string title = PerEntityHeading(ctx, l, kind, entity);
    for (int p = 1; p <= g_periodsPerDay; ++p) {
        ClearExportLines();
        if (ctx.ExportFormat() == 2) {
            WriteExportText("<rowdata>\n");
            for (int i = 0; i < days; ++i) {
                WriteExportText("<piece>\n<title>" + title + "</title>\n");
                WriteExportText("<day>" + SheetDayLabel(i + 1) + "</day>\n");
                WriteExportText("<period>" + SheetPeriodLabel(p) + "</period>\n");
                // Each XML cell starts at position 0 of the same lines, so the previous day's text
                // has to be emptied here.
                for (int k = 0; k < 3; ++k) SetExportLine(k, "");
                WriteCell(ctx, l, kind, entity, ShownDay(i, week), p, 0);
                for (int k = 0; k < ksu; ++k) {
                    AppendExportLine(k, "\n");
                    WriteExportLine(k);
                }
                WriteExportText("</piece>\n");
            }
            WriteExportText("</rowdata>\n");
            continue;
        }
        PutExportText(0, kLeft, SheetPeriodLabel(p));
        for (int i = 0; i < days; ++i)
            WriteCell(ctx, l, kind, entity, ShownDay(i, week), p, kLeft + EntityCellColumn(l, i));
        // The column just past the last day; ending all lines there gives every row the same
        // width.
        const int end = kLeft + EntityCellColumn(l, days);
        for (int k = 0; k < 3; ++k) EndExportLine(k, end);
        for (int k = 0; k < ksu; ++k) WriteExportLine(k);
    }
    return 0;
}

}  // namespace kvr
