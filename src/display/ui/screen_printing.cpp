/*
 * Starts a print run or opens a preview for a view, handing over the view's top-level window
 * instead of the view itself.
 */
#include "display/ui/screen_printing.h"

#include "app/print_outcome.h"
#include "framework/top_level_window.h"

namespace kvr::display {

void PrintScreen(HWND view, fw::Printable& printer, const wchar_t* documentName) {
    const fw::PrintResult result =
        fw::RunPrintJob(printer, fw::TopLevelWindow(view), documentName, true);
    // The result is passed on whatever it is; TellUnprinted decides from it what to say.
    app::TellUnprinted(result);
}

void PreviewScreen(HWND view, fw::PrintPreview& preview, fw::Printable& printer,
                   const wchar_t* documentName, fw::PrintQuestion* question) {
    if (preview.IsOpen()) return;
    app::OpenPreview(preview, fw::TopLevelWindow(view), printer, documentName, question);
}

}  // namespace kvr::display
