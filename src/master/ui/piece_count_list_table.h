// The list of the piece counts screens: one row per teacher, class or room
// with its quota and its pieces, in black below the quota, red above it and
// the list's own colour where they match.
#pragma once

#include "app_rules/list_table.h"

namespace kvr::master_ui {

class CPieceCountListTable : public CModeListTable {
  public:
    // 302, 303 or 304: the mode word; selects and clears the row flags of
    // that kind.
    void SetScreenType(int type);
    int ScreenType() const { return GetListTableMode(*this); }

    int Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar);
    int DrawRows(Canvas& canvas);
};

}  // namespace kvr::master_ui
