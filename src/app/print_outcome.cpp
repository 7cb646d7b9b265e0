/*
 * Shows one message for either result that leaves no print, and hands the same function to the
 * preview so that printing started there is reported alike.
 */
#include "app/print_outcome.h"

#include "app/show_message.h"

namespace kvr::app {

fw::PrintResult TellUnprinted(fw::PrintResult result) {
    if (result == fw::PrintResult::kNoPrinter || result == fw::PrintResult::kFailed)
        ShowMessage(kMsgPrinterUnavailable);
    return result;
}

fw::PrintResult OpenPreview(fw::PrintPreview& preview, HWND frame, fw::Printable& view,
                            const wchar_t* documentName, fw::PrintQuestion* question) {
    preview.TellPrintsTo(TellUnprinted);
    return TellUnprinted(preview.Open(frame, view, documentName, question));
}

}  // namespace kvr::app
