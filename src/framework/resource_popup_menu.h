// A shortcut menu from a menu resource: its first submenu, shown at a point
// of the screen; the chosen command goes to the owner as WM_COMMAND along
// the usual route.
#pragma once

#include <windows.h>

namespace kvr::fw {

// False when the resource is missing.
bool ShowResourcePopupMenu(HWND owner, HINSTANCE module, int menuId, POINT screen);

}  // namespace kvr::fw
