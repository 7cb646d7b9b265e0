// The abnormal-piece list (dialog 164): the placed pieces whose violations
// reach the red, or the yellow, level, one row per condition broken, with
// the teacher or room concerned.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/report_list.h"

namespace kvr::ui {

class CAbnormalPieceListDlg final : public fw::Dialog {
  public:
    // Display kinds: 1 red and yellow pieces, 2 red pieces only.
    CAbnormalPieceListDlg();

    int Kind() const { return kind_; }
    int RowCount() const { return list_.RowCount(); }
    std::string Cell(int row, int column) const { return list_.CellText(row, column); }
    // The threshold of a display kind.
    static int Threshold(int kind);

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnGetMinMaxInfo(MINMAXINFO& limits) override;

  private:
    // The list between the kind choice and the buttons, the buttons in the
    // bottom row: at opening and after every resize.
    void LayOut();
    void SetKind(int kind);
    void OnPrint();
    void Build();

    fw::ReportList list_;
    int kind_ = 1;
};

// The list's rows at a display kind, as the dialog shows them.
std::vector<std::vector<std::string>> AbnormalListRows(int kind);

}  // namespace kvr::ui
