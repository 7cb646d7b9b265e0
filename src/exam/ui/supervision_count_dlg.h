// 実績・年間監督数変更: a teacher's exam supervisions done and its annual number.
#pragma once

#include <string>

#include "exam/ui/exam_dialog.h"
#include "framework/edit_box.h"

namespace kvr::exam_ui {

class CSupervisionCountDlg : public CExamDialog {
  public:
    CSupervisionCountDlg(int results, int annual);
    // The two boxes' texts after OK.
    std::string results;
    std::string annual;

  protected:
    bool Init() override;
    bool Confirm() override;

  private:
    fw::EditBox resultsBox_;
    fw::EditBox annualBox_;
};

}  // namespace kvr::exam_ui
