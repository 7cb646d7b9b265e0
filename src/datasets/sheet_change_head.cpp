#include "datasets/sheet_change_head.h"

#include "app_rules/sheet_change_load.h"
#include "construction/sheet_change_files.h"

namespace kvr {

void ClearAllSheetCellMarks() {
    for (int type = 510; type <= 518; ++type) ClearSheetCellMarks(type);
}

void InstallSheetChangeHeadWriter() {
    g_writeSheetChangeHead = WriteSheetChangeHead;
}

int WriteWorkSheetChanges(int screenType) {
    return PutSheetChangesAside(SheetIndexOfScreenType(screenType));
}

}  // namespace kvr
