// Screen 201, 学校情報設定: how many records of each kind the school holds,
// the school-wide time marks a click steps, and in the fixed two-week mode
// the pairing slots. The portable side decides; the view paints, hit-tests
// and forwards.
#pragma once

#include <windows.h>

#include "app/screen_view.h"
#include "master/school_info.h"
#include "master/school_info_drawing.h"

namespace kvr::master_ui {

class CSchoolInfoView final : public app::CScreenView {
  public:
    CSchoolInfoView();

    void OnInitialUpdate() override;
    const SchoolInfoLayout& Layout() const { return layout_; }
    const SchoolCountTable& Counts() const { return counts_; }
    // A designated cell whose partner is free keeps the screen open (the
    // message names the partners); nothing is written then.
    bool QueryClose() override;

  protected:
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnSetCursor(HWND window, UINT hitTest, UINT message) override;
    void OnDestroy() override;

  private:
    SchoolInfoLayout layout_;
    SchoolCountTable counts_;
};

}  // namespace kvr::master_ui
