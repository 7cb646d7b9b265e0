// The core's host while data files are read or written: the file progress
// window over the frame with its phase, and system-modal messages without
// owner, the progress window hidden while one is shown.
#pragma once

#include <windows.h>

#include <memory>

#include "app/file_progress_dlg.h"
#include "base/host.h"

namespace kvr::app {

class FileProgressHost final : public Host {
  public:
    FileProgressHost(HWND frame, int phase, int total);
    ~FileProgressHost() override;

    void ShowText(std::string_view text, std::string_view caption, MessageIcon icon) override;
    void ShowNumberedMessage(int number) override;
    bool AskYesNo(std::string_view text, std::string_view caption) override;
    void BeginProgress(std::string_view text) override;
    void StepProgress(int done, int total) override;
    bool IsCancelRequested() override { return false; }
    void EndProgress() override;

    CFileProgressDlg* Progress() const { return progress_.get(); }

  private:
    void ShowProgress(bool show);

    HWND frame_;
    int phase_;
    int total_;
    std::unique_ptr<CFileProgressDlg> progress_;
};

}  // namespace kvr::app
