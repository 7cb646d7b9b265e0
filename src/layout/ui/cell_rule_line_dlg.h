// The border picker of the print-content editor ("罫線"): one style for a
// border of the edited block, or for every border of its direction.
#pragma once

#include "framework/dialog.h"

namespace kvr::layout_ui {

class CCellRuleLineDlg : public fw::Dialog {
  public:
    explicit CCellRuleLineDlg(bool horizontal);

    // 1 基準通り, 2 罫線なし, 3 実線, 4 点線, 5 太線, 6 二重線.
    int Style() const { return style_; }
    bool Bulk() const { return bulk_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    bool horizontal_;
    int style_ = 1;
    bool bulk_ = false;
};

}  // namespace kvr::layout_ui
