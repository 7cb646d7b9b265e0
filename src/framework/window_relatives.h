// Where a window stands among the others: whether another lies inside it,
// which window has the keyboard focus and what kind of control a window is.
#pragma once

#include <windows.h>

#include "framework/top_level_window.h"

namespace kvr::fw {

// Repaints the window and every window inside it at the next paint.
void InvalidateWithDescendants(HWND window);
bool IsDescendant(HWND ancestor, HWND window);
// The window with the keyboard focus in this thread, null when none.
HWND FocusWindow();
// Whether the window is of the class ("Button", "Edit", ...), whatever the
// case of the letters; false for null.
bool IsOfClass(HWND window, const wchar_t* className);

}  // namespace kvr::fw
