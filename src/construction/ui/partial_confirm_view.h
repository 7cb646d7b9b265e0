// Screen 408, 部分確定: the partial confirmation board, the timetable of
// all classes in the week the confirmation dialog chose, where each click
// on a lesson confirms it or gives a confirmed one its penalty back.
#pragma once

#include "construction/ui/sheet_board_view.h"

namespace kvr::ui {

class PartialConfirmView final : public CSheetBoardView {
  public:
    PartialConfirmView();

  protected:
    int InitialWeek() const override;
    void OnCellClick(const BoardCell& cell) override;
    void AfterLayOut() override;
};

}  // namespace kvr::ui
