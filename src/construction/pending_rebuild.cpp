#include "construction/pending_rebuild.h"

#include "construction/board_state.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/data_paths.h"
#include "data/tables.h"

namespace kvr {

namespace {

// The fresh build with the work copy read back by piece codes.
bool FullRebuild(int* result) {
    const int out = ResetTimetableBuild();
    g_rebuildNeeded = 0;
    if (g_tempTimetableSaved == 1) {
        ReadTimetableFile(g_dataSetDir, kWorkTimetableName, 1);
        RescoreBoard();
    }
    if (result != nullptr) *result = out;
    return true;
}

}  // namespace

bool BringGridsUpToDate(int* result) {
    if (g_rebuildNeeded != 3 || g_gridRowsMoved != 1) return false;
    return FullRebuild(result);
}

bool RunPendingRebuild(int* result) {
    switch (g_rebuildNeeded) {
        case 1:
            // Only the blocked times changed: nothing to count.
            RefreshAvailabilityAndBoard();
            return true;
        case 2: {
            const int out = RelinkAndRescoreBoard();
            if (result != nullptr) *result = out;
            return true;
        }
        case 3:
            return FullRebuild(result);
        default:
            return false;
    }
}

}  // namespace kvr
