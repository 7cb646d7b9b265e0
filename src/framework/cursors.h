// The system's own cursor shapes and the shape shown under the mouse.
#pragma once

#include <windows.h>

namespace kvr::fw {

// One of the system's cursors (IDC_ARROW, IDC_SIZEWE, IDC_WAIT ...); shared, never destroyed.
HCURSOR SystemCursor(const wchar_t* id);
// Shows this shape under the mouse until the next set-cursor message.
void ShowCursorShape(HCURSOR cursor);

}  // namespace kvr::fw
