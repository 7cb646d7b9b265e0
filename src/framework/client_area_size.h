// Sizing a window by the client area it should get: the frame, caption and
// borders its styles give are added, and the window stays where it is.
#pragma once

#include <windows.h>

namespace kvr::fw {

void SizeForClientArea(HWND window, int width, int height);

}  // namespace kvr::fw
