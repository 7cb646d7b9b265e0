/*
 * Shows a modeless progress window and stands in for modality by disabling the owner itself.
 * Create disables the owner, and DestroyWindow or a failed Create enables it again. Range, step
 * and position are kept in members, so a range set before Create is applied when the dialog is
 * initialised.
 */
#include "app/progress_dlg.h"

#include "base/progress_meter.h"
#include "framework/message_pump.h"
#include "framework/progress_bar.h"
#include "framework/top_level_window.h"
#include "framework/window_text.h"
#include "framework/window_tree.h"
#include "kvr2014_ids.h"

namespace kvr::app {

CProgressDlg::CProgressDlg(int captionId)
    : fw::Dialog(IDD_PROGRESS),
      captionId_(captionId != 0 ? captionId : IDS_PROGRESS_CAPTION_DEFAULT) {}

// Goes through this class's DestroyWindow, so the owner is not left disabled.
CProgressDlg::~CProgressDlg() {
    if (hwnd() != nullptr) DestroyWindow();
}

int CProgressDlg::Create(HWND parent) {
    // The top-level window above parent, as a dialog's owner always is.
    owner_ = parent != nullptr ? fw::TopLevelWindow(parent) : nullptr;
    // An owner that was already disabled is left alone and not enabled at the end, since whoever
    // disabled it still counts on that.
    if (owner_ && owner_.IsEnabled()) {
        owner_.Enable(false);
        ownerDisabled_ = 1;
    }
    if (!CreateModeless(parent)) {
        if (ownerDisabled_) owner_.Enable(true);
        ownerDisabled_ = 0;
        return 0;
    }
    return 1;
}

bool CProgressDlg::OnInitDialog() {
    const fw::ProgressBar bar(Item(IDC_PROGRESS_BAR));
    bar.SetRange(lower_, upper_);
    bar.SetStep(step_);
    bar.SetPosition(lower_);
    position_ = lower_;
    SetText(fw::LoadStringSjis(Instance(), static_cast<UINT>(captionId_)));
    return true;
}

void CProgressDlg::SetRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    if (hwnd() != nullptr) fw::ProgressBar(Item(IDC_PROGRESS_BAR)).SetRange(lower, upper);
}

int CProgressDlg::SetPos(int position) {
    // Handlers run by the pump may move the bar or destroy the window, so the old position and
    // hwnd() are read only afterwards.
    fw::PumpWaitingMessages();
    const int previous = position_;
    position_ = position;
    if (hwnd() != nullptr) {
        fw::ProgressBar(Item(IDC_PROGRESS_BAR)).SetPosition(position);
        UpdatePercent();
    }
    return previous;
}

int CProgressDlg::StepIt() {
    return SetPos(position_ + step_);
}

void CProgressDlg::SetStatus(std::string_view sjis) {
    SetItemText(IDC_PROGRESS_STATUS, sjis);
}

void CProgressDlg::UpdatePercent() {
    const std::string text = RangePercentText(position_, lower_, upper_);
    // Writes only a changed text, which spares the label a repaint at every small step.
    if (ItemText(IDC_PROGRESS_PERCENT) != text) SetItemText(IDC_PROGRESS_PERCENT, text);
}

bool CProgressDlg::DestroyWindow() {
    // The owner is enabled before this window goes; Windows would otherwise activate some other
    // window in place of a disabled one.
    if (ownerDisabled_ && owner_.IsAlive()) owner_.Enable(true);
    ownerDisabled_ = 0;
    return fw::Dialog::DestroyWindow();
}

}  // namespace kvr::app
