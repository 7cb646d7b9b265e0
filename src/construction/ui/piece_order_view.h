// Screen 404, コマ順決定: the piece order, the order in which automatic creation
// places the pieces, each piece selected ("●") or released; 順序, 選択 and
// 解除 open the criteria dialog, a click on a row flips that piece.
#pragma once

#include <windows.h>

#include <string>

#include "app/screen_view.h"
#include "app_rules/list_table.h"
#include "base/painted_widgets.h"
#include "controls/list_scroll_bar.h"

namespace kvr::ui {

class PieceOrderView final : public app::CScreenView {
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
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    void OnDestroy() override;

  private:
    void RunCriteria(int mode);
    void LayOut();
    void Repaint();

    CPlainListTable list_;
    controls::ListScrollBar bar_;
    CPaintedButton caption_;
    int mode_ = 0;
    bool initialised_ = false;
    int formattedRows_ = 0;
};

}  // namespace kvr::ui
