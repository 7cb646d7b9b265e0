#include "datasets/sheet_change_head.h"

#include <string>

#include "app_rules/screen_entry.h"
#include "app_rules/sheet_change_load.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr std::size_t kHeadNameLimit = 256;

int RowsOfScreenType(int screenType) {
    switch (screenType) {
        case 502:
        case 510:
        case 511:
        case 516:
            return g_classCount;
        case 504:
        case 512:
        case 513:
        case 517:
            return g_teacherCount;
        case 506:
        case 514:
        case 515:
        case 518:
            return g_roomCount;
        case 557:
        case 558:
        case 561:
        case 562:
            return g_studentCount;
        default:
            return 0;
    }
}

}  // namespace

int WriteSheetChangeHead(std::string_view folder, std::string_view name) {
    MakeSheetChangePaths(folder, name, 0);
    DataFileWriter writer;
    if (writer.BeginAtPaths() != kWritten) return 1;
    writer.WriteHeader();
    std::string timetable = g_timetableName;
    if (timetable.size() > kHeadNameLimit) timetable.resize(kHeadNameLimit);
    writer.WriteLine(timetable);
    const int result = writer.Finish();
    return result == kWritten ? 0 : result == kNotWritten ? 1 : 2;
}

void ClearSheetCellMarks(int screenType) {
    const int rows = RowsOfScreenType(screenType);
    for (int row = 1; row <= rows; ++row) ClearPrintContentRow(row);
}

void ClearAllSheetCellMarks() {
    for (int type = 510; type <= 518; ++type) ClearSheetCellMarks(type);
}

void InstallSheetChangeHeadWriter() {
    g_writeSheetChangeHead = WriteSheetChangeHead;
}

int WriteWorkSheetChanges(int screenType) {
    const int n = SheetIndexOfScreenType(screenType);
    if (n == 0) return 0;
    const int head = WriteSheetChangeHead(g_dataSetDir, kWorkSheetChangeName);
    if (g_sheetChanged[n] == 0) return head;
    const int sheet = WriteSheetChangeFile(g_dataSetDir, kWorkSheetChangeName, n);
    return head != 0 ? head : sheet;
}

}  // namespace kvr
