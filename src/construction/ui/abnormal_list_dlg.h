// The abnormal-piece list (dialog 164): the placed pieces whose violations
// reach the red, or the yellow, level, one row per condition broken, with
// the teacher or room concerned.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app_rules/list_table.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::ui {

class CAbnormalPieceListDlg final : public fw::Dialog {
  public:
    // Display kinds: 1 red and yellow pieces, 2 red pieces only.
    CAbnormalPieceListDlg();

    int Kind() const { return kind_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    std::string Cell(int row, int column) const {
        return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    const CListTable& Table() const { return table_; }
    // The threshold of a display kind.
    static int Threshold(int kind);

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnGetMinMaxInfo(MINMAXINFO& limits) override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;

  private:
    // The list between the kind choice and the buttons, the buttons in the
    // bottom row: at opening and after every resize.
    void LayOut();
    void SetKind(int kind);
    void OnPrint();
    void Build();

    CListTable table_;
    controls::ListScrollBar bar_;
    std::vector<std::vector<std::string>> rows_;
    bool laidOut_ = false;
    int kind_ = 1;
};

// The list's rows at a display kind, as the dialog shows them.
std::vector<std::vector<std::string>> AbnormalListRows(int kind);

}  // namespace kvr::ui
