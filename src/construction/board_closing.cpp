#include "construction/board_closing.h"

#include "base/host.h"
#include "construction/board_state.h"
#include "construction/timetable_files.h"
#include "data/data_paths.h"
#include "data/default_names.h"

namespace kvr {

int SaveWorkTimetableOnClose() {
    if (g_timetableModified != 1) return 0;
    g_timetableBaseName = std::string(kWorkTimetableName);
    if (WriteTimetableFile(g_dataSetDir, kWorkTimetableName, 0) != 0) {
        CurrentHost().ShowText("TEMP9999が書き込めませんでした。", "終了",
                               MessageIcon::kInformation);
        return -1;
    }
    g_timetableModified = 0;
    g_tempTimetableSaved = 1;
    g_timetableUnsaved = 1;
    return 0;
}

}  // namespace kvr
