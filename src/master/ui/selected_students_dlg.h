// Dialog 285 "選択生徒一覧": the students who chose both subjects of a
// cell of the selection list, in table order.
#pragma once

#include <windows.h>

#include <vector>

#include "app_rules/list_table.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::master_ui {

class CSelectedStudentsDlg final : public fw::Dialog {
  public:
    // Subjects: 0-based subject rows of the matrix row and column.
    CSelectedStudentsDlg(int rowSubject, int columnSubject, int count);

    const CListTable& List() const { return list_; }
    const std::vector<int>& Students() const { return students_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    int rowSubject_;
    int columnSubject_;
    int count_;
    std::vector<int> students_;
    CPlainListTable list_;
    controls::ListScrollBar bar_;
};

}  // namespace kvr::master_ui
