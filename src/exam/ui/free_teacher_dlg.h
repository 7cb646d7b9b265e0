// 空き先生情報: the teachers without a lesson at the absent teacher's day and
// period, sortable; 確定 counts one more self-study supervision for the one
// chosen.
#pragma once

#include <windows.h>

#include <vector>

#include "app_rules/list_table.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::exam_ui {

class CFreeTeacherDlg : public fw::Dialog {
  public:
    // absentTeacher 0-based; day and period 1-based.
    CFreeTeacherDlg(int absentTeacher, int day, int period);
    const std::vector<int>& List() const { return list_; }
    const CListTable& Table() const { return table_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    void Build();
    void Confirm(int position);

    int absent_;
    int day_;
    int period_;
    int key_ = 0;
    std::vector<int> list_;
    CListTable table_;
    controls::ListScrollBar bar_;
};

}  // namespace kvr::exam_ui
