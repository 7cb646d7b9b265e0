// The rule-line style dialog: one button per kind of line of a sheet, each
// click stepping that line's style on. The owner hears of every click at
// once, so that its sheet shows the change while the dialog is still open.
#pragma once

#include <windows.h>

#include <functional>

#include "framework/dialog.h"
#include "sheet/rule_style_rows.h"

namespace kvr::ui {

class CRuleLineStyleDlg : public fw::Dialog {
  public:
    // mode: 0 all nine lines, 1 without the item lines (per-entity sheets),
    // 2 without the item-kind line. styles is edited in place; changed runs
    // after every click.
    CRuleLineStyleDlg(RuleLineStyles& styles, int mode, std::function<void()> changed);
    bool GetChanged() const { return styles_.Changed(); }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    int KeiOf(int buttonId) const;
    void DrawSample(const DRAWITEMSTRUCT& item) const;

    RuleLineStyles& styles_;
    int mode_;
    std::function<void()> changed_;
};

}  // namespace kvr::ui
