#include "datasets/sheets_mode.h"

#include "construction/remaining_counts.h"
#include "construction/timetable_files.h"
#include "data/master_data_files.h"
#include "data/settings.h"
#include "data/tables.h"
#include "datasets/span_sheet_work.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/work_copy_guard.h"

namespace kvr {

bool SheetsSwitchAsks() {
    return ShouldOfferWorkCopySave();
}

void ClearBoardForSheets() {
    ClearPlacements(0);
    InitRemainingCounts(0);
    if (g_weekMode > 1) {
        ClearPlacements(1);
        InitRemainingCounts(1);
    }
}

void EnterSheetsMode() {
    for (int n = 2; n <= 20; ++n) {
        int* flag = MasterDataModifiedFlag(n);
        if (flag != nullptr && flag != &g_subjectAreasModified) *flag = 1;
    }
    g_timetableName.clear();
    // A set made current on an earlier visit belongs to a timetable that is
    // no longer current.
    g_sheetChangeName.clear();
    ForgetOtherSpansSheetWork();
    ClearBoardForSheets();
}

}  // namespace kvr
