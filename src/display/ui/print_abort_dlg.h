// The small window "印刷" that a stand-alone list job shows while it runs,
// with the button that stops the job, and the abort procedure that keeps
// the program painting meanwhile.
#pragma once

#include <windows.h>

#include "framework/dialog.h"

namespace kvr::display {

class PrintAbortDlg final : public fw::Dialog {
  public:
    PrintAbortDlg();
    // Modeless, owned by no window, centred on the screen.
    bool Create();

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnCancel() override;
};

// The running job's dialog, null when there is none.
extern PrintAbortDlg* g_printAbortDlg;

// Installed on the printer context of a job: while the job has not been
// stopped it dispatches the thread's waiting messages (those for the dialog
// through it); input for any other window waits until the job ends. FALSE
// once "中 止" was pressed.
BOOL CALLBACK PrintAbortProc(HDC dc, int error);

// Blocks the program's other windows for a job and gives them back after it.
void BlockOtherWindows();
void UnblockOtherWindows();

}  // namespace kvr::display
