// The list of a piece detail screen: the listed pieces of a teacher, class
// or room, a row per piece (compact) or per line of each piece (detailed).
#pragma once

#include "app_rules/list_table.h"

namespace kvr::master_ui {

// Modes: teacher 0 compact, 1 detailed; class 2, 3; room 4, 5.
class CPieceListTable : public CModeListTable {
  public:
    bool IsDetailed() const { return GetListTableMode(*this) % 2 == 1; }

    // Columns, heading and rows of the mode over piece list 0.
    int Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar);
    int DrawRows(Canvas& canvas);
    // The rows of the mode now.
    int CountRows() const;
};

}  // namespace kvr::master_ui
