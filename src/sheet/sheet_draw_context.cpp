/*
 * Makes drawing contexts from the current screen and mode, and copies a context's mode into global
 * flags for the life of a scope object. The printer and file contexts start as the screen's
 * context and then change their target. Code that reads the flags must therefore run while the
 * scope object lives.
 */
#include "sheet/sheet_draw_context.h"

#include "base/paint_globals.h"
#include "data/grids.h"
#include "data/span_sync.h"

namespace kvr {

int SheetDrawContext::ExportFormat() const {
    switch (target) {
        case SheetTarget::kFile:
            return 1;
        case SheetTarget::kTags:
            return 2;
        default:
            return 0;
    }
}

SheetDrawContext ScreenSheetContext(int screenType) {
    SheetDrawContext context;
    context.screenType = screenType;
    context.prinalto = g_prinaltoMode == 1;
    return context;
}

SheetDrawContext CurrentScreenSheetContext() {
    return ScreenSheetContext(g_currentScreenType);
}

SheetDrawContext PrinterSheetContext() {
    SheetDrawContext context = CurrentScreenSheetContext();
    context.target = SheetTarget::kPrinter;
    return context;
}

SheetDrawContext FileSheetContext(int format, bool printedLayout) {
    SheetDrawContext context = CurrentScreenSheetContext();
    context.target = format == 2 ? SheetTarget::kTags : SheetTarget::kFile;
    context.printedLayout = printedLayout;
    return context;
}

// The old flags are saved before the body overwrites them, so nested scopes must end in reverse
// order, as local objects do.
SheetModeScope::SheetModeScope(const SheetDrawContext& context)
    : exportFormat_(g_exportFormat),
      drawForPrinter_(g_drawForPrinter),
      printPageMode_(g_printPageMode) {
    g_exportFormat = context.ExportFormat();
    // Both flags also go to 1 for a file that follows the printed layout.
    g_drawForPrinter = g_printPageMode = context.Printed() ? 1 : 0;
}

SheetModeScope::~SheetModeScope() {
    g_exportFormat = exportFormat_;
    g_drawForPrinter = drawForPrinter_;
    g_printPageMode = printPageMode_;
}

}  // namespace kvr
