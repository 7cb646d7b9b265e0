// "ソート項目": asks for the sort key of a master-data list. The result is
// the chosen key row, or -1 when the user said no or cancelled.
#pragma once

#include <windows.h>

#include "app_rules/code_list_table.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::app {

class CSortItemsDlg : public fw::Dialog {
  public:
    // listKind: the caller's screen type (206 classes, 208 teachers, 209
    // subjects, 605 students, 701 the free-teacher search).
    CSortItemsDlg(int listKind, HWND parent);

    int result = -1;
    const CSortItemListTable& Table() const { return table_; }

    // The list mode of a caller's screen type, 0 for none.
    static int ModeOfListKind(int listKind);

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void Choose(int row);
    void Layout();
    void PlaceButtons(bool fixed);

    int listKind_;
    CSortItemListTable table_;
    controls::ListScrollBar bar_;
};

}  // namespace kvr::app
