#include "display/ui/screen_printing.h"

#include "app/show_message.h"

namespace kvr::display {

void PrintScreen(HWND view, fw::Printable& printer, const wchar_t* documentName) {
    const fw::PrintResult result =
        fw::RunPrintJob(printer, GetAncestor(view, GA_ROOT), documentName, true);
    if (result == fw::PrintResult::kNoPrinter) app::ShowMessage(app::kMsgPrinterUnavailable);
}

void PreviewScreen(HWND view, fw::PrintPreview& preview, fw::Printable& printer,
                   const wchar_t* documentName) {
    if (preview.IsOpen()) return;
    const fw::PrintResult result = preview.Open(GetAncestor(view, GA_ROOT), printer, documentName);
    if (result == fw::PrintResult::kNoPrinter) app::ShowMessage(app::kMsgPrinterUnavailable);
}

}  // namespace kvr::display
