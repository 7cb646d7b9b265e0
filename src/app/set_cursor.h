// The pencil cursor the screens show over their client areas.
#pragma once

#include <windows.h>

namespace kvr::app {

extern HCURSOR g_penCursor;

// Loads the program's shared cursors (once).
void LoadSharedCursors();
// The set-cursor handler many screens share: the pencil over the client area
// (true, handled); elsewhere false for the default handling.
bool OnSetCursor(HWND window, UINT hitTest, UINT message);

}  // namespace kvr::app
