// "ファイリングの種類選択": a filed sheet separated by commas (0) or by
// blanks (1).
#pragma once

#include "framework/dialog.h"

namespace kvr::layout_ui {

class CFilingTypeDlg : public fw::Dialog {
  public:
    explicit CFilingTypeDlg(int type);
    // Each click stores its choice, so a cancelled dialog keeps the last.
    int type = 0;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
};

}  // namespace kvr::layout_ui
