// An up-down control beside a number field (its buddy).
#pragma once

#include <windows.h>

#include "framework/window.h"

namespace kvr::fw {

class UpDown : public Window {
  public:
    bool Attach(HWND parent, int id) { return SubclassDlgItem(id, parent); }

    void SetBuddy(HWND buddy);
    void SetRange(int lowest, int highest);
    int Position() const;
    // A position outside the range takes the nearest end.
    void SetPosition(int position);
};

}  // namespace kvr::fw
