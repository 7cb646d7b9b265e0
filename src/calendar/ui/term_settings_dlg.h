// 学期設定: the three terms' six dates, changed only through the pop-up
// calendar beside each date that may move.
#pragma once

#include <windows.h>

#include "calendar/term_settings.h"
#include "framework/dialog.h"

namespace kvr::calendar_ui {

class CTermSettingsDlg : public fw::Dialog {
  public:
    CTermSettingsDlg();

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override {}
    void OnCancel() override;

  private:
    void ShowDates();
    void Pick(int slot);

    TermSettings terms_;
};

}  // namespace kvr::calendar_ui
