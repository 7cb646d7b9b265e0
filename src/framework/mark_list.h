// A report list whose rows are marked by the multiple selection, for lists
// where the user ticks many entries at once; the marks are shown selected
// and drop-highlighted, in colours the owner chooses.
#pragma once

#include <windows.h>

#include "framework/report_list.h"

namespace kvr::fw {

class MarkList : public ReportList {
  public:
    bool IsMarked(int row) const;
    void SetMarked(int row, bool on);
    // The row with the focus, -1 when none.
    int FocusedRow() const;
    // Back colour of the list and of its texts, and the text colour.
    void SetColours(COLORREF back, COLORREF text);
};

}  // namespace kvr::fw
