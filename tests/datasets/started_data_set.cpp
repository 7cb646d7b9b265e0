#include "started_data_set.h"

#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "construction/board_state.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "datasets/data_set_choice.h"
#include "datasets/work_copy_guard.h"

namespace kvr::test {

void StartedDataSetTest::TearDown() {
    SetFileOpHook(nullptr);
    ForgetKeptBackWorkCopy();
    g_startupTimetableName.clear();
    g_timetableUnsaved = 0;
    g_timetableModified = 0;
    g_currentScreenType = -1;
    FreeDataModel();
    FreeYearLists();
    ClearMasterDataSaveBlocks();
    ModelTest::TearDown();
}

int StartedDataSetTest::StartOn(const std::string& folder, int schoolKind,
                                const std::string& chosen) {
    FreeDataModel();
    FreeYearLists();
    g_schoolKind = schoolKind;
    g_baseDir = g_spanDir = g_dataSetDir = folder;
    if (LoadStartupDataSet() != 1 || LoadCalendarData() != 1) return -1;
    g_startupTimetableName = chosen;
    // A new run: nothing handed on yet.
    g_timetableUnsaved = 0;
    return LoadStartupTimetable();
}

}  // namespace kvr::test
