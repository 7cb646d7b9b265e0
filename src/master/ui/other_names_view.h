// Screen 102, その他名称: the reserved names of the dictionary one a row,
// painted on the screen's own client area; a double click renames one in
// "その他名称設定".
#pragma once

#include <windows.h>

#include "app/screen_view.h"
#include "controls/list_scroll_bar.h"
#include "master/painted_master_lists.h"

namespace kvr::master_ui {

class COtherNamesView final : public app::CScreenView {
  public:
    COtherNamesView();

    void OnInitialUpdate() override;
    const CNameCodeListTable& List() const { return list_; }
    const controls::ListScrollBar& Bar() const { return bar_; }
    // What a double click on a row does (the dialog runs modally).
    void OnDoubleClickRow(int row);

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnSetCursor(HWND window, UINT hitTest, UINT message) override;

  private:
    // A name was renamed: it shows here and wherever the reserved names do.
    void OnNamesChanged();
    void LayoutList();

    CNameCodeListTable list_;
    controls::ListScrollBar bar_;
};

}  // namespace kvr::master_ui
