// "ソート項目": asks which key a master-data list is to be sorted by. The
// choice is confirmed; No keeps the dialog's answer at no key.
#pragma once

#include <windows.h>

#include "app_rules/code_list_table.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::app {

class CSortItemsDlg : public fw::Dialog {
  public:
    // listKind: the caller's screen type (206 classes, 208 teachers, 209
    // subjects, 605 students, 701 free-teacher search).
    explicit CSortItemsDlg(int listKind);

    // The chosen key row, or -1: read after DoModal.
    int result = -1;

    const CSortItemListTable& Table() const { return table_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void Layout();
    void PlaceButtons();
    // Asks, then ends with IDOK: the row on Yes, -1 on No.
    void Choose(int row);

    int listKind_;
    CSortItemListTable table_;
    controls::ListScrollBar bar_;
};

// The sort-key list's mode of a caller's screen type; -1 for another type.
int SortItemsModeOf(int listKind);

}  // namespace kvr::app
