// 印刷 and 印刷ﾌﾟﾚﾋﾞｭｰ of the events screen: which of the three forms.
#pragma once

#include "framework/buttons.h"
#include "framework/dialog.h"

namespace kvr::calendar_ui {

class CEventPrintSelectDlg : public fw::Dialog {
  public:
    // preview: the preview's dialog; kind 0 annual, 1 monthly, 2 event table.
    CEventPrintSelectDlg(bool preview, int kind);
    int Kind() const { return kind_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    int kind_;
    fw::CheckBox radios_[3];
};

}  // namespace kvr::calendar_ui
