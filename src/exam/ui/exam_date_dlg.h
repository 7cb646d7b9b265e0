// 試験日設定: the label of an exam slot, at most 8 bytes.
#pragma once

#include <string>

#include "framework/dialog.h"
#include "framework/edit_box.h"

namespace kvr::exam_ui {

class CExamDateDlg : public fw::Dialog {
  public:
    CExamDateDlg();
    std::string label;  // preset before, typed after DoModal

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    fw::EditBox edit_;
};

}  // namespace kvr::exam_ui
