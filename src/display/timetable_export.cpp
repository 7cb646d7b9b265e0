/*
 * Turns a timetable sheet into export text according to its print template. WriteTimetableXml
 * adjusts a copy of the layout and then takes one of two paths: a table for each chosen entity,
 * with a title block wherever a printed page would begin, or a single table holding all chosen
 * entities. The title block goes out only for export format 1 and follows the page setup's title
 * setting.
 */
#include "display/timetable_export.h"

#include <algorithm>
#include <string>

#include "base/canvas.h"
#include "base/date_stamp.h"
#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "base/screen_types.h"
#include "data/settings.h"
#include "display/entity_pages.h"
#include "display/list_output.h"
#include "display/sheet_pages.h"
#include "display/sheet_title_lines.h"
#include "sheet/compare_table.h"
#include "sheet/export_lines.h"
#include "sheet/per_entity_export.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_table.h"
#include "sheet/student_rows.h"
#include "sheet/transposed_table.h"

namespace kvr {

namespace {

struct ExportKind {
    int entityKind;  // 1 classes, 2 teachers, 3 rooms, 4 students
    bool perEntity;
};

bool FindExportKind(int sheetKind, ExportKind* kind) {
    // The sheet facts count entity kinds from 0 and the table writers from 1, so calls back into
    // the selection functions subtract 1 again.
    const SheetFacts* sheet = FindSheetKind(sheetKind);
    if (sheet == nullptr) return false;
    *kind = {sheet->entity + 1, sheet->perEntity};
    return true;
}

bool TitledPage(const PageSetupRec& page, int pageNumber) {
    return page.til == 0 || (page.til == 1 && pageNumber == 1);
}

void WritePerEntityTables(const SheetLayoutRec& l, const TimetableExportRequest& r, int kind,
                          int week) {
    // The tables are grouped as they would stand on paper: with xsu 2 and ysu 3 a page has 6, so
    // the entity at index 6 opens page 2. A zero in either setting counts as 1, which also keeps
    // the divisions below valid.
    const int perPage = std::max(1, l.xsu) * std::max(1, l.ysu);
    const std::vector<int> chosen = ChosenEntities(kind - 1);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const int pageNumber = static_cast<int>(i) / perPage + 1;
        // The title block is text lines: an XML document has no place for it.
        if (i % static_cast<std::size_t>(perPage) == 0 && r.context.ExportFormat() == 1 &&
            TitledPage(*r.page, pageNumber))
            WriteExportTitleBlock(pageNumber, *r.page, r.companyName);
        // A chosen student is translated to its sheet row first; the other kinds use the chosen
        // number as it is.
        const int entity = kind == 4 ? StudentSheetRow(chosen[i]) : chosen[i];
        WritePerEntityTableExport(r.context, l, kind, entity, week);
    }
}

void WriteAllEntitiesTable(SheetLayoutRec& l, const TimetableExportRequest& r, int kind, int week) {
    if (l.ty != 1 && l.ty != 2) return;
    const int chosen = SelectedSheetEntities(kind - 1);
    const double top = r.page->til == 2 ? 0 : 7 * g_sheetLineHeight;
    // The table is widened to the whole week and to every chosen entity, so it comes out as one
    // piece instead of being cut into pages. With 6 days of 7 periods xx is 42.
    l.xx = SheetWeekDays(week) * g_periodsPerDay;
    l.sx = g_periodsPerDay * l.dx;
    l.sy = l.dy;
    if (l.ty == 1)
        l.yy = l.ysu = chosen;
    else
        l.yy = l.xsu = chosen;
    if (r.context.ExportFormat() == 1 && TitledPage(*r.page, 1))
        WriteExportTitleBlock(1, *r.page, r.companyName);
    if (l.ty == 2) {
        WriteTransposedSheetExport(r.context, l, kind, week);
        return;
    }
    // The table drawers need a canvas, but what they draw on this one is dropped when the function
    // returns.
    RecordingCanvas none;
    if (r.plainTable == 1)
        DrawSheetTable(r.context, l, none, top, 0, kind, week);
    else
        DrawCompareSheetTable(r.context, l, none, top, 0, kind, week);
}

}  // namespace

bool IsPerEntityExportKind(int sheetKind) {
    ExportKind kind{};
    return FindExportKind(sheetKind, &kind) && kind.perEntity;
}

int WriteTimetableXml(const TimetableExportRequest& r) {
    ExportKind kind{};
    if (r.layout == nullptr || r.page == nullptr || !FindExportKind(r.sheetKind, &kind)) return 1;
    // Working on a copy keeps the widths and counts set for the export out of the caller's
    // template.
    SheetLayoutRec l = *r.layout;
    // Only the last two digits of pat are kept: 3 and 203 both become 103.
    l.pat = l.pat % 100 + 100;
    l.mch = kind.perEntity ? 4 : PrintedNameColumnWidth(l);
    const int week = r.weekMode < 1 ? 2 : r.week;
    if (kind.perEntity)
        WritePerEntityTables(l, r, kind.entityKind, week);
    else
        WriteAllEntitiesTable(l, r, kind.entityKind, week);
    return 1;
}

int WriteExportTitleBlock(int pageNumber, const PageSetupRec& page, std::string_view companyName) {
    char date[10];
    char time[5];
    if (g_listStampTime != nullptr)
        FormatDateTime(*g_listStampTime, date, time);
    else
        FormatNowDateTime(date, time);
    WriteExportText(ComposeSheetStampLine(date, time, pageNumber) + "\n");
    const std::string company(companyName.substr(0, DbcsSafeLength(companyName, 32)));
    // The name is cut to at most 32 bytes before it is padded to 33, so the number of blanks
    // cannot fall below 1.
    WriteExportText(company + std::string(33 - company.size(), ' ') + "\n");
    std::string title = ToField(page.ctl, PageSetupRec::kPrintedTitleBytes);
    // For a title of blanks only, find_last_not_of gives npos, and adding 1 wraps it to 0, so the
    // whole text is erased.
    title.erase(title.find_last_not_of(' ') + 1);
    WriteExportText("  " + title + "\n");
    return 0;
}

}  // namespace kvr
