// 単元内訳入力 (dialog 182): the units of the teacher and subject with the
// hours held of one class in one week; a click on a row's 実績 opens the
// edit over it. 登 録 writes the results, 取 消 puts the class and week
// back as they were.
#pragma once

#include <windows.h>

#include "app_rules/list_table.h"
#include "calendar/result_input.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::calendar_ui {

class CUnitActualDlg : public fw::Dialog {
  public:
    static constexpr int kActualColumn = 3;

    CUnitActualDlg(const ResultInput& input, int classIndex, UnitResultSession& session);

    const CListTable& Table() const { return table_; }
    // Opens the edit over row's 実績 (the click on it).
    void EditRow(int row);

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;

  private:
    void EndEdit();

    const ResultInput& input_;
    int classIndex_;
    UnitResultSession& session_;
    CPlainListTable table_;
    controls::ListScrollBar bar_;
    int editRow_ = -1;
};

}  // namespace kvr::calendar_ui
