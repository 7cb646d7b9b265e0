// One of the system's own cursors (IDC_ARROW, IDC_HAND, IDC_WAIT ...) shown
// now, as a set-cursor handler does.
#pragma once

#include <windows.h>

namespace kvr::fw {

void ShowSystemCursor(LPCWSTR id);

}  // namespace kvr::fw
