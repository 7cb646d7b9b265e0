// A combo box (a drop-down list of Shift-JIS texts with numbers of the screen's own).
#pragma once

#include "framework/item_list_control.h"

namespace kvr::fw {

class ComboBox : public ItemListControl {
  public:
    ComboBox();
    // Drops the list down or closes it.
    void ShowDropDown(bool show);
};

}  // namespace kvr::fw
