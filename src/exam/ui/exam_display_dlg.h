// 表示: abbreviations and display widths of class, teacher and subject names.
#pragma once

#include "exam/exam_board.h"
#include "framework/dialog.h"

namespace kvr::exam_ui {

class CExamDisplayDlg : public fw::Dialog {
  public:
    CExamDisplayDlg();
    exam::ExamDisplayOptions options;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

  private:
    void ShowWidths();
};

}  // namespace kvr::exam_ui
