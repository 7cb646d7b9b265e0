#include "display/ui/sheet_print_dialogs.h"

#include "data/data_paths.h"
#include "framework/window_ops.h"
#include "layout/ui/device_printer.h"
#include "layout/ui/print_format_dlg.h"

namespace kvr::display {

SheetPrintOutcome OpenSheetPrintFormat(const SheetPrintRequest& request) {
    SheetPrintOutcome outcome;
    if (request.layout == nullptr || request.page == nullptr) return outcome;
    SheetLayoutRec layout = *request.layout;
    PageSetupRec page = *request.page;
    layout_ui::CPrintFormatDlg dialog(layout, page);
    dialog.sheetKind = request.sheetKind;
    dialog.week = request.week;
    dialog.weekMode = request.weekMode;
    dialog.templateFileName = request.templateFileName;
    dialog.folder = g_baseDir;
    layout_ui::DevicePrinter printer;
    ReadPrinterMargins(printer, &dialog.printerMinimum);
    outcome.result = dialog.DoModal(request.owner);
    outcome.newTemplateName = dialog.NewTemplateName();
    if (outcome.result != IDOK) return outcome;
    *request.layout = layout;
    *request.page = page;
    if (request.view != nullptr) request.view->Invalidate();
    return outcome;
}

}  // namespace kvr::display
