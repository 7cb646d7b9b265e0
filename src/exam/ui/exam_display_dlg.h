// 表示: abbreviations and display widths of class, teacher and subject names.
#pragma once

#include "exam/exam_board.h"
#include "exam/ui/exam_dialog.h"

namespace kvr::exam_ui {

class CExamDisplayDlg : public CExamDialog {
  public:
    CExamDisplayDlg();
    exam::ExamDisplayOptions options;

  protected:
    bool Init() override;
    bool Confirm() override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

  private:
    void ShowWidths();
};

}  // namespace kvr::exam_ui
