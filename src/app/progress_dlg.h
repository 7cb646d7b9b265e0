// The general progress dialog: a progress bar, its percentage and a status
// line. Its owner stays disabled while it shows; moving the bar lets waiting
// messages through first, so the screen stays alive during a run.
#pragma once

#include <windows.h>

#include <string_view>

#include "framework/dialog.h"

namespace kvr::app {

class CProgressDlg : public fw::Dialog {
  public:
    // captionId 0 takes the default caption "しばらくお待ちください".
    explicit CProgressDlg(int captionId = 0);
    ~CProgressDlg() override;

    // 1, or 0 when the dialog cannot be made (the owner is then enabled again).
    int Create(HWND parent);
    void SetRange(int lower, int upper);
    // Both return the previous position.
    int SetPos(int position);
    int StepIt();
    void SetStatus(std::string_view sjis);
    // Enables the owner again when this dialog disabled it, then goes.
    bool DestroyWindow();

    int Position() const { return position_; }

  protected:
    bool OnInitDialog() override;
    // Neither Enter nor Esc closes it while a run goes on.
    void OnOK() override {}
    void OnCancel() override {}

  private:
    void UpdatePercent();

    int lower_ = 0;
    int upper_ = 100;
    int step_ = 1;
    int position_ = 0;
    int captionId_;
    fw::WindowRef owner_;
    int ownerDisabled_ = 0;
};

}  // namespace kvr::app
