// Screen 102, その他名称: the reserved names of the dictionary one a row,
// painted on the screen's own client area; a double click renames one in
// "その他名称設定".
#pragma once

#include <windows.h>

#include "app/painted_list_view.h"
#include "app/screen_view.h"
#include "controls/list_scroll_bar.h"
#include "master/painted_master_lists.h"

namespace kvr::master_ui {

class COtherNamesView final : public app::PaintedListView<app::CScreenView> {
  public:
    COtherNamesView();

    void OnInitialUpdate() override;
    const CNameCodeListTable& List() const { return list_; }
    const controls::ListScrollBar& Bar() const { return bar_; }
    // What a double click on a row does (the dialog runs modally).
    void OnDoubleClickRow(int row);

  protected:
    bool OnPaint() override;
    bool OnSetCursor(HWND window, UINT hitTest, UINT message) override;

  private:
    // A name was renamed: it shows here and wherever the reserved names do.
    void OnNamesChanged();
    CListTable& ShownList() override { return list_; }
    void LayoutList() override;
    void OnListRow(int row) override { OnDoubleClickRow(row); }

    CNameCodeListTable list_;
};

}  // namespace kvr::master_ui
