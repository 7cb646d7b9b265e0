#include "app/progress_dlg.h"

#include <commctrl.h>

#include "base/progress_meter.h"
#include "framework/message_pump.h"
#include "framework/window_text.h"
#include "kvr2014_ids.h"

namespace kvr::app {

CProgressDlg::CProgressDlg(int captionId)
    : fw::Dialog(IDD_PROGRESS),
      captionId_(captionId != 0 ? captionId : IDS_PROGRESS_CAPTION_DEFAULT) {}

CProgressDlg::~CProgressDlg() {
    if (hwnd() != nullptr) DestroyWindow();
}

int CProgressDlg::Create(HWND parent) {
    // The top-level window above parent, as a dialog's owner always is.
    owner_ = parent != nullptr ? GetAncestor(parent, GA_ROOT) : nullptr;
    if (owner_ != nullptr && IsWindowEnabled(owner_)) {
        EnableWindow(owner_, FALSE);
        ownerDisabled_ = 1;
    }
    if (!CreateModeless(parent)) {
        if (ownerDisabled_) EnableWindow(owner_, TRUE);
        ownerDisabled_ = 0;
        return 0;
    }
    return 1;
}

bool CProgressDlg::OnInitDialog() {
    HWND bar = Item(IDC_PROGRESS_BAR);
    SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(lower_), static_cast<LPARAM>(upper_));
    SendMessageW(bar, PBM_SETSTEP, static_cast<WPARAM>(step_), 0);
    SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(lower_), 0);
    position_ = lower_;
    SetText(fw::LoadStringSjis(Instance(), static_cast<UINT>(captionId_)));
    return true;
}

void CProgressDlg::SetRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    if (hwnd() != nullptr)
        SendMessageW(Item(IDC_PROGRESS_BAR), PBM_SETRANGE32, static_cast<WPARAM>(lower),
                     static_cast<LPARAM>(upper));
}

int CProgressDlg::SetPos(int position) {
    fw::PumpWaitingMessages();
    const int previous = position_;
    position_ = position;
    if (hwnd() != nullptr) {
        SendMessageW(Item(IDC_PROGRESS_BAR), PBM_SETPOS, static_cast<WPARAM>(position), 0);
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
    if (ItemText(IDC_PROGRESS_PERCENT) != text) SetItemText(IDC_PROGRESS_PERCENT, text);
}

bool CProgressDlg::DestroyWindow() {
    if (ownerDisabled_ && owner_ != nullptr && IsWindow(owner_)) EnableWindow(owner_, TRUE);
    ownerDisabled_ = 0;
    return fw::Dialog::DestroyWindow();
}

}  // namespace kvr::app
