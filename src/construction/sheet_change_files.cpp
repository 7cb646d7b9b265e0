#include "construction/sheet_change_files.h"

#include "base/host.h"
#include "base/screen_types.h"
#include "construction/timetable_files.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/file_header.h"
#include "data/grids.h"
#include "data/text_file_reader.h"

namespace kvr {

int g_printContentEditCount = 0;
int g_printContentTextUsed = 0;

namespace {

constexpr std::size_t kTimetableNameLimit = 255;

// 0 with the header line checked, 1 missing or empty, 2 not a header.
int OpenChecked(CTextFileReader& reader) {
    if (reader.Open(g_dataPath) != 0) return 1;
    std::string line;
    if (reader.NextLine(&line) == 0) return 1;
    return CheckDataFileHeader(line) > 0 ? 0 : 2;
}

}  // namespace

int SheetIndexOfScreenType(int screenType) {
    const SheetFacts* sheet = FindSheetKind(screenType);
    return sheet != nullptr ? sheet->sheetIndex : 0;
}

std::string TakeTimetableBaseName(std::string_view name) {
    const std::size_t end = name.find_first_of(". ");
    std::string base(name.substr(0, end));
    if (base.size() > 256) base.resize(256);
    return base;
}

int WriteSheetChangeHead(std::string_view folder, std::string_view name) {
    MakeSheetChangePaths(folder, name, 0);
    DataFileWriter writer;
    if (writer.BeginAtPaths() != kWritten) return 1;
    // The printed-sheet tab writes its heads quietly.
    const bool progress = g_prinaltoMode == 0;
    if (progress)
        CurrentHost().BeginProgress(name == kWorkSheetChangeName ? "時間割テンプファイル保存中"
                                                                 : "時間割ファイル書き込み中");
    writer.WriteHeader();
    // The reader takes no more of the name than this.
    std::string timetable = g_timetableName;
    if (timetable.size() > kTimetableNameLimit) timetable.resize(kTimetableNameLimit);
    writer.WriteText(timetable);
    const int result = writer.Finish();
    if (progress) {
        CurrentHost().StepProgress(1, 1);
        CurrentHost().EndProgress();
    }
    return result == kWritten ? 0 : result == kNotWritten ? 1 : 2;
}

int CheckSheetChangeFiles(std::string_view folder, std::string_view name, int n,
                          std::string* timetable) {
    if (n < 1 || n > 9) return 1;
    MakeSheetChangePaths(folder, name, 0);
    CTextFileReader head;
    const int headResult = OpenChecked(head);
    if (headResult != 0) return headResult;
    // A head written while no timetable was named ends after its header: it
    // names none, and its sheet's edits are read all the same.
    std::string line;
    if (head.NextLine(&line) == 0) line.clear();
    if (line.size() > kTimetableNameLimit) line.resize(kTimetableNameLimit);
    head.Free();

    MakeSheetChangePaths(folder, name, n);
    CTextFileReader sheet;
    const int sheetResult = OpenChecked(sheet);
    if (sheetResult != 0) return sheetResult;
    if (timetable != nullptr) *timetable = line;
    return 0;
}

}  // namespace kvr
