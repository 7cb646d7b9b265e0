// A timetable sheet written to a file instead of a printer: the filing of
// the print-format dialog (CSV or blank-separated text, as the sheet would
// print) and the timetable export of the sheet screens (CSV, or an XML
// document a browser shows through the style sheet copied beside it).
#pragma once

#include <string>
#include <string_view>

#include "base/sheet_layout_rec.h"
#include "display/timetable_export.h"

namespace kvr {

enum class TimetableFileMode {
    kFiling,  // the sheet as printed: title, tables across and down
    kExport,  // one table across and down, no title
};

struct TimetableFileRequest {
    TimetableFileMode mode = TimetableFileMode::kExport;
    SheetLayoutRec layout{};
    PageSetupRec page{};
    int sheetKind = 0;
    int week = 0;
    int weekMode = 0;
    int format = 1;      // 1 CSV (or text), 2 XML
    int filingType = 0;  // filing: 0 comma-separated, 1 blank-separated
    std::string companyName;
    std::string path;           // the file chosen
    std::string programFolder;  // where the shipped style sheets are
};

enum class TimetableFileResult {
    kDone,
    kReservedName,  // the name of a style sheet the export writes beside it
    kCreateFailed,
    kWriteFailed,
    kStyleSheetFailed,  // the file is written, a style sheet could not be copied
    kNothingWritten,    // the sheet gave no lines: no file is written
};

// Writes the file; g_exportFormat, g_filingType and the print flags are as
// they were afterwards.
TimetableFileResult WriteTimetableFile(const TimetableFileRequest& request);
// The message that reports the result (caption "書式設定").
const char* TimetableFileMessage(TimetableFileResult result);

// The shipped style sheet of an XML export: one-entity sheets "format.xsl",
// entities down "format_v.xsl", across "format_h.xsl".
const char* ExportStyleSheet(int sheetKind, int ty);
// The file's own style sheet: its name with the extension "xsl".
std::string StyleSheetPathOf(std::string_view path);
// The XML declaration and the style-sheet line naming href.
std::string XmlProlog(std::string_view href);

// Why the filing of a sheet cannot run (nullptr when it can): a one-entity
// sheet files one table across; the tables must fit the paper.
const char* FilingRefusal(int sheetKind, const SheetLayoutRec& layout, int maxAcross, int maxDown);

}  // namespace kvr
