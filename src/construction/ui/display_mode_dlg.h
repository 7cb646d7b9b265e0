// "表示モード設定" (dialog 307): how a construction board's sheet looks, the
// widths, the name forms, the number of cell lines and the item of each
// line. It edits a copy of the board's layout; the board takes the copy
// back when the dialog ends with IDOK.
#pragma once

#include <windows.h>

#include "base/sheet_layout_rec.h"
#include "display/display_mode_edit.h"
#include "framework/combo_box.h"
#include "framework/dialog.h"

namespace kvr::ui {

class CDisplayModeDlg final : public fw::Dialog {
  public:
    CDisplayModeDlg();

    // Before DoModal: the layout to edit, the mode (1 lets the headings be
    // edited) and the item the item buttons never offer.
    void SetLayout(const SheetLayoutRec& layout, int mode, int skippedItem);
    SheetLayoutRec Result() const { return edit_.Result(); }
    const DisplayModeEdit& Edit() const { return edit_; }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void OnCancel() override { EndDialog(IDCANCEL); }

  private:
    void ShowItems();
    void ShowWidths();
    void Finish();

    DisplayModeEdit edit_;
    fw::ComboBox headingForm_;
    fw::ComboBox contentForm_;
};

}  // namespace kvr::ui
