// 条件設定: the four supervision conditions and their two numbers.
#pragma once

#include "exam/supervision_conditions.h"
#include "framework/dialog.h"

namespace kvr::exam_ui {

class CSupervisionConditionDlg : public fw::Dialog {
  public:
    CSupervisionConditionDlg();
    exam::SupervisionConditions conditions;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

  private:
    void ShowNumbers();
};

}  // namespace kvr::exam_ui
