// Screen 803, 授業実績入力: for one teacher, subject and week, every class
// with its planned and held lessons of the week and up to it. ▼ picks the
// week on the week calendar; a double click on a class opens 単元内訳入力;
// 学期実績表示 hands a copy of the plan to the term results.
#pragma once

#include <windows.h>

#include "app/painted_list_view.h"
#include "app/screen_view.h"
#include "app_rules/list_table.h"
#include "calendar/result_input.h"
#include "calendar/ui/teacher_combo.h"
#include "data/row_delete_watch.h"
#include "framework/combo_box.h"

namespace kvr::calendar_ui {

// What the term results screen opened last was handed.
extern TermResultsHandOver g_termResultsHandOver;

class CActualInputView final : public app::PaintedListView<app::CScreenView> {
  public:
    CActualInputView();

    void OnInitialUpdate() override;
    const ResultInput& Input() const { return input_; }
    ScreenRows ShownRows() const override { return ShownTeachers(teachers_, input_); }
    ResultInput& Input() { return input_; }
    const CListTable& Table() const { return table_; }
    // The class rows' texts: クラス, 予定, 実績, 予定累計, 実績累計, 差異.
    std::array<std::string, 6> RowTexts(int row) const;

  protected:
    bool OnPaint() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnDestroy() override;

  private:
    CListTable& ShownList() override { return table_; }
    void LayoutList() override;
    // A double click on a class opens its units.
    void OnListRow(int row) override { OpenUnits(row); }
    void RepaintList() override { Invalidate(); }
    void PickWeek();
    void OpenUnits(int row);
    void OpenTermResults();

    ResultInput input_;
    fw::ComboBox teachers_;
    fw::ComboBox subjects_;
    CPlainListTable table_;
    bool initialised_ = false;
    // A delete of teacher rows elsewhere: the offered teachers and the
    // chosen one follow; the chosen one deleted leaves nothing chosen.
    void FollowRows(const RowMoves& moves) override { FollowTeachers(moves); }
    void FollowTeachers(const RowMoves& moves);
};

}  // namespace kvr::calendar_ui
