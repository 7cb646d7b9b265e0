// A list box of Shift-JIS texts with numbers of the screen's own; one item chosen.
#pragma once

#include "framework/item_list_control.h"

namespace kvr::fw {

class ListBox : public ItemListControl {
  public:
    ListBox();
    // The first item shown at the top.
    int TopIndex() const;
    void SetTopIndex(int index);
};

}  // namespace kvr::fw
