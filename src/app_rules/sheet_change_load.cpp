#include "app_rules/sheet_change_load.h"

#include <string>

#include "app_rules/save_all_master_data.h"
#include "app_rules/screen_entry.h"
#include "construction/availability.h"
#include "construction/rescore.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/span_list.h"
#include "data/tables.h"

namespace kvr {

namespace {

// The entity rows a sheet's edits are kept on.
int RowsOfSheet(int sheetIndex) {
    switch (sheetIndex) {
        case 1:
        case 2:
        case 7:
            return g_classCount;
        case 3:
        case 4:
        case 8:
            return g_teacherCount;
        case 5:
        case 6:
        case 9:
            return g_roomCount;
        default:
            return 0;
    }
}

std::string SheetSetFolder(bool work) {
    if (work || g_currentSpan == nullptr || g_currentSpan == g_spanList) return g_dataSetDir;
    return CurrentSpanFolder();
}

}  // namespace

int LoadSheetChanges(int sheetCode, std::string_view savedName) {
    const int n = sheetCode - 509;
    if (n < 1 || n > 9) return 1;
    const bool work = g_sheetChanged[n] != 0;
    const std::string_view name = work ? kWorkSheetChangeName : savedName;
    const std::string folder = SheetSetFolder(work);
    // A set that cannot be read must not cost the board its reload.
    const int checked = CheckSheetChangeFiles(folder, name, n, nullptr);
    if (checked != 0) return checked;

    g_timetableBaseName = TakeTimetableBaseName(g_timetableName);
    RefreshPieceTables();
    RebuildAvailability();
    ReadTimetableFile(g_dataSetDir, g_timetableBaseName, 1);
    RescoreBoard();
    g_printContentEditCount = 0;
    g_printContentTextUsed = 0;
    const int rows = RowsOfSheet(n);
    for (int row = 1; row <= rows; ++row) ClearPrintContentRow(row);
    return ReadSheetChangeFile(folder, name, n);
}

SheetChangeHeadWriter g_writeSheetChangeHead = nullptr;

int PutSheetChangesAside(int sheetIndex) {
    if (sheetIndex < 1 || sheetIndex > 9) return 0;
    int result = 0;
    if (g_writeSheetChangeHead != nullptr)
        result = g_writeSheetChangeHead(g_dataSetDir, kWorkSheetChangeName);
    if (g_sheetChanged[sheetIndex] == 0) return result;
    const int sheet = WriteSheetChangeFile(g_dataSetDir, kWorkSheetChangeName, sheetIndex);
    return result != 0 ? result : sheet;
}

}  // namespace kvr
