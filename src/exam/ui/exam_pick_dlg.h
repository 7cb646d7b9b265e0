// 選択: one subject name, class or teacher, by its table position.
#pragma once

#include "exam/ui/exam_dialog.h"
#include "framework/list_box.h"

namespace kvr::exam_ui {

class CExamPickDlg : public CExamDialog {
  public:
    explicit CExamPickDlg(int kind);
    int kind;
    int picked = 0;  // 0-based table position after OK

  protected:
    bool Init() override;
    bool Confirm() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    fw::ListBox list_;
};

}  // namespace kvr::exam_ui
