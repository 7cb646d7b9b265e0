// Screen 305 "コマ間属性設定": one row per pair of pieces with the class,
// subject and teacher of both and their relation. 新規 forms pairs in the
// pair dialog, 削除 dissolves the pair of the current row, a double click on
// a row switches its relation between "→" and "<>".
#pragma once

#include <windows.h>

#include "app/screen_view.h"
#include "app_rules/list_table.h"
#include "controls/list_scroll_bar.h"

namespace kvr::master_ui {

class CPiecePairsView : public app::CScreenView {
  public:
    CPiecePairsView();

    void OnInitialUpdate() override;
    CListTable& Pairs() { return pairs_; }

    void OnNewPair();
    void OnDeletePair();

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;

  private:
    void LayoutPairs();

    bool laidOut_ = false;
    CListTable pairs_;
    controls::ListScrollBar bar_;
};

}  // namespace kvr::master_ui
