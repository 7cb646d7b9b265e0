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

// A printed sheet screen opening: the edits emptied, the sheet's marks
// cleared, and its changes read from the work set "TEMP9999" when the sheet
// has unsaved changes, else from savedName (none when it is empty), in the
// folder LoadSheetChanges reads. The result of ReadSheetChangeFile, 1 when
// nothing was read.
int OpenSheetChanges(int screenType, std::string_view savedName);

// The writer of a set's head (".SPU": header and timetable name); tests
// put their own in its place.
using SheetChangeHeadWriter = int (*)(std::string_view folder, std::string_view name);
extern SheetChangeHeadWriter g_writeSheetChangeHead;

// The class, teacher, room or student rows a sheet screen type shows (0 for
// another type); students are counted by head.
int SheetEntityRows(int screenType);
// Clears the print edits of those rows, never past the rows the edit maps
// hold.
void ClearSheetCellMarks(int screenType);

// Puts the open sheet's unsaved edits aside as the work set before its
// entities are moved or sorted: the head of the work set, and its sheet
// file when the sheet has unsaved changes. Nothing for no sheet. 0, or the
// first writer's result that was not 0.
int PutSheetChangesAside(int sheetIndex);

}  // namespace kvr
