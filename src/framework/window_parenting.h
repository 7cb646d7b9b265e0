// A window that moves between being a child of one window and a popup owned
// by it, as a docking pane does when it floats and docks again.
#pragma once

#include <windows.h>

namespace kvr::fw {

// The child becomes a top-level popup with these styles, owned by owner.
void MakeOwnedPopup(HWND window, HWND owner, DWORD style, DWORD exStyle);
// The popup becomes a child of parent again, with this control id.
void MakeChild(HWND window, HWND parent, int id, DWORD style, DWORD exStyle);

}  // namespace kvr::fw
