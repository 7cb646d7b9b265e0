// Where a window stands among the windows around it.
#pragma once

#include <windows.h>

namespace kvr::fw {

// The active window of this thread: the owner messages and questions take.
inline HWND ActiveWindow() {
    return ::GetActiveWindow();
}

}  // namespace kvr::fw
