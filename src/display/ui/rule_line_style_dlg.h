// The rule-line style dialog: one button per kind of line of a sheet, each
// click stepping that line's style on. The owner hears of every click at
// once, so that its sheet shows the change while the dialog is still open.
#pragma once

#include <windows.h>

#include "base/window_messages.h"
#include "framework/dialog.h"
#include "sheet/rule_style_rows.h"

namespace kvr::ui {

class CRuleLineStyleDlg : public fw::Dialog {
  public:
    // mode: 0 all nine lines, 1 without the item lines (per-entity sheets),
    // 2 without the item-kind line. styles is edited in place.
    CRuleLineStyleDlg(HWND owner, RuleLineStyles& styles, int mode);
    bool GetChanged() const { return styles_.Changed(); }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    int KeiOf(int buttonId) const;
    void DrawSample(const DRAWITEMSTRUCT& item) const;

    HWND owner_;
    RuleLineStyles& styles_;
    int mode_;
};

}  // namespace kvr::ui
