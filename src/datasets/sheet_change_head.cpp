#include "datasets/sheet_change_head.h"

#include "app_rules/sheet_change_load.h"
#include "base/screen_types.h"
#include "construction/sheet_change_files.h"

namespace kvr {

void ClearAllSheetCellMarks() {
    for (int type = SCREEN_PRINALTO_ALL_CLASSES_H; type <= SCREEN_PRINALTO_ROOM; ++type)
        ClearSheetCellMarks(type);
}

void InstallSheetChangeHeadWriter() {
    g_writeSheetChangeHead = WriteSheetChangeHead;
}

int WriteWorkSheetChanges(int screenType) {
    return PutSheetChangesAside(SheetIndexOfScreenType(screenType));
}

}  // namespace kvr
