// Screen 402, 科目間条件設定: the inter-subject conditions, one row per condition, its
// level cycled by a double click on the level column, conditions added
// through the subject picker and deleted after a question.
#pragma once

#include <windows.h>

#include <string>

#include "app/painted_list_view.h"
#include "app/screen_view.h"
#include "app_rules/list_table.h"

namespace kvr::ui {

class SubjectPairsView final : public app::PaintedListView<app::CScreenView> {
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
    // The form's buttons stay hidden whatever the size.
    bool OnSize(UINT type, int width, int height) override;

  private:
    CListTable& ShownList() override { return list_; }
    void LayoutList() override;
    // A double click on the level column cycles the condition's level.
    void OnListRow(int row) override;
    void HideButtons();
    void RowsChanged();
    void EndDelete();

    CPlainListTable list_;
    bool initialised_ = false;
    bool deleting_ = false;
};

}  // namespace kvr::ui
