// The body of a timetable file: a sheet laid out by its print template,
// turned into the lines of a CSV or text filing or an XML export in the
// export text. Per-entity sheets write a table per chosen class, teacher,
// room or student; all-entities sheets hand the whole table to the sheet
// writers in export mode.
#pragma once

#include <string>
#include <string_view>

#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

struct TimetableExportRequest {
    const SheetLayoutRec* layout = nullptr;
    const PageSetupRec* page = nullptr;
    int sheetKind = 0;
    int week = 0;      // 0 first week, 1 second, 2 all days
    int weekMode = 0;  // below 1 the whole cycle whatever the week
    // 0 for the comparison kinds, whose all-entities table is the
    // comparison's.
    int plainTable = 1;
    std::string companyName;  // the title block's school
    // A file or tags target: CSV or text lines (by g_filingType) or XML.
    SheetDrawContext context = FileSheetContext(1, false);
};

// Appends the body to g_exportText in the format the context names.
// Nothing for a kind with no sheet.
int WriteTimetableXml(const TimetableExportRequest& request);

// The three-line title block of a page: stamp, school, title text.
int WriteExportTitleBlock(int pageNumber, const PageSetupRec& page, std::string_view companyName);

// Whether a sheet kind writes a table per entity.
bool IsPerEntityExportKind(int sheetKind);

}  // namespace kvr
