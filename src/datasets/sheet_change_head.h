// The head of a sheet-change set (".SPU": the header and the name of the
// timetable its edits belong to), the clearing of a sheet's cell marks, and
// the work set the application writes before the sets change hands.
#pragma once

#include <string_view>

namespace kvr {

// Writes folder\name.SPU through a temporary file and a commit: 0 written,
// 1 read-only or the temporary file could not be opened, 2 a write or the
// commit failed (the previous head stays).
int WriteSheetChangeHead(std::string_view folder, std::string_view name);

// Zeroes the print-edit marks and styles of every cell of the rows a sheet
// screen type edits: classes (502, 510, 511, 516), teachers (504, 512, 513,
// 517), rooms (506, 514, 515, 518), students (557, 558, 561, 562).
void ClearSheetCellMarks(int screenType);
// The marks of the nine printed sheets (510-518).
void ClearAllSheetCellMarks();

// Makes the head writer the one the rest of the program calls.
void InstallSheetChangeHeadWriter();

// Before SPUﾌｧｲﾙ保存 on a sheet screen: the work head "TEMP9999" in the data
// set's root and, when the sheet has unsaved changes, its work sheet file.
// 0, or the first writer's result that was not 0. Nothing for a type that
// is no sheet.
int WriteWorkSheetChanges(int screenType);

}  // namespace kvr
