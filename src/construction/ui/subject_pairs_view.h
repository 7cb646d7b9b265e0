// Screen 402, 科目間条件設定: the inter-subject conditions, one row per condition, its
// level cycled by a double click on the level column, conditions added
// through the subject picker and deleted after a question.
#pragma once

#include <windows.h>

#include <string>

#include "app/screen_view.h"
#include "app_rules/list_table.h"
#include "controls/list_scroll_bar.h"

namespace kvr::ui {

class SubjectPairsView final : public app::CScreenView {
  public:
    SubjectPairsView();

    void OnInitialUpdate() override;

    const CListTable& List() const { return list_; }
    // The text row (from 0) shows in a column.
    std::string CellText(int row, int column) const;
    bool Deleting() const { return deleting_; }

    void OnNew();
    void OnDelete();

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;

  private:
    void LayOut();
    void HideButtons();
    void RowsChanged();
    void Redraw();
    void EndDelete();

    CPlainListTable list_;
    controls::ListScrollBar bar_;
    bool initialised_ = false;
    bool deleting_ = false;
};

}  // namespace kvr::ui
