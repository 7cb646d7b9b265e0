// The work set the application writes before the sheet-change sets change
// hands, and the clearing of every printed sheet's cell marks.
#pragma once

namespace kvr {

// The marks of the nine printed sheets (510-518).
void ClearAllSheetCellMarks();

// Makes the head writer the one the rest of the program calls.
void InstallSheetChangeHeadWriter();

// Before SPUﾌｧｲﾙ保存 on a sheet screen: the work head "TEMP9999" in the
// current span's folder and, when the sheet has unsaved changes, its work sheet file.
// 0, or the first writer's result that was not 0. Nothing for a type that
// is no sheet.
int WriteWorkSheetChanges(int screenType);

}  // namespace kvr
