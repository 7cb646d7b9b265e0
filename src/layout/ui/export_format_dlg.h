// "ファイル形式選択": a timetable exported as CSV (0) or XML (1).
#pragma once

#include "framework/dialog.h"

namespace kvr::layout_ui {

class CExportFormatDlg : public fw::Dialog {
  public:
    CExportFormatDlg();
    // Set before DoModal (the sheet screens offer CSV); the choice on IDOK.
    int format = -1;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
};

}  // namespace kvr::layout_ui
