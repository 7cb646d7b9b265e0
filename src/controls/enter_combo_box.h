// A combo box for editing in place inside a grid: Enter and Esc go to the
// parent as key presses instead of to the box, and leaving the box by mouse
// or Tab counts as Enter. The parent sees exactly one key per finished edit.
#pragma once

#include <windows.h>

#include "framework/window.h"

namespace kvr::controls {

// Set while the focus loss that follows a forwarded Enter or Esc is expected.
extern int g_comboKeySent;

class CEnterComboBox : public fw::Window {
  public:
    bool PreTranslateMessage(MSG& message) override;

  protected:
    bool OnReflectedCommand(int code) override;
    // A box that goes expects no further focus loss of its own.
    void OnDestroy() override;
};

}  // namespace kvr::controls
