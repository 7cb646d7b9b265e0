// 条件設定: the four supervision conditions and their two numbers.
#pragma once

#include "exam/supervision_conditions.h"
#include "exam/ui/exam_dialog.h"

namespace kvr::exam_ui {

class CSupervisionConditionDlg : public CExamDialog {
  public:
    CSupervisionConditionDlg();
    exam::SupervisionConditions conditions;

  protected:
    bool Init() override;
    bool Confirm() override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

  private:
    void ShowNumbers();
};

}  // namespace kvr::exam_ui
