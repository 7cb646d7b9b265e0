// Screen 809 "選択一覧": the members of the current elective group against
// each other, each cell above the diagonal the number of students who chose
// both; a double click on such a cell lists those students. Closing the
// screen brings the group's detail screen back.
#pragma once

#include <windows.h>

#include <vector>

#include "app/screen_view.h"
#include "app_rules/matrix_table.h"
#include "controls/list_scroll_bar.h"

namespace kvr::master_ui {

class CSelectionListView : public app::CScreenView {
  public:
    CSelectionListView();

    void OnInitialUpdate() override;
    CMatrixTable& Matrix() { return matrix_; }
    int Width() const { return width_; }
    // The text cell (row, column) shows, 0-based over the members.
    std::string CellText(int row, int column) const;
    void OnDisplayChange();
    // The group and its members' subjects.
    ScreenRows ShownRows() const override;

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnHScroll(int code, int position, HWND control) override;

  private:
    void Layout();
    void Reload();
    // The group and its members' subjects followed in the core.
    void FollowRows(const RowMoves&) override {
        Reload();
        Layout();
        Invalidate();
    }

    int group_ = -1;
    int width_ = 8;
    int abbreviation_ = 0;
    bool laidOut_ = false;
    std::vector<int> subjects_;
    std::vector<std::vector<int>> counts_;
    CMatrixTable matrix_;
    controls::ListScrollBar rowsBar_;
    controls::ListScrollBar columnsBar_;
};

}  // namespace kvr::master_ui
