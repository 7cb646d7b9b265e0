// Screen 407, 割当: the assignment board, the timetable of all classes,
// where a click on a lesson asks which teachers (or rooms) give it and
// rewrites its subject so, for the whole piece or for that lesson alone.
#pragma once

#include "construction/ui/sheet_board_view.h"

namespace kvr::ui {

class AssignBoardView final : public CSheetBoardView {
  public:
    AssignBoardView();

    // 0 teachers, 1 rooms.
    int Mode() const { return mode_; }
    // The assignment of the lesson in a class cell: 1 when the dialog was
    // confirmed, 0 otherwise.
    int AssignCell(int cls, int day, int period, int mode);

  protected:
    int InitialWeek() const override { return 0; }
    void OnCellClick(const BoardCell& cell) override;

  private:
    void SetMode(int mode);

    int mode_ = 0;
};

}  // namespace kvr::ui
