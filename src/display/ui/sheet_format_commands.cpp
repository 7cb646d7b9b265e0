/*
 * Carries out a display screen's format, template, print and preview commands on the layout, page
 * and template file name that the screen lends through pointers. RunSheetFormatCommand opens the
 * format dialog or the template manager, or prepares the template with no dialog, and puts the
 * result into those records. The outcome it returns tells the screen whether to leave things,
 * repaint or show its pages. Whichever way a template comes in, a Prinalto sheet gets its own ty
 * back afterwards.
 */
#include "display/ui/sheet_format_commands.h"

#include <optional>
#include <string>

#include "base/host.h"
#include "base/screen_types.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "display/entity_sheet_kinds.h"
#include "display/format_opening.h"
#include "display/ui/sheet_page_drawing.h"
#include "display/ui/sheet_print_dialogs.h"
#include "framework/gdi_canvas.h"
#include "sheet/print_template_file.h"

namespace kvr::display {
namespace {

// A range test on the enumerators, so it relies on the Prinalto kinds standing together between
// these two in the enumeration.
bool IsPrinaltoAllSheet(int kind) {
    return kind >= SCREEN_PRINALTO_ALL_CLASSES_H && kind <= SCREEN_PRINALTO_ALL_ROOMS_V;
}

// The template the file holds now, after a dialog wrote it. A Prinalto
// screen keeps its own direction.
bool ReloadTemplate(SheetFormatRequest& request) {
    // The last four characters are cut off as the extension: "KVRPRN1-004.DAT" is read as
    // "KVRPRN1-004". A name of four characters or fewer would leave no base and is refused.
    if (request.templateFile == nullptr || request.templateFile->size() <= 4) return false;
    const std::string base = request.templateFile->substr(0, request.templateFile->size() - 4);
    // Kept before the read, which fills the same layout record.
    const int ty = request.layout->ty;
    if (ReadPrintTemplate(g_baseDir, base, *request.layout, *request.page) != 0) return false;
    if (IsPrinaltoAllSheet(request.sheetKind)) request.layout->ty = ty;
    return true;
}

// A template the manager made ready. A Prinalto screen keeps its own
// direction.
void TakeTemplate(SheetFormatRequest& request, const TemplateEntry& entry) {
    // Kept first, because the whole layout record is overwritten by the entry's on the next step.
    const int ty = request.layout->ty;
    *request.layout = entry.layout;
    *request.page = entry.page;
    if (IsPrinaltoAllSheet(request.sheetKind)) request.layout->ty = ty;
}

// The manager's pages are the screen's own printed pages.
layout_ui::SheetPagePainter PagePainter(int entityKind) {
    // entityKind is captured by value, so the painter does not depend on the request once it has
    // been handed to the manager. The sheet kind, in contrast, comes from the caller on each page.
    return [entityKind](Canvas& canvas, const SheetLayoutRec& layout, const PageSetupRec& page,
                        int week, int pageNumber, int sheetKind) {
        // The page routines need a device context, which only the GDI canvas can give; on another
        // canvas nothing is drawn.
        auto* gdi = dynamic_cast<fw::GdiCanvas*>(&canvas);
        if (gdi == nullptr) return;
        // A kind found in the entity sheet table is drawn as a one-entity sheet and needs no
        // entityKind; other kinds go to the general page routine.
        if (FindEntitySheetKind(sheetKind) != nullptr)
            DrawEntitySheetPageOnDc(gdi->dc(), layout, page, week, pageNumber, sheetKind);
        else
            DrawSheetPageOnDc(gdi->dc(), layout, page, week, pageNumber, sheetKind, entityKind);
    };
}

}  // namespace

SheetFormatOutcome RunSheetFormatCommand(HWND view, SheetFormatCommand command,
                                         SheetFormatRequest& request) {
    // All three pointers are needed, since the cases below dereference them without testing again.
    if (request.templateFile == nullptr || request.layout == nullptr || request.page == nullptr)
        return SheetFormatOutcome::kUnchanged;
    switch (command) {
        case SheetFormatCommand::kFormat:
        case SheetFormatCommand::kPrinaltoFormat: {
            SheetPrintRequest format;
            format.opening = {command == SheetFormatCommand::kPrinaltoFormat,
                              FindEntitySheetKind(request.sheetKind) == nullptr,
                              request.comparison};
            format.owner = view;
            format.sheetKind = request.sheetKind;
            format.week = request.week;
            format.weekMode = g_weekMode;
            format.templateFileName = *request.templateFile;
            format.layout = request.layout;
            format.page = request.page;
            const SheetPrintOutcome outcome = OpenSheetPrintFormat(format);
            // A newly saved template is taken whatever button closed the dialog, so this comes
            // before the test for IDOK. The name arrives without its extension, and ".DAT" is
            // added before ReloadTemplate, which cuts it off again to find the file.
            if (!outcome.newTemplateName.empty()) {
                *request.templateFile = outcome.newTemplateName + ".DAT";
                ReloadTemplate(request);
                return SheetFormatOutcome::kChanged;
            }
            // No reload here: OpenSheetPrintFormat has already closed its draft into the layout
            // and page.
            return outcome.result == IDOK ? SheetFormatOutcome::kChanged
                                          : SheetFormatOutcome::kUnchanged;
        }
        case SheetFormatCommand::kTemplateManager:
        case SheetFormatCommand::kPrint: {
            TemplateManagerRequest manager;
            manager.owner = view;
            manager.sheetKind = request.sheetKind;
            manager.week = request.week;
            manager.templateFileName = *request.templateFile;
            // The one difference between the two commands; the manager is otherwise set up alike.
            manager.hideDelete = command == SheetFormatCommand::kPrint;
            manager.painter = PagePainter(request.entityKind);
            const std::optional<ManagerChoice> chosen = OpenTemplateManager(manager);
            // None means that the manager refused the sheet and has already shown why.
            if (!chosen) return SheetFormatOutcome::kUnchanged;
            // An empty name leaves the screen's template name as it was.
            if (!chosen->fileName.empty()) *request.templateFile = chosen->fileName;
            if (!chosen->entry) return SheetFormatOutcome::kUnchanged;
            // The template as the manager last held it (an automatic one
            // computed for the chosen entities), not the file read again.
            TakeTemplate(request, *chosen->entry);
            return SheetFormatOutcome::kChanged;
        }
        case SheetFormatCommand::kPreview: {
            // The manager unshown: an automatic template is computed for the
            // chosen entities before the pages are shown.
            const PreparedTemplate prepared =
                PrepareSheetPrinting(request.sheetKind, request.week, *request.templateFile);
            if (!prepared.message.empty()) {
                CurrentHost().ShowText(prepared.message, "", MessageIcon::kInformation);
                return SheetFormatOutcome::kUnchanged;
            }
            // Only an automatic template is computed afresh; another shows
            // as the screen holds it.
            if (prepared.pages > 0 && prepared.entry.page.type == TEMPLATE_TYPE_AUTO)
                TakeTemplate(request, prepared.entry);
            // Returned also when the template was not replaced: the screen then shows its pages
            // from the layout it holds.
            return SheetFormatOutcome::kShowPages;
        }
    }
    return SheetFormatOutcome::kUnchanged;
}

}  // namespace kvr::display
