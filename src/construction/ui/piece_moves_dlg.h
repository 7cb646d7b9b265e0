// "行くコマ・来るコマ" (dialog 316): one class's or teacher's week as a small
// board of days and periods, each cell with the mark of why there can be no
// lesson and, for one piece, a coloured square where it could be placed.
// Modeless and owned by the swap board, which it asks to close it.
#pragma once

#include <windows.h>

#include <vector>

#include "base/canvas.h"
#include "construction/moves_board.h"
#include "framework/dialog.h"

namespace kvr::ui {

class CPieceMovesDlg final : public fw::Dialog {
  public:
    explicit CPieceMovesDlg(HWND owner);

    // kind 4 class, 5 teacher; the shown week; the piece to mark (0 none),
    // scored lifted from (standDay, standPeriod) when it stands there.
    void Show(int kind, int entity, int shownWeek, int piece, int standDay, int standPeriod);

    const MovesHeadings& Headings() const { return headings_; }
    // The marks' colours per cell, day by day, 0 where the piece cannot go.
    const std::vector<int>& Marks() const { return marks_; }
    CanvasRect CellRect(int day, int period) const;

  protected:
    bool OnCommand(int id, int code, HWND control) override;
    bool OnPaint() override;
    void OnCancel() override;

  private:
    void Paint(Canvas& canvas);

    HWND owner_;
    int kind_ = 4;
    int entity_ = 0;
    int week_ = 0;
    int piece_ = 0;
    int firstDay_ = 1;
    MovesHeadings headings_;
    std::vector<int> marks_;
};

}  // namespace kvr::ui
