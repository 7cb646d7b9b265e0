// Check boxes and groups of radio buttons of a dialog.
#pragma once

#include <windows.h>

#include "framework/window.h"

namespace kvr::fw {

class CheckBox : public Window {
  public:
    bool Attach(HWND parent, int id) { return SubclassDlgItem(id, parent); }
    bool IsChecked() const;
    void SetChecked(bool checked);
};

// Radio buttons with consecutive ids, first to last; one of them is on.
class RadioGroup {
  public:
    RadioGroup(HWND parent, int firstId, int lastId)
        : parent_(parent), first_(firstId), last_(lastId) {}

    // The position (0 for the first) of the button that is on; -1 for none.
    int Checked() const;
    // Turns on the button at this position and the others off.
    void Check(int position);

  private:
    HWND parent_;
    int first_;
    int last_;
};

}  // namespace kvr::fw
