// "表示変更": how many characters of a name a list screen shows and whether
// it shows abbreviations. The caller sets both values, runs the dialog and
// takes them back; only 実行 changes them.
#pragma once

#include <windows.h>

#include "display/display_change.h"
#include "framework/combo_box.h"
#include "framework/dialog.h"

namespace kvr::display_ui {

class CDisplayChangeDlg : public fw::Dialog {
  public:
    CDisplayChangeDlg();

    // The values before DoModal and after it: 取消 and Esc keep what the
    // caller gave, whatever was spun or typed meanwhile.
    DisplayChange values;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void OnOK() override;

  private:
    bool AbbreviationShown() const;
    void ShowWidth(int width);

    fw::ComboBox abbreviation_;
};

}  // namespace kvr::display_ui
