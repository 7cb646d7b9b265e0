// The smallest size a user can drag a window to (WM_GETMINMAXINFO).
#pragma once

#include <windows.h>

namespace kvr::fw {

// True when message asks for the size limits; the minimum is then set to
// width by height pixels (outer size), the other limits left as they were.
bool AnswerMinimumSize(UINT message, LPARAM lParam, int width, int height);

}  // namespace kvr::fw
