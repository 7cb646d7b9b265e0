/*
 * Each function makes a single system call on the handle it is given and keeps no state.
 */
#include "framework/window_placement.h"

namespace kvr::fw {

WINDOWPLACEMENT PlacementOf(HWND window) {
    WINDOWPLACEMENT placement{};
    // The system rejects the query unless length holds the structure's size.
    placement.length = sizeof(placement);
    ::GetWindowPlacement(window, &placement);
    return placement;
}

void SetPlacement(HWND window, const WINDOWPLACEMENT& placement) {
    ::SetWindowPlacement(window, &placement);
}

bool IsMaximised(HWND window) {
    return ::IsZoomed(window) != FALSE;
}

void BringToTop(HWND window) {
    ::BringWindowToTop(window);
}

}  // namespace kvr::fw
