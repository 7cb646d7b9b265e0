#include "app_rules/sheet_change_load.h"

#include <algorithm>
#include <string>

#include "app_rules/print_content_keeper.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/screen_entry.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/availability.h"
#include "construction/rescore.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/span_list.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/tables.h"
#include "sheet/sheet_change_records.h"

namespace kvr {

namespace {

// The work set is the current span's, as its work copy is; so are the
// named sets, in the span's folder.
std::string SheetSetFolder(bool work) {
    if (work) return WorkCopyFolder();
    if (g_currentSpan == nullptr || g_currentSpan == g_spanList) return g_dataSetDir;
    return CurrentSpanFolder();
}

int CountStudentHeads() {
    int heads = 0;
    for (int i = 0; g_students != nullptr && i < g_studentCount; ++i)
        if (!IsStudentContRow(g_students[i])) ++heads;
    return heads;
}

}  // namespace

int SheetEntityRows(int screenType) {
    // The sheets whose print contents are edited entity by entity: the
    // Prinalto sheets and the one-entity timetables.
    const SheetFacts* sheet = FindSheetKind(screenType);
    if (sheet == nullptr || sheet->comparison || (!sheet->perEntity && sheet->timeAxis == 0))
        return 0;
    switch (sheet->entity) {
        case 0:
            return g_classCount;
        case 1:
            return g_teacherCount;
        case 2:
            return g_roomCount;
        default:
            return CountStudentHeads();
    }
}

void ClearSheetCellMarks(int screenType) {
    // The marks are kept per class, teacher or room row; a student sheet's
    // heads may outnumber those rows, and the rows past them hold no marks.
    const int mapRows = std::max({g_maxClasses, g_maxRooms, g_maxTeachers});
    const int rows = std::min(SheetEntityRows(screenType), mapRows);
    for (int row = 1; row <= rows; ++row) ClearPrintContentRow(row);
}

int LoadSheetChanges(int sheetCode, std::string_view savedName) {
    const int n = sheetCode - SCREEN_PRINALTO_ALL_CLASSES_H + 1;
    if (n < 1 || n > 9) return 1;
    const bool work = g_sheetChanged[n] != 0;
    const std::string_view name = work ? kWorkSheetChangeName : savedName;
    const std::string folder = SheetSetFolder(work);
    // A set that cannot be read must not cost the board its reload.
    const int checked = CheckSheetChangeFiles(folder, name, n, nullptr);
    if (checked != 0) return checked;

    // The work timetable and a named one are both the span's, in its
    // folder. One that cannot be read keeps the board.
    const std::string base = TakeTimetableBaseName(g_timetableName);
    const std::string timetableFolder =
        base == kWorkTimetableName ? WorkCopyFolder() : SheetSetFolder(false);
    if (CheckTimetableFile(timetableFolder, base) != 0) {
        CurrentHost().ShowText("時間割ファイルが読めないため、時間割はそのままです。", "Prinalto",
                               MessageIcon::kWarning);
    } else {
        g_timetableBaseName = base;
        RefreshPieceTables();
        RebuildAvailability();
        ReadTimetableFile(timetableFolder, g_timetableBaseName, 1);
        RescoreBoard();
    }
    g_printContentEditCount = 0;
    g_printContentTextUsed = 0;
    ClearSheetCellMarks(sheetCode);
    KeepPrintContentAcrossRowDeletes();
    return ReadSheetChangeFile(folder, name, n);
}

int OpenSheetChanges(int screenType, std::string_view savedName) {
    const int n = SheetIndexOfScreenType(screenType);
    if (n == 0) return 1;
    g_printContentEditCount = 0;
    g_printContentTextUsed = 0;
    ClearSheetCellMarks(screenType);
    const bool work = g_sheetChanged[n] != 0;
    const std::string_view name = work ? kWorkSheetChangeName : savedName;
    if (name.empty()) return 1;
    KeepPrintContentAcrossRowDeletes();
    return ReadSheetChangeFile(SheetSetFolder(work), name, n);
}

SheetChangeHeadWriter g_writeSheetChangeHead = WriteSheetChangeHead;

int PutSheetChangesAside(int sheetIndex) {
    if (sheetIndex < 1 || sheetIndex > 9) return 0;
    int result = 0;
    if (g_writeSheetChangeHead != nullptr)
        result = g_writeSheetChangeHead(SheetSetFolder(true), kWorkSheetChangeName);
    if (g_sheetChanged[sheetIndex] == 0) return result;
    const int sheet = WriteSheetChangeFile(SheetSetFolder(true), kWorkSheetChangeName, sheetIndex);
    return result != 0 ? result : sheet;
}

}  // namespace kvr
