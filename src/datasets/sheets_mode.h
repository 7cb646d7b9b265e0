// The switch between the construction tabs and the Prinalto print sheets:
// what the sheets start from and what the switch asks first.
#pragma once

namespace kvr {

// Whether the switch to the sheets asks "時間割データを保存していません。…":
// the work copy holds work this run handed on that no named timetable holds
// (a start or a load leaves none, nor work already kept under a name).
bool SheetsSwitchAsks();

// Entering the sheets: every master-data kind but the subject areas is
// marked to be saved, no timetable nor sheet-change set is current, and the
// board is empty with its counts set.
void EnterSheetsMode();

// An empty board with its counts set (both weeks in the two-week modes).
void ClearBoardForSheets();

}  // namespace kvr
