/*
 * Routes a screen's print and preview commands to one view and document name. The handlers capture
 * this object and it holds the view by reference, so both must outlive the commands' use.
 */
#include "display/ui/print_commands.h"

#include <utility>

#include "app/print_outcome.h"

namespace kvr::display {

PrintCommands::PrintCommands(fw::CommandTarget& target, fw::Printable& view, HWND frame,
                             std::wstring documentName)
    : view_(view), frame_(frame), documentName_(std::move(documentName)) {
    target.OnCommandId(kPrintCommand, [this] { Print(); });
    target.OnCommandId(kPrintPreviewCommand, [this] { Preview(); });
}

fw::PrintResult PrintCommands::Print() {
    return app::TellUnprinted(fw::RunPrintJob(view_, frame_, documentName_.c_str(), true));
}

fw::PrintResult PrintCommands::Preview() {
    // A second command leaves the open preview alone and reports success.
    if (preview_.IsOpen()) return fw::PrintResult::kPrinted;
    return app::OpenPreview(preview_, frame_, view_, documentName_.c_str());
}

}  // namespace kvr::display
