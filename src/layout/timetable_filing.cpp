/*
 * Writes a timetable to a file, as plain text or as XML with its style sheets beside it.
 * WriteTimetableFile adapts copies of the layout and page, lets WriteTimetableXml collect lines in
 * the global g_exportText, takes them over and writes them with CR LF line ends. ExportGlobals
 * holds that text and the filing separator for the length of one write, so two writes must not
 * overlap. The style sheets are copied last, once the XML file is written.
 */
#include "layout/timetable_filing.h"

#include <cctype>

#include "base/paint_globals.h"
#include "data/native_path.h"
#include "display/export_file.h"
#include "layout/content_fit.h"
#include "sheet/export_lines.h"

namespace kvr {

namespace {

// The bare file name of a stored path.
std::string_view BareName(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    // The casts matter: tolower is undefined for negative values, which the bytes of a double-byte
    // character can have as plain char.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// These names would collide with the copies made after an XML export: style.css goes into the same
// folder, and a path ending in .xsl is its own StyleSheetPathOf, so the copy would replace the
// exported data.
bool IsReservedName(std::string_view path) {
    const std::string_view name = BareName(path);
    if (SameNameIgnoringCase(name, "style.css")) return true;
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && SameNameIgnoringCase(name.substr(dot), ".xsl");
}

// The filing separator and the export text, put back however the writing
// ends; the mode flags follow the context.
class ExportGlobals {
  public:
    // The old separator is saved in the initialiser list, before the body overwrites it. Clearing
    // the text keeps lines left from earlier out of this file.
    ExportGlobals(const SheetDrawContext& context, int filingType)
        : filingType_(g_filingType), mode_(context) {
        g_filingType = filingType;
        g_exportText.clear();
    }
    ~ExportGlobals() {
        g_filingType = filingType_;
        g_exportText.clear();
        g_exportText.shrink_to_fit();
    }
    // A copy would put the separator back and clear the text a second time.
    ExportGlobals(const ExportGlobals&) = delete;
    ExportGlobals& operator=(const ExportGlobals&) = delete;

  private:
    int filingType_;
    SheetModeScope mode_;
};

}  // namespace

const char* ExportStyleSheet(int sheetKind, int ty) {
    if (IsPerEntityExportKind(sheetKind)) return "format.xsl";
    return ty == 1 ? "format_v.xsl" : "format_h.xsl";
}

// Only a dot in the bare name counts as the start of an extension: "C:\out\a.b.csv" becomes
// "C:\out\a.b.xsl", and "C:\v1.2\plan" becomes "C:\v1.2\plan.xsl".
std::string StyleSheetPathOf(std::string_view path) {
    const std::string_view name = BareName(path);
    const std::size_t dot = name.rfind('.');
    const std::size_t stem =
        path.size() - name.size() + (dot == std::string_view::npos ? name.size() : dot);
    return std::string(path.substr(0, stem)) + ".xsl";
}

std::string XmlProlog(std::string_view href) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\n<?xml-stylesheet type=\"text/xsl\" "
           "href=\"" +
           std::string(href) + "\" ?>\n";
}

// Gives nullptr when the table counts are allowed. A per-entity kind may have one table across
// whatever maxAcross says. WriteTimetableFile does not ask this itself, so its caller has to.
const char* FilingRefusal(int sheetKind, const SheetLayoutRec& l, int maxAcross, int maxDown) {
    if (IsPerEntityExportKind(sheetKind) && l.xsu > 1)
        return "ファイリングでは横の表数は１を指定してください。";
    if (l.xsu > maxAcross) return "横の表数が制限値を越えています。";
    if (l.ysu > maxDown) return "縦の表数が制限値を越えています。";
    return nullptr;
}

TimetableFileResult WriteTimetableFile(const TimetableFileRequest& r) {
    // Format 2 means XML only for an export; a filing is written as plain text whatever its format
    // says.
    const bool xml = r.format == 2 && r.mode == TimetableFileMode::kExport;
    if (xml && IsReservedName(r.path)) return TimetableFileResult::kReservedName;
    SheetLayoutRec layout = r.layout;
    PageSetupRec page = r.page;
    if (r.mode == TimetableFileMode::kExport) {
        // An export leaves out the title and puts one table on a page, while a filing keeps the
        // template's title setting and table counts. The request itself stays unchanged.
        page.til = 2;
        layout.xsu = layout.ysu = 1;
        layout.ml = xml ? 5 : 1;
    } else {
        layout.ml = 1;
    }
    // An export's CSV is comma-separated whatever the last filing chose.
    const int filingType = r.mode == TimetableFileMode::kFiling ? r.filingType : 0;
    // Declared outside the block because g_exportText is cleared when globals goes out of scope at
    // its end.
    std::string text;
    {
        // A filing follows the printed page; an export writes every column.
        const SheetDrawContext context =
            FileSheetContext(xml ? 2 : 1, r.mode == TimetableFileMode::kFiling);
        const ExportGlobals globals(context, filingType);
        TimetableExportRequest body;
        body.context = context;
        body.layout = &layout;
        body.page = &page;
        body.sheetKind = r.sheetKind;
        body.week = r.week;
        body.weekMode = r.weekMode;
        body.plainTable = IsCompareSheetKind(r.sheetKind) ? 0 : 1;
        body.companyName = r.companyName;
        // Leaves its lines in g_exportText for both formats. When there are none, the return comes
        // before WriteExportFile, so a file already at the path is not touched.
        WriteTimetableXml(body);
        // A sheet that gave no lines is no timetable written: never "done".
        if (g_exportText.empty()) return TimetableFileResult::kNothingWritten;
        if (xml) {
            // The link holds the bare name, so the XML file finds its style sheet in its own
            // folder, wherever both are moved.
            const std::string styleName(BareName(StyleSheetPathOf(r.path)));
            // The prolog and the table tags are added around the escaped lines, so that they
            // themselves stay markup.
            text = XmlProlog(styleName) + "<table>\n" + EscapeXmlLines(g_exportText) + "</table>\n";
        } else {
            text = g_exportText;
        }
    }
    switch (WriteExportFile(r.path, WithCrLf(text))) {
        case ExportWrite::kCreateFailed:
            return TimetableFileResult::kCreateFailed;
        case ExportWrite::kWriteFailed:
            return TimetableFileResult::kWriteFailed;
        case ExportWrite::kWritten:
            break;
    }
    if (!xml) return TimetableFileResult::kDone;
    // Adds the separator only where it is missing; an empty folder stays empty, so the names are
    // then relative.
    const std::string folder = r.programFolder.empty() || r.programFolder.back() == '\\'
                                   ? r.programFolder
                                   : r.programFolder + "\\";
    // The style sheet is renamed after the export: format_v.xsl becomes plan.xsl beside plan.xml.
    // Both copies are tried even if the first fails, and a failure leaves the XML file in place.
    const bool sheet =
        CopyFileOver(folder + ExportStyleSheet(r.sheetKind, layout.ty), StyleSheetPathOf(r.path));
    const bool css = CopyFileOver(folder + "style.css", FolderOfPath(r.path) + "style.css");
    return sheet && css ? TimetableFileResult::kDone : TimetableFileResult::kStyleSheetFailed;
}

const char* TimetableFileMessage(TimetableFileResult result) {
    switch (result) {
        case TimetableFileResult::kDone:
            return "ファイリングが終了しました。";
        case TimetableFileResult::kReservedName:
            return "このファイル名はスタイルシートが使うため、書き出しに使えません。";
        case TimetableFileResult::kCreateFailed:
            return "ファイルの作成に失敗しました。";
        case TimetableFileResult::kWriteFailed:
            return "ファイルの書き込みに失敗しました。";
        case TimetableFileResult::kStyleSheetFailed:
            return "スタイルシートのコピーに失敗しました。";
        case TimetableFileResult::kNothingWritten:
            return "書き出す時間割がありません。";
    }
    return "";
}

}  // namespace kvr
