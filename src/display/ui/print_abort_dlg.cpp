#include "display/ui/print_abort_dlg.h"

#include "app/window_layout.h"
#include "display/list_output.h"
#include "framework/job_message_gate.h"
#include "printing_ids.h"

namespace kvr::display {

PrintAbortDlg* g_printAbortDlg = nullptr;

namespace {

// The thread's other windows while a job runs: their closes and commands
// run after the job, not inside it.
fw::JobMessageGate g_gate;

HWND AbortDialogWindow() {
    return g_printAbortDlg != nullptr ? g_printAbortDlg->hwnd() : nullptr;
}

}  // namespace

PrintAbortDlg::PrintAbortDlg() : Dialog(IDD_PRINT_ABORT) {}

bool PrintAbortDlg::Create() {
    return CreateModeless(nullptr);
}

bool PrintAbortDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    return true;
}

bool PrintAbortDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_PRINT_ABORT_STOP && code == BN_CLICKED) {
        g_printAborted = 1;
        OnCancel();
        return true;
    }
    return Dialog::OnCommand(id, code, control);
}

// Esc hides the window like the button; only the button stops the job.
void PrintAbortDlg::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CALLBACK PrintAbortProc(HDC, int) {
    g_gate.PumpWaiting(AbortDialogWindow(), [] { return g_printAborted == 0; });
    return g_printAborted == 0 ? TRUE : FALSE;
}

void BlockOtherWindows() {
    g_gate.Block(AbortDialogWindow());
}

void UnblockOtherWindows() {
    g_gate.Unblock();
}

}  // namespace kvr::display
