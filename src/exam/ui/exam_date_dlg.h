// 試験日設定: the label of an exam slot, at most 8 bytes.
#pragma once

#include <string>

#include "exam/ui/exam_dialog.h"
#include "framework/edit_box.h"

namespace kvr::exam_ui {

class CExamDateDlg : public CExamDialog {
  public:
    CExamDateDlg();
    std::string label;  // preset before, typed after DoModal

  protected:
    bool Init() override;
    bool Confirm() override;

  private:
    fw::EditBox edit_;
};

}  // namespace kvr::exam_ui
