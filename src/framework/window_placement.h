// A top-level or MDI child window's placement: where it stands when
// restored, whether it is minimised or maximised, and bringing it forward.
#pragma once

#include <windows.h>

namespace kvr::fw {

WINDOWPLACEMENT PlacementOf(HWND window);
void SetPlacement(HWND window, const WINDOWPLACEMENT& placement);
bool IsMaximised(HWND window);
// Puts the window above its siblings, as the system does when it is clicked.
void BringToTop(HWND window);

}  // namespace kvr::fw
