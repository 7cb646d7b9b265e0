#include "display/ui/screen_printing.h"

#include "app/show_message.h"
#include "framework/top_level_window.h"

namespace kvr::display {

void PrintScreen(HWND view, fw::Printable& printer, const wchar_t* documentName) {
    const fw::PrintResult result =
        fw::RunPrintJob(printer, fw::TopLevelWindow(view), documentName, true);
    if (result == fw::PrintResult::kNoPrinter) app::ShowMessage(app::kMsgPrinterUnavailable);
}

void PreviewScreen(HWND view, fw::PrintPreview& preview, fw::Printable& printer,
                   const wchar_t* documentName, fw::PrintQuestion* question) {
    if (preview.IsOpen()) return;
    const fw::PrintResult result =
        preview.Open(fw::TopLevelWindow(view), printer, documentName, question);
    if (result == fw::PrintResult::kNoPrinter) app::ShowMessage(app::kMsgPrinterUnavailable);
}

}  // namespace kvr::display
