// The mouse pointer's shape: the system's own cursors, and the one shown now.
#pragma once

#include <windows.h>

namespace kvr::fw {

// A cursor of the system (IDC_ARROW, IDC_WAIT, ...); shared, never destroyed.
HCURSOR StandardCursor(LPCWSTR id);
// Shows this cursor until the next set-cursor message; nullptr hides it.
void ShowMouseCursor(HCURSOR cursor);

}  // namespace kvr::fw
