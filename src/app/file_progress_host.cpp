/*
 * Connects the core's progress and message calls to one progress window. Beginning a run creates
 * the window, each step is sent to it, and ending the run or destroying the host removes it. With
 * no live window, steps and hiding do nothing, so messages can also be shown outside a run.
 */
#include "app/file_progress_host.h"

#include "app/message_icon_flags.h"
#include "app/show_message.h"
#include "framework/message_box.h"

namespace kvr::app {

FileProgressHost::FileProgressHost(HWND frame, int phase, int total)
    : frame_(frame), phase_(phase), total_(total) {}

FileProgressHost::~FileProgressHost() {
    EndProgress();
}

void FileProgressHost::ShowProgress(bool show) {
    if (progress_ && progress_->IsAlive()) progress_->Show(show ? SW_SHOW : SW_HIDE);
}

void FileProgressHost::ShowText(std::string_view text, std::string_view caption, MessageIcon icon) {
    ShowProgress(false);
    fw::MessageBoxSjis(nullptr, text, caption, MB_OK | MB_SYSTEMMODAL | MessageIconFlags(icon));
    ShowProgress(true);
}

void FileProgressHost::ShowNumberedMessage(int number) {
    ShowProgress(false);
    ShowMessage(number);
    ShowProgress(true);
}

bool FileProgressHost::AskYesNo(std::string_view text, std::string_view caption) {
    ShowProgress(false);
    const bool yes = fw::MessageBoxSjis(nullptr, text, caption,
                                        MB_YESNO | MB_SYSTEMMODAL | MB_ICONQUESTION) == IDYES;
    ShowProgress(true);
    return yes;
}

// Any earlier window is ended first, so a second call starts again from zero. The text passed in
// is unused; the phase given to the constructor chooses the wording.
void FileProgressHost::BeginProgress(std::string_view) {
    EndProgress();
    auto progress = std::make_unique<CFileProgressDlg>(frame_);
    progress->SetPhase(phase_);
    progress->SetTotal(total_);
    // On failure progress_ stays empty and the run goes on without a progress display.
    if (!progress->Create()) return;
    progress->Show();
    progress->UpdateNow();
    progress_ = std::move(progress);
}

// The total passed here is ignored; the bar measures against the one given to the constructor.
void FileProgressHost::StepProgress(int done, int) {
    if (!progress_ || !progress_->IsAlive()) return;
    progress_->Send(WM_USER_PROGRESS_STEP, static_cast<WPARAM>(done));
    progress_->UpdateNow();
}

void FileProgressHost::EndProgress() {
    if (progress_ && progress_->IsAlive()) progress_->DestroyWindow();
    progress_.reset();
}

}  // namespace kvr::app
