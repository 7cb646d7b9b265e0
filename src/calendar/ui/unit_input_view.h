// Screen 801, 単元入力: the units of one teacher and subject as a painted
// list with running totals and colour swatches. 編集 > 新規 and a double
// click open the unit dialog, a double click on the colour column the
// colour dialog; a drag reorders the run; closing writes tangen.dat.
#pragma once

#include <windows.h>

#include "app/painted_list_view.h"
#include "app/screen_view.h"
#include "app_rules/list_table.h"
#include "calendar/ui/teacher_combo.h"
#include "calendar/unit_input.h"
#include "data/row_delete_watch.h"
#include "framework/combo_box.h"

namespace kvr::calendar_ui {

class CUnitInputView final : public app::PaintedListView<app::CScreenView> {
  public:
    static constexpr int kColourColumn = 5;

    CUnitInputView();

    void OnInitialUpdate() override;
    const UnitInput& Input() const { return input_; }
    ScreenRows ShownRows() const override { return ShownTeachers(teachers_, input_); }
    const CListTable& Table() const { return table_; }
    // The swatch of a row as painted (empty when the row is not in view).
    RECT SwatchRect(int row) const;

    void ChooseTeacher(int index);
    void ChooseSubject(int index);
    void NewUnit();
    void DeleteUnit();

  protected:
    bool OnPaint() override;
    bool OnCommand(int id, int code, HWND control) override;
    // A press starts dragging its row to a new place in the run.
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnMouseMove(UINT keys, int x, int y) override;
    void OnDestroy() override;

  private:
    CListTable& ShownList() override { return table_; }
    void LayoutList() override;
    void RepaintList() override { Invalidate(); }
    void ChangeUnit(int row, int column);

    UnitInput input_;
    fw::ComboBox teachers_;
    fw::ComboBox subjects_;
    CPlainListTable table_;
    int dragSource_ = -1;
    bool initialised_ = false;
    // A delete of teacher rows elsewhere: the offered teachers and the
    // chosen one follow; the chosen one deleted leaves nothing chosen.
    void FollowRows(const RowMoves& moves) override { FollowTeachers(moves); }
    void FollowTeachers(const RowMoves& moves);
};

}  // namespace kvr::calendar_ui
