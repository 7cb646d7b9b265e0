// The partial confirmation board (screen 408, "部分確定"): the timetable of
// all classes in the week the confirmation dialog chose, where each click
// on a lesson confirms it or gives a confirmed one its penalty back.
#pragma once

#include "construction/ui/sheet_board_view.h"

namespace kvr::ui {

class CKvw3E0v final : public CSheetBoardView {
  public:
    CKvw3E0v();

  protected:
    int InitialWeek() const override;
    void OnCellClick(const BoardCell& cell) override;
    void AfterLayOut() override;
};

}  // namespace kvr::ui
