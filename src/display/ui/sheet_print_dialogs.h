// What a timetable sheet screen opens for its print format: the format
// dialog on copies of the screen's template, kept only when the teacher
// confirms, and the view repainted with them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "base/screen_types.h"
#include "base/sheet_layout_rec.h"
#include "display/format_opening.h"
#include "framework/window.h"
#include "layout/template_manager.h"
#include "layout/ui/template_manager_dlg.h"

namespace kvr::display {

struct SheetPrintRequest {
    HWND owner = nullptr;
    // The screen's kind: a timetable sheet's or a comparison's.
    int sheetKind = SCREEN_ALL_CLASSES_TIMETABLE;
    int week = 0;      // 0 first week, 1 second week, 2 all days
    int weekMode = 0;  // the screen's copy of the cycle mode
    // The template in use, "KVRPRN1-000.DAT": OK writes it.
    std::string templateFileName;
    // The screen's records: replaced by the edited copies on IDOK only.
    SheetLayoutRec* layout = nullptr;
    PageSetupRec* page = nullptr;
    // How the screen's command prepares the copies.
    FormatOpening opening;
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

struct TemplateManagerRequest {
    HWND owner = nullptr;
    int sheetKind = SCREEN_ALL_CLASSES_TIMETABLE;
    int week = 0;
    std::string templateFileName;  // the screen's template
    // 印刷 opens the manager without its delete button: the teacher
    // chooses the template there and prints from it.
    bool hideDelete = false;
    // Draws a page of the sheet for the preview and the printing (the
    // sheet screens' page routine).
    layout_ui::SheetPagePainter painter;
};

// What the screen takes from the manager when it closes: the template's
// file name (empty: the screen's stays) and the current entry, as the
// manager made it ready, when there is one.
struct ManagerChoice {
    std::string fileName;
    std::optional<TemplateEntry> entry;
};

// 書式テンプレート管理 and 印刷: none after the manager refused the
// screen's kind or week (it has said why).
std::optional<ManagerChoice> OpenTemplateManager(const TemplateManagerRequest& request);

// The screens' printing set-up, the manager unshown: the template made
// ready for the selected entities and its page count.
PreparedTemplate PrepareSheetPrinting(int sheetKind, int week, const std::string& templateFileName);

}  // namespace kvr::display
