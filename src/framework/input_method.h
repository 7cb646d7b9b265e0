// Switching the input method for a field: on in hiragana for fields that take
// Japanese names, off for fields that take numbers or codes, so the user
// never has to switch it by hand.
#pragma once

#include <windows.h>

namespace kvr::fw {

enum class InputMode {
    kJapanese,      // the input method open, full-width hiragana
    kAlphanumeric,  // the input method closed
};

// Applies to the window's input context; false when the window has none
// (no input method on the system).
bool SetInputMode(HWND window, InputMode mode);
// True when the window's input method is open.
bool IsInputMethodOpen(HWND window);

}  // namespace kvr::fw
