/*
 * Opens the print-format dialog and the template manager for a sheet screen, and prepares a
 * template for printing without showing the manager. The format dialog edits a draft, which goes
 * back into the screen's records only when it is closed with OK. Both manager routes first set the
 * manager up for the sheet kind and week; a text that comes back from that is a refusal and stops
 * the work. All three take the template folder from g_baseDir.
 */
#include "display/ui/sheet_print_dialogs.h"

#include "base/host.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/settings.h"
#include "framework/printer.h"
#include "framework/window_ops.h"
#include "layout/entity_selection.h"
#include "layout/ui/device_printer.h"
#include "layout/ui/print_format_dlg.h"

namespace kvr::display {

SheetPrintOutcome OpenSheetPrintFormat(const SheetPrintRequest& request) {
    SheetPrintOutcome outcome;
    // The outcome returned here still holds its defaults, IDCANCEL and no new name, so the caller
    // sees it as a cancelled dialog.
    if (request.layout == nullptr || request.page == nullptr) return outcome;
    // Without a printer the format has nothing to measure against: said at
    // once, and no dialog opens.
    if (!fw::ApplicationPrinter().EnsureDefaults()) {
        CurrentHost().ShowText("プリンタドライバが見つかりませんでした。", "",
                               MessageIcon::kInformation);
        return outcome;
    }
    // The dialog keeps working on the draft's layout and page, so the draft is declared before it
    // and outlives it.
    FormatDraft draft(*request.layout, *request.page, request.opening);
    layout_ui::CPrintFormatDlg dialog(draft.layout, draft.page);
    dialog.sheetKind = request.sheetKind;
    dialog.week = request.week;
    dialog.weekMode = request.weekMode;
    dialog.templateFileName = request.templateFileName;
    dialog.folder = g_baseDir;
    layout_ui::DevicePrinter printer;
    // The margins have to be in the dialog before DoModal, which does not return until the dialog
    // closes.
    ReadPrinterMargins(printer, &dialog.printerMinimum);
    outcome.result = dialog.DoModal(request.owner);
    // Taken before the test below, so that a template saved under a new name is reported even when
    // the dialog was then cancelled.
    outcome.newTemplateName = dialog.NewTemplateName();
    // A false answer skips the repaint, as there is nothing new to show.
    if (!draft.CloseInto(outcome.result == IDOK, *request.layout, *request.page)) return outcome;
    if (request.view != nullptr) request.view->Invalidate();
    return outcome;
}

std::optional<ManagerChoice> OpenTemplateManager(const TemplateManagerRequest& request) {
    layout_ui::CPrintTemplateManagerDlg manager;
    manager.folder = g_baseDir;
    // An empty text means that the sheet was accepted.
    const std::string refusal = manager.SetUpForSheet(request.sheetKind, g_prinaltoMode,
                                                      request.templateFileName, request.week);
    if (!refusal.empty()) {
        CurrentHost().ShowText(refusal, "", MessageIcon::kWarning);
        return std::nullopt;
    }
    manager.SetHideDelete(request.hideDelete ? 1 : 0);
    manager.painter = request.painter;
    // The result is not looked at: whichever way the manager closes, its current name and entry
    // are what the screen gets.
    manager.DoModal(request.owner);
    ManagerChoice choice{manager.GetTemplateFileName(), std::nullopt};
    // The entry is copied, because the manager that the pointer leads into is gone when this
    // function returns.
    if (const TemplateEntry* current = manager.Manager().Current()) choice.entry = *current;
    return choice;
}

PreparedTemplate PrepareSheetPrinting(int sheetKind, int week,
                                      const std::string& templateFileName) {
    TemplateManager manager;
    manager.folder = g_baseDir;
    // The grid's size for this manager is set here by hand, before the set-up call.
    manager.defaults.days = g_daysPerCycle;
    manager.defaults.periods = g_periodsPerDay;
    PreparedTemplate prepared;
    prepared.message =
        SetUpManagerForSheet(manager, sheetKind, g_prinaltoMode, templateFileName, week);
    // On a refusal only the message is filled in, and the caller has to test it before using the
    // entry or the pages.
    if (!prepared.message.empty()) return prepared;
    layout_ui::DevicePrinter printer;
    ManagedSheet sheet;
    // From here on the kind is asked of the manager, not taken from the parameter, so that the fit
    // and both entity lists follow the kind it was set up with.
    sheet.context = SheetFitContext(manager.SheetKind(), week, {}, 1);
    sheet.selected = SelectedEntities(manager.SheetKind());
    sheet.registered = RegisteredEntities(manager.SheetKind());
    return PrepareTemplateForPrinting(manager, sheet, printer);
}

}  // namespace kvr::display
