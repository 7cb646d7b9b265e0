// A timetable sheet written to a file from the screens: 時間割の書き出し of
// the sheet screens (CSV or XML) and ﾌｧｲﾘﾝｸﾞ of the print-format dialog
// (CSV or blank-separated text); each asks for the file and reports how
// the writing ended.
#pragma once

#include <windows.h>

#include "base/sheet_layout_rec.h"

namespace kvr::layout_ui {

struct SheetFileRequest {
    HWND owner = nullptr;
    int sheetKind = 0;
    int week = 0;
    int weekMode = 0;
    const SheetLayoutRec* layout = nullptr;
    const PageSetupRec* page = nullptr;
};

void ExportTimetable(const SheetFileRequest& request);
// The sheet as it would print; maxAcross and maxDown are the tables the
// paper holds.
void FileTimetable(const SheetFileRequest& request, int maxAcross, int maxDown);

// The last filing's choice, kept while the program runs.
int LastFilingType();

}  // namespace kvr::layout_ui
