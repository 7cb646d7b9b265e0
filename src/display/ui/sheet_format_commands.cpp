#include "display/ui/sheet_format_commands.h"

#include "data/data_paths.h"
#include "sheet/print_template_file.h"

namespace kvr::display {

SheetFormatOutcome RunSheetFormatCommand(HWND view, SheetFormatCommand command,
                                         SheetFormatRequest& request) {
    (void)view;
    switch (command) {
        case SheetFormatCommand::kTemplateManager: {
            // The chosen template as its file holds it now.
            if (request.templateFile == nullptr || request.templateFile->size() <= 4)
                return SheetFormatOutcome::kUnchanged;
            const std::string base =
                request.templateFile->substr(0, request.templateFile->size() - 4);
            const int ty = request.layout->ty;
            if (ReadPrintTemplate(g_baseDir, base, *request.layout, *request.page) != 0)
                return SheetFormatOutcome::kUnchanged;
            if (request.sheetKind >= 510 && request.sheetKind <= 515) request.layout->ty = ty;
            return SheetFormatOutcome::kChanged;
        }
        case SheetFormatCommand::kPrint:
            return SheetFormatOutcome::kPrint;
        default:
            return SheetFormatOutcome::kUnchanged;
    }
}

}  // namespace kvr::display
