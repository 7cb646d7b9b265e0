#include "display/ui/sheet_print_dialogs.h"

#include "data/data_paths.h"
#include "data/grids.h"
#include "data/settings.h"
#include "framework/window_ops.h"
#include "layout/entity_selection.h"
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

std::string OpenTemplateManager(const TemplateManagerRequest& request) {
    layout_ui::CPrintTemplateManagerDlg manager;
    manager.folder = g_baseDir;
    manager.SetSheetKind(request.sheetKind, g_prinaltoMode);
    manager.SetHideDelete(0);
    manager.SetTemplateFileName(request.templateFileName);
    manager.SetWeekMode(request.week);
    manager.painter = request.painter;
    manager.DoModal(request.owner);
    return manager.GetTemplateFileName();
}

PreparedTemplate PrepareSheetPrinting(int sheetKind, int week,
                                      const std::string& templateFileName) {
    TemplateManager manager;
    manager.folder = g_baseDir;
    manager.defaults.days = g_daysPerCycle;
    manager.defaults.periods = g_periodsPerDay;
    manager.SetSheetKind(sheetKind, g_prinaltoMode);
    manager.SetTemplateFileName(templateFileName);
    manager.SetWeekMode(week);
    layout_ui::DevicePrinter printer;
    ManagedSheet sheet;
    sheet.context = SheetFitContext(manager.SheetKind(), week, {}, 1);
    sheet.selected = SelectedEntities(manager.SheetKind());
    sheet.registered = RegisteredEntities(manager.SheetKind());
    return PrepareTemplateForPrinting(manager, sheet, printer);
}

}  // namespace kvr::display
