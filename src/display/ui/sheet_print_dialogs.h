// What a timetable sheet screen opens for its print format: the format
// dialog on copies of the screen's template, kept only when the teacher
// confirms, and the view repainted with them.
#pragma once

#include <windows.h>

#include <string>

#include "base/sheet_layout_rec.h"
#include "framework/window.h"

namespace kvr::display {

struct SheetPrintRequest {
    HWND owner = nullptr;
    int sheetKind = 501;  // the screen's kind: 501-506, 510-518, 551-563
    int week = 0;         // 0 first week, 1 second week, 2 all days
    int weekMode = 0;     // the screen's copy of the cycle mode
    // The template in use, "KVRPRN1-000.DAT": OK writes it.
    std::string templateFileName;
    // The screen's records: replaced by the edited copies on IDOK only.
    SheetLayoutRec* layout = nullptr;
    PageSetupRec* page = nullptr;
    // Repainted after IDOK; none for a screen that repaints itself.
    fw::Window* view = nullptr;
};

struct SheetPrintOutcome {
    INT_PTR result = IDCANCEL;
    // A template saved with 新規保存 ("KVRPRN1-004"), empty when none: the
    // screen may make it its template.
    std::string newTemplateName;
};

// 書式 and 印字 of the sheet screens.
SheetPrintOutcome OpenSheetPrintFormat(const SheetPrintRequest& request);

}  // namespace kvr::display
