// The host of the creation console's runs: the engine asks it at every
// piece whether to stop; it answers from the dialogs' stop requests, lets
// the window's queue run about every 20 ms so that the stop buttons work,
// and has the console repaint what changed at most every 50 ms.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "app/win_host.h"
#include "base/host.h"

namespace kvr::ui {

class ConsoleHost final : public Host {
  public:
    static constexpr ULONGLONG kDrainMs = 20;
    static constexpr ULONGLONG kRepaintMs = 50;

    // repaint runs while a run goes on, at the bounded rate.
    explicit ConsoleHost(std::function<void()> repaint);

    void ShowText(std::string_view text, std::string_view caption, MessageIcon icon) override;
    void ShowNumberedMessage(int number) override;
    bool AskYesNo(std::string_view text, std::string_view caption) override;
    bool AskYesNoWarning(std::string_view text, std::string_view caption) override;
    // Progress of the file writes goes to the progress window; that of the
    // runs becomes the console's "(%4d /%4d)" label.
    void BeginProgress(std::string_view text) override;
    void StepProgress(int done, int total) override;
    bool IsCancelRequested() override;
    void EndProgress() override;
    void ClearCancelRequest() override;

    void RequestCancel() { cancelRequested_ = true; }
    bool CancelRequested() const { return cancelRequested_; }
    // Runs of the console (not file writes) report their steps as a label.
    void SetRunning(bool running);
    const std::string& Label() const { return label_; }
    int Repaints() const { return repaints_; }

  private:
    app::WinHost windows_;
    std::function<void()> repaint_;
    std::string label_;
    bool cancelRequested_ = false;
    bool running_ = false;
    ULONGLONG lastDrain_ = 0;
    ULONGLONG lastRepaint_ = 0;
    int repaints_ = 0;
};

}  // namespace kvr::ui
