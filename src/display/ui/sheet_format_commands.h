// Where the display screens' commands meet the print-format dialog
// (書式設定) and the template manager (書式テンプレート管理, and 印刷), shown
// or, for the preview, unshown.
#pragma once

#include <windows.h>

#include <string>

#include "base/sheet_layout_rec.h"

namespace kvr::display {

enum class SheetFormatCommand {
    kFormat,           // 490: the format dialog over copies of the layout and page
    kPrinaltoFormat,   // 491 and 489: the format dialog on the layout itself
    kTemplateManager,  // 32989: the manager with its delete button
    kPrint,            // 57607: the manager without it, printing from there
    kPreview,          // 57609: the manager unshown, an automatic template computed
};

// What the screen hands over: its kind, entities and week, and the layout,
// page and template file the command may change.
struct SheetFormatRequest {
    int sheetKind = 0;
    int entityKind = 0;
    int week = 0;
    bool comparison = false;
    SheetLayoutRec* layout = nullptr;
    PageSetupRec* page = nullptr;
    std::string* templateFile = nullptr;
};

enum class SheetFormatOutcome {
    kUnchanged,
    kChanged,    // the layout or page changed: the screen repaints
    kShowPages,  // the screen previews its pages itself
};

SheetFormatOutcome RunSheetFormatCommand(HWND view, SheetFormatCommand command,
                                         SheetFormatRequest& request);

}  // namespace kvr::display
