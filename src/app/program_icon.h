// The program's icon on a window class, in both sizes so that neither is a
// scaled copy of the other.
#pragma once

#include <windows.h>

namespace kvr::app {

// Gives the class of window the program's large and small icons; returns
// the small one.
HICON SetProgramClassIcons(HWND window, HINSTANCE instance);

}  // namespace kvr::app
