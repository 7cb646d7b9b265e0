// The application's printer: its set-up command and the hand-over from the
// screens that choose a paper of their own.
#include "app/kvr_app.h"
#include "app/main_frame.h"
#include "app/show_message.h"
#include "framework/printer.h"
#include "kvr2014_ids.h"

namespace kvr::app {

void CKvrv8App::RegisterPrinterCommands() {
    OnCommandId(ID_FILE_PRINT_SETUP, [] {
        fw::Printer& printer = fw::ApplicationPrinter();
        if (!printer.EnsureDefaults()) {
            ShowMessage(kMsgPrinterUnavailable);
            return;
        }
        printer.Setup(g_mainFrame != nullptr ? g_mainFrame->hwnd() : nullptr);
    });
}

void CKvrv8App::UsePrinter(HGLOBAL names, HGLOBAL mode) {
    fw::ApplicationPrinter().Use(names, mode);
}

}  // namespace kvr::app
