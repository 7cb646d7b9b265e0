// Screen 305 "コマ間属性設定": one row per pair of pieces with the class,
// subject and teacher of both and their relation. 新規 forms pairs in the
// pair dialog, 削除 dissolves the pair of the current row, a double click on
// a row switches its relation between "→" and "<>".
#pragma once

#include <windows.h>

#include "app/painted_list_view.h"
#include "app/screen_view.h"
#include "app_rules/list_table.h"

namespace kvr::master_ui {

class CPiecePairsView : public app::PaintedListView<app::CScreenView> {
  public:
    CPiecePairsView();

    void OnInitialUpdate() override;
    CListTable& Pairs() { return pairs_; }

    void OnNewPair();
    void OnDeletePair();

  protected:
    bool OnPaint() override;

  private:
    CListTable& ShownList() override { return pairs_; }
    void LayoutList() override;
    void FollowRows(const RowMoves&) override {
        LayoutList();
        Invalidate();
    }
    // A double click switches the pair's relation.
    void OnListRow(int row) override;

    CListTable pairs_;
};

}  // namespace kvr::master_ui
