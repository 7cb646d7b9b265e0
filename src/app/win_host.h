// The core's host on Windows: real message boxes and the progress dialog.
#pragma once

#include <windows.h>

#include <memory>

#include "app/progress_dlg.h"
#include "base/host.h"

namespace kvr::app {

class WinHost final : public Host {
  public:
    WinHost();
    ~WinHost() override;

    void ShowText(std::string_view text, std::string_view caption, MessageIcon icon) override;
    void ShowNumberedMessage(int number) override;
    bool AskYesNo(std::string_view text, std::string_view caption) override;
    bool AskYesNoWarning(std::string_view text, std::string_view caption) override;

    void BeginProgress(std::string_view text) override;
    void StepProgress(int done, int total) override;
    bool IsCancelRequested() override;
    void EndProgress() override;
    void ClearCancelRequest() override { cancelRequested_ = false; }

    // Asks the run in progress to stop at its next poll.
    void RequestCancel() { cancelRequested_ = true; }
    CProgressDlg* Progress() const { return progress_.get(); }

  private:
    std::unique_ptr<CProgressDlg> progress_;
    bool cancelRequested_ = false;
};

}  // namespace kvr::app
