// The framework tests' dialog of controls, shown modeless for the time of a test.
#pragma once

#include <windows.h>

#include "control_test_ids.h"
#include "framework/dialog.h"

namespace kvr::uitest {

class ControlsDialog : public fw::Dialog {
  public:
    ControlsDialog();
    ~ControlsDialog() override;
};

// Posts a key press to a window, as the keyboard would.
void PostKeyPress(HWND window, UINT virtualKey);
// Posts the characters of a Shift-JIS text to a window, as typing would.
void PostTyping(HWND window, const char* sjis);

}  // namespace kvr::uitest
