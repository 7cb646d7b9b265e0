// The two scroll bars of a board's grid, at the right and bottom edges of
// the drawn cells: their ranges follow the sheet, and their requests scroll
// the sheet by rows, by columns or by a day's periods.
#pragma once

#include <windows.h>

#include "construction/ui/board_sheet.h"
#include "controls/list_scroll_bar.h"

namespace kvr::ui {

class BoardScrollBars {
  public:
    // Takes over the form's bars 390 (vertical) and 391 (horizontal).
    void Attach(HWND form, int verticalId, int horizontalId);
    // Beside the sheet's cells, with its ranges and positions.
    void Place(const BoardSheet& sheet);
    // A request (SB_ code, thumb position) of a scroll bar control: true
    // when it came from one of these bars and the sheet moved; the bars are
    // placed again, the caller repaints.
    bool OnScroll(bool vertical, int code, int position, HWND from, BoardSheet& sheet);

  private:
    controls::ListScrollBar vertical_;
    controls::ListScrollBar horizontal_;
};

}  // namespace kvr::ui
