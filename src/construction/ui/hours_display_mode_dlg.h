// "表示モード設定" (dialog 212) of the hours list: how wide the subject and
// class names are and whether abbreviations stand for them. The caller
// reads the values back whatever the dialog ended with: the lengths as the
// arrows left them, the check boxes only when 終了 was pressed.
#pragma once

#include <windows.h>

#include "framework/dialog.h"
#include "hours/hours_list.h"

namespace kvr::ui {

class CHoursDisplayModeDlg final : public fw::Dialog {
  public:
    CHoursDisplayModeDlg();

    HoursListSettings settings;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void OnCancel() override { EndDialog(IDCANCEL); }

  private:
    void ShowLengths();
};

}  // namespace kvr::ui
