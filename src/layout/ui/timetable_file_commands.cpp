/*
 * Runs the two ways of writing a timetable sheet to a file. ExportTimetable and FileTimetable each
 * ask for a format, then for a path through AskFile, and pass both to Write, which builds the
 * request, has the file written and shows the result. Leaving before Write means nothing is
 * written. Only the last filing choice is kept between calls.
 */
#include "layout/ui/timetable_file_commands.h"

#include <optional>
#include <string>

#include "app/program_settings.h"
#include "base/host.h"
#include "framework/file_dialog.h"
#include "framework/program_folder.h"
#include "layout/timetable_filing.h"
#include "layout/ui/export_format_dlg.h"
#include "layout/ui/filing_type_dlg.h"

namespace kvr::layout_ui {

namespace {

constexpr const char* kFilingCaption = "書式設定";

int g_lastFilingType = 0;

// xml wins over text, and with neither set the file is CSV. The callers take an empty result as a
// cancelled choice and stop.
std::optional<std::string> AskFile(HWND owner, bool xml, bool text) {
    fw::FileDialogArgs args;
    if (xml) {
        args.filters = {{"XMLファイル(*.XML)", "*.XML"}};
        args.fileName = "*.XML";
        args.defaultExtension = "XML";
    } else if (text) {
        args.filters = {{"テキスト （スペース区切り）(*.txt)", "*.txt"}};
        args.fileName = "*.TXT";
        args.defaultExtension = "txt";
    } else {
        args.filters = {{"CSV （カンマ区切り）(*.csv)", "*.csv"}};
        args.fileName = "*.CSV";
        args.defaultExtension = "csv";
    }
    return fw::ChooseFileToSave(owner, args);
}

// Layout and page are dereferenced without a test, so callers must have ruled out null first.
void Write(const SheetFileRequest& r, TimetableFileMode mode, int format, int filingType,
           const std::string& path) {
    TimetableFileRequest file;
    file.mode = mode;
    file.layout = *r.layout;
    file.page = *r.page;
    file.sheetKind = r.sheetKind;
    file.week = r.week;
    file.weekMode = r.weekMode;
    file.format = format;
    file.filingType = filingType;
    file.companyName = app::g_companyName;
    file.path = path;
    file.programFolder = fw::ProgramFolder();
    const TimetableFileResult result = WriteTimetableFile(file);
    CurrentHost().ShowText(
        TimetableFileMessage(result), kFilingCaption,
        result == TimetableFileResult::kDone ? MessageIcon::kInformation : MessageIcon::kWarning);
}

}  // namespace

int LastFilingType() {
    return g_lastFilingType;
}

void ExportTimetable(const SheetFileRequest& r) {
    if (r.layout == nullptr || r.page == nullptr) return;
    CExportFormatDlg choice;
    choice.format = 0;
    if (choice.DoModal(r.owner) != IDOK || choice.format < 0) return;
    const bool xml = choice.format == 1;
    const std::optional<std::string> path = AskFile(r.owner, xml, false);
    if (!path) return;
    // The dialog counts from 0 but the writer from 1: choice 0 becomes format 1 (CSV), choice 1
    // becomes format 2 (XML).
    Write(r, TimetableFileMode::kExport, xml ? 2 : 1, 0, *path);
}

void FileTimetable(const SheetFileRequest& r, int maxAcross, int maxDown) {
    if (r.layout == nullptr || r.page == nullptr) return;
    // A non-null text is the reason to stop. Asking first spares the user both dialogs for a sheet
    // that cannot be filed, and leaves the remembered choice alone.
    if (const char* refusal = FilingRefusal(r.sheetKind, *r.layout, maxAcross, maxDown)) {
        CurrentHost().ShowText(refusal, kFilingCaption, MessageIcon::kInformation);
        return;
    }
    // The choice counts also when the dialog is closed with キャンセル.
    CFilingTypeDlg type(g_lastFilingType);
    type.DoModal(r.owner);
    g_lastFilingType = type.type;
    const std::optional<std::string> path = AskFile(r.owner, false, g_lastFilingType == 1);
    if (!path) return;
    Write(r, TimetableFileMode::kFiling, 1, g_lastFilingType, *path);
}

}  // namespace kvr::layout_ui
