/*
 * Answers the core's messages and questions with message boxes and shows its progress in a dialog.
 * A run calls BeginProgress, then steps and polls for cancelling, then EndProgress; the poll also
 * pumps waiting messages, which lets the dialog react during the work.
 */
#include "app/win_host.h"

#include "app/message_icon_flags.h"
#include "app/show_message.h"
#include "framework/message_box.h"
#include "framework/message_pump.h"
#include "framework/window_tree.h"

namespace kvr::app {

WinHost::WinHost() = default;

WinHost::~WinHost() {
    EndProgress();
}

void WinHost::ShowText(std::string_view text, std::string_view caption, MessageIcon icon) {
    fw::MessageBoxSjis(fw::ActiveWindow(), text, caption, MB_TASKMODAL | MessageIconFlags(icon));
}

void WinHost::ShowNumberedMessage(int number) {
    ShowMessage(number);
}

bool WinHost::AskYesNo(std::string_view text, std::string_view caption) {
    return fw::MessageBoxSjis(fw::ActiveWindow(), text, caption,
                              MB_TASKMODAL | MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool WinHost::AskYesNoWarning(std::string_view text, std::string_view caption) {
    return fw::MessageBoxSjis(fw::ActiveWindow(), text, caption,
                              MB_TASKMODAL | MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

void WinHost::BeginProgress(std::string_view text) {
    // A dialog left from an earlier run is closed first, so a host has one at most.
    EndProgress();
    cancelRequested_ = false;
    auto progress = std::make_unique<CProgressDlg>();
    // On failure progress_ stays empty, and the later step and end calls do nothing; the run goes
    // on without a display.
    if (progress->Create(fw::ActiveWindow()) == 0) return;
    progress->SetStatus(text);
    progress_ = std::move(progress);
}

void WinHost::StepProgress(int done, int total) {
    if (!progress_) return;
    // A total of zero or less leaves the range as it was and just moves the position.
    if (total > 0) progress_->SetRange(0, total);
    progress_->SetPos(done);
}

bool WinHost::IsCancelRequested() {
    fw::PumpWaitingMessages();
    return cancelRequested_;
}

void WinHost::EndProgress() {
    if (!progress_) return;
    progress_->DestroyWindow();
    progress_.reset();
}

}  // namespace kvr::app
