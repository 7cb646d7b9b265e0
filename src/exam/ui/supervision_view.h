// Screen 701, 自習監督検索: every teacher with lesson marks and self-study
// count; 属性 shows a teacher's timetable attributes, 授業 picks the lesson
// that needs a supervisor and lists the free teachers, 実績 sets the count.
#pragma once

#include <windows.h>

#include "app/screen_view.h"
#include "controls/list_scroll_bar.h"
#include "master/painted_master_lists.h"

namespace kvr::exam_ui {

class CSupervisionView final : public app::CScreenView {
  public:
    CSupervisionView();

    void OnInitialUpdate() override;
    const CMasterListTable& List() const { return list_; }

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;

  private:
    void Layout();
    void OnColumn(int row, int code);

    CMasterListTable list_;
    controls::ListScrollBar bar_;
    bool initialised_ = false;
};

}  // namespace kvr::exam_ui
