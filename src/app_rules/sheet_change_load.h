// Rebuilding a sheet's print edits after its entities changed order: the
// timetable is reloaded and the sheet's changes read again.
#pragma once

#include <string_view>

namespace kvr {

// sheetCode: 509 + the sheet index. savedName: the sheet-change set last
// saved or loaded; the work set "TEMP9999" is read instead when the sheet
// has unsaved changes. The set is checked before anything is reloaded, so a
// missing or damaged set leaves board and edits as they were. Returns the
// result of ReadSheetChangeFile; 1 and nothing done for a code that names
// no sheet.
int LoadSheetChanges(int sheetCode, std::string_view savedName);

// Puts the open sheet's unsaved edits aside as the work set before its
// entities are moved or sorted: the sheet file of the work set when the
// sheet has unsaved changes. 0, or the writer's result.
int PutSheetChangesAside(int sheetIndex);

}  // namespace kvr
