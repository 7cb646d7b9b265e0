// Screen 404, コマ順決定: the piece order, the order in which automatic creation
// places the pieces, each piece selected ("●") or released; 順序, 選択 and
// 解除 open the criteria dialog, a click on a row flips that piece.
#pragma once

#include <windows.h>

#include <string>

#include "app/painted_list_view.h"
#include "app/screen_view.h"
#include "app_rules/list_table.h"
#include "base/painted_widgets.h"

namespace kvr::ui {

class PieceOrderView final : public app::PaintedListView<app::CScreenView> {
  public:
    PieceOrderView();

    void OnInitialUpdate() override;

    int Mode() const { return mode_; }
    const CListTable& List() const { return list_; }
    // The caption cell's text as painted now ("" unless 順序 is open).
    std::string CaptionText() const;
    // Rows painted since the view was made: the list formats only the rows it
    // shows.
    int FormattedRows() const { return formattedRows_; }

  protected:
    bool OnPaint() override;
    void OnDestroy() override;

  private:
    void RunCriteria(int mode);
    CListTable& ShownList() override { return list_; }
    void LayoutList() override;
    // A press on a row selects or releases its piece.
    ListActs RowActs() const override { return ListActs::kOnPress; }
    void OnListRow(int row) override;
    void RepaintList() override;

    CPlainListTable list_;
    CPaintedButton caption_;
    int mode_ = 0;
    bool initialised_ = false;
    int formattedRows_ = 0;
};

}  // namespace kvr::ui
