// The keys an edit control with the focus keeps for itself: cutting,
// copying, pasting and undoing its text, which the frame's accelerators
// would otherwise turn into the screen's commands.
#pragma once

#include <windows.h>

namespace kvr::fw {

// Whether the key message is Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z, Ctrl+Insert,
// Shift+Insert, Shift+Delete or Alt+Backspace while an edit control has the
// focus.
bool IsKeyOfFocusedEdit(const MSG& message);

}  // namespace kvr::fw
