// Screen 401, コマチェック: the piece check, each check run when the screen opens shows
// "正 常" or "異 常", and its 表 示 button opens the details.
#pragma once

#include <windows.h>

#include <string>

#include "app/screen_view.h"
#include "base/canvas.h"
#include "base/painted_widgets.h"

namespace kvr::ui {

class PieceCheckView final : public app::CScreenView {
  public:
    static constexpr int kRows = 5;

    PieceCheckView();

    void OnInitialUpdate() override;

    // Whether the row shows a status cell, and its text and colour.
    bool HasStatus(int row) const;
    std::string StatusText(int row) const;
    Colour StatusColour(int row) const;
    bool IsAbnormal(int row) const { return row >= 0 && row < kRows && abnormal_[row]; }

  protected:
    bool OnPaint() override;

  private:
    void LayOut();
    void OnShowConsistency();
    void ShowStudentRow(bool shown);

    bool abnormal_[kRows] = {};
    bool highSchool_ = false;
    bool initialised_ = false;
    CPaintedButton cells_[kRows];
};

}  // namespace kvr::ui
